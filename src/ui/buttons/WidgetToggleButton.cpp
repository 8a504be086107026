/*
 * Carries a toggle's state to its listeners through signals. `setToggle` stores the flag and
 * raises it; the two colour components subscribe to the `WidgetToggleButton` on their own object
 * in `awake`, recolour on each raise and unsubscribe in `onDestroy`. A flag set before they
 * subscribe is not replayed, so their colours wait for the next raise.
 */
#include "ui/buttons/WidgetToggleButton.h"

#include "engine/render/Material.h"
#include "engine/widgets/UITweens.h"

void WidgetToggleButton::OnClick() {
    buttonClicked.raise(this);
}

void WidgetToggleButton::setToggle(bool _isToggled) {
    // Stored before the raise, so a listener that calls `isToggled()` already reads the new value.
    toggle = _isToggled;
    buttonToggled.raise(toggle);
}

void WidgetToggleButton::describe(engine::Fields& f) {
    f.add("toggle", toggle);
    f.operation<&WidgetToggleButton::OnClick>("OnClick");
}

void ToggleColorableGameObject::tweenColorOn(float tweenTime) const {
    // An entry without a target is skipped, so the other entries of the list still get their
    // tween.
    if (engine::Object* o = targetObject.get()) engine::UITweenColor::begin(*o, tweenTime, colorOn);
}

void ToggleColorableGameObject::tweenColorOff(float tweenTime) const {
    if (engine::Object* o = targetObject.get()) engine::UITweenColor::begin(*o, tweenTime, colorOff);
}

void ToggleColorOnToggle::awake() {
    if (!targetObject) targetObject = &object();
    target = getComponent<WidgetToggleButton>();
    if (WidgetToggleButton* t = target.get()) t->buttonToggled.add(this, &ToggleColorOnToggle::onToggle);
}

void ToggleColorOnToggle::onDestroy() {
    if (WidgetToggleButton* t = target.get()) t->buttonToggled.remove(this, &ToggleColorOnToggle::onToggle);
}

void ToggleColorOnToggle::onToggle(bool toggle) {
    // Runs from the last entry to the first, so if two entries name the same target, the earlier
    // entry's tween is begun last.
    for (auto it = colorTargets.rbegin(); it != colorTargets.rend(); ++it) {
        if (toggle) {
            it->tweenColorOn(tweenTime);
        } else {
            it->tweenColorOff(tweenTime);
        }
    }
}

void ToggleColorOnToggle::describe(engine::Fields& f) {
    f.add("targetObject", targetObject).add("targetObject2", targetObject2).add("colorTargets", colorTargets);
    f.add("tweenTime", tweenTime);
}

void ChangeColorOnToggle::awake() {
    m_renderer = getComponent<engine::MeshRenderer>();
    m_button = getComponent<WidgetToggleButton>();
    if (WidgetToggleButton* b = m_button.get()) b->buttonToggled.add(this, &ChangeColorOnToggle::onToggle);
}

void ChangeColorOnToggle::onDestroy() {
    if (WidgetToggleButton* b = m_button.get()) b->buttonToggled.remove(this, &ChangeColorOnToggle::onToggle);
}

void ChangeColorOnToggle::onToggle(bool toggled) {
    if (engine::MeshRenderer* r = m_renderer.get())
        r->material().setColor(toggled ? ToggledColor : UntoggledColor);
}
