/// Small components that join a widget's tap to the game: a button that sends a bus event, one
/// that changes the game state, a check box that sends an event for each state, and a button
/// whose label can be set. What each sends is set in the scene.
#pragma once

#include "core/controller/KelvaneState.h"
#include "core/events/PEvent.h"
#include "engine/scene/Component.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"

#include <string>

/// Sends `dispatchWhenPressed` when tapped (the pause button sends Pause); None sends nothing.
class VarnoPEventButton : public engine::Component {
public:
    PEvent dispatchWhenPressed = PEvent::None;

    void UI_OnPress();
    void describe(engine::Fields& f) override;
};

/// Changes the game state to `goToWhenPressed` when tapped.
class VarnoKelvaneStateButton : public engine::Component {
public:
    KelvaneState goToWhenPressed = KelvaneState::Menu;

    void OnPress();
    void describe(engine::Fields& f) override;
};

enum class ToggleState { Uninitialized = -1, Unchecked = 0, Checked = 1 };

/// A check box: each tap flips it, clicks, shows or hides its checkmark and sends the event of
/// its new state.
class VarnoTogglePEvent : public engine::Component {
public:
    engine::Ref<engine::UISprite> checkmarkSprite;
    ToggleState currentState = ToggleState::Uninitialized;
    PEvent sendWhenChecking = PEvent::None;
    PEvent sendWhenUnchecking = PEvent::None;

    /// An unset box becomes checked.
    void toggle();
    void setState(ToggleState _newState);
    void sendEvent(PEvent _event);
    void describe(engine::Fields& f) override;
};

/// A widget button with a label of its own.
class VarnoButton : public engine::Component {
public:
    engine::Ref<engine::UIButton> button;
    engine::Ref<engine::UILabel> label;

    /// Nothing calls it.
    void setLabel(const std::string& _labelText);
    void describe(engine::Fields& f) override;
};
