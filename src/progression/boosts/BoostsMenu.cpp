#include "progression/boosts/BoostsMenu.h"

#include "core/controller/Kelvane.h"
#include "progression/boosts/BoostButton.h"
#include "progression/boosts/BoostSelectModule.h"

namespace {

BoostSelectModule* selection() {
    Kelvane* controller = Kelvane::instance();
    return controller ? controller->findModule<BoostSelectModule>() : nullptr;
}

} // namespace

void BoostsMenu::describe(engine::Fields& f) {
    f.add("BoostsRoot", BoostsRoot).add("boostButtons", boostButtons);
    f.add("backButton", backButton).add("forwardButton", forwardButton);
    f.operation<&BoostsMenu::UI_Back>("UI_Back");
    f.operation<&BoostsMenu::UI_Forward>("UI_Forward");
}

void BoostsMenu::awake() {
    s_instance = engine::Ref<BoostsMenu>(this);
    // Hidden until the boost selection shows it; the way on appears a moment after the panel.
    hidePanel();
    for (engine::Object* button : {backButton.get(), forwardButton.get()})
        if (button) button->setActive(false);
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
    engine::Object* root = BoostsRoot.get();
    if (!root) return;
    root->setActive(true);
    root->transform().setLocalPosition(engine::vec3(0));
    for (auto it = boostButtons.rbegin(); it != boostButtons.rend(); ++it)
        if (BoostButton* button = it->get()) button->refreshToggleFromSavedState();
}

void BoostsMenu::hidePanel() {
    engine::Object* root = BoostsRoot.get();
    if (!root) return;
    root->transform().setLocalPosition(HiddenPosition);
    root->setActive(false);
}

void BoostsMenu::UI_Back() {
    if (BoostSelectModule* module = selection()) module->onBackButton();
}

void BoostsMenu::UI_Forward() {
    if (BoostSelectModule* module = selection()) module->onForwardButton();
}
