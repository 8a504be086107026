#include "ui/buttons/ChangeColorOnBoostToggle.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "ui/buttons/T3DToggleBoostButton.h"

void ChangeColorOnBoostToggle::awake() {
    m_renderer = getComponent<engine::MeshRenderer>();
    m_button = getComponent<T3DToggleBoostButton>();
    if (T3DToggleBoostButton* b = m_button.get())
        b->toggleStateChangedEvent.add(this, &ChangeColorOnBoostToggle::onToggle);
    // In step with the button whichever of the two woke first: a button that did raises its state
    // before this follower listened.
    onToggle(m_button.get() && m_button.get()->isToggled());
}

void ChangeColorOnBoostToggle::onDestroy() {
    if (T3DToggleBoostButton* b = m_button.get())
        b->toggleStateChangedEvent.remove(this, &ChangeColorOnBoostToggle::onToggle);
}

void ChangeColorOnBoostToggle::onToggle(bool isToggled) {
    if (engine::MeshRenderer* r = m_renderer.get())
        r->material().setColor(isToggled ? selectedColor : deselectedColor);
}

void ChangeColorOnBoostToggle::describe(engine::Fields& f) {
    f.add("deselectedColor", deselectedColor).add("selectedColor", selectedColor);
}
