/*
 * Passes taps on to Kelvane: VarnoPEventButton and VarnoTogglePEvent dispatch events,
 * VarnoKelvaneStateButton asks the controller for a state change. PEvent::None stands for sending
 * nothing. The describe methods publish fields and tap methods under string names, so renaming a
 * string affects the scene data that uses it.
 */
#include "ui/buttons/SceneButtons.h"

#include "core/controller/Kelvane.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"

void VarnoPEventButton::UI_OnPress() {
    if (dispatchWhenPressed != PEvent::None) Kelvane::dispatchEvent(PEventObject{dispatchWhenPressed});
}

void VarnoPEventButton::describe(engine::Fields& f) {
    f.add("dispatchWhenPressed", dispatchWhenPressed);
    f.operation<&VarnoPEventButton::UI_OnPress>("UI_OnPress");
}

void VarnoKelvaneStateButton::OnPress() {
    // Without a controller the tap does nothing.
    if (Kelvane* controller = Kelvane::instance()) controller->changeStateTo(goToWhenPressed);
}

void VarnoKelvaneStateButton::describe(engine::Fields& f) {
    f.add("goToWhenPressed", goToWhenPressed);
    f.operation<&VarnoKelvaneStateButton::OnPress>("OnPress");
}

void VarnoTogglePEvent::toggle() {
    setState(currentState == ToggleState::Checked ? ToggleState::Unchecked : ToggleState::Checked);
}

// Runs in full even when the box already has the state asked for: the click is sent and the event
// goes out again. A value other than Checked is stored as Unchecked, so Uninitialized does not
// survive the first call.
void VarnoTogglePEvent::setState(ToggleState _newState) {
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, "ButtonToggle"});
    currentState = _newState == ToggleState::Checked ? ToggleState::Checked : ToggleState::Unchecked;
    const bool checked = currentState == ToggleState::Checked;
    if (engine::UISprite* mark = checkmarkSprite.get()) mark->setEnabled(checked);
    sendEvent(checked ? sendWhenChecking : sendWhenUnchecking);
}

void VarnoTogglePEvent::sendEvent(PEvent _event) {
    if (_event != PEvent::None) Kelvane::dispatchEvent(PEventObject{_event});
}

void VarnoTogglePEvent::describe(engine::Fields& f) {
    f.add("checkmarkSprite", checkmarkSprite).add("sendWhenChecking", sendWhenChecking);
    f.add("sendWhenUnchecking", sendWhenUnchecking);
    f.operation<&VarnoTogglePEvent::toggle>("toggle");
}

void VarnoButton::setLabel(const std::string& _labelText) {
    if (engine::UILabel* l = label.get()) l->setText(_labelText);
}

void VarnoButton::describe(engine::Fields& f) {
    f.add("button", button).add("label", label);
}
