#include "progression/boosts/BoostsMenu.h"

#include "engine/widgets/UIRoot.h"
#include "progression/boosts/BoostButton.h"

void BoostsMenu::describe(engine::Fields& f) {
    f.add("BoostsRoot", BoostsRoot).add("boostButtons", boostButtons);
}

void BoostsMenu::awake() {
    s_instance = engine::Ref<BoostsMenu>(this);
    // Hidden until the boost selection shows it.
    hidePanel();
}

void BoostsMenu::onDestroy() {
    if (s_instance.get() == this) s_instance = {};
}

void BoostsMenu::Show() {
    if (BoostsMenu* menu = instanceObject()) menu->showPanel();
}

void BoostsMenu::Hide() {
    if (BoostsMenu* menu = instanceObject()) menu->hidePanel();
}

void BoostsMenu::showPanel() {
    object().setActive(true);
    engine::Object* root = BoostsRoot.get();
    if (!root) return;
    root->setActive(true);
    root->transform().setLocalPosition(engine::vec3(0));
    for (auto it = boostButtons.rbegin(); it != boostButtons.rend(); ++it)
        if (BoostButton* button = it->get()) button->refreshToggleFromSavedState();
}

void BoostsMenu::hidePanel() {
    if (engine::Object* root = BoostsRoot.get()) {
        root->transform().setLocalPosition(HiddenPosition);
        root->setActive(false);
    }
    // A panel on a canvas of its own puts the canvas away too, so its camera costs nothing
    // while the panel is not shown.
    if (object().getComponent<engine::UIRoot>()) object().setActive(false);
}
