/// A `Button3D` whose click flips an on/off state, reports ButtonToggle and sends its on- or
/// off-event instead of the stored one. A new button is off; `toggle` true means off. Groups of
/// them act as radio buttons (`T3DToggleButtonGroup`).
#pragma once

#include "toolkit/buttons/Button3D.h"

class ToggleButton3D : public Button3D {
public:
    /// Raised with the new state, by a click or by `setToggle`.
    engine::Signal<bool> buttonToggled;

    void setEvents(std::shared_ptr<const PEventObject> _pEventWhenOn,
                   std::shared_ptr<const PEventObject> _pEventWhenOff);
    /// Stores the state and raises `buttonToggled`; nothing goes to the bus.
    void setToggle(bool _isToggled);
    bool isToggled() const { return toggle; }

protected:
    void onButtonClicked(Button3D* b) override;

private:
    friend class T3DToggleButtonGroup;

    std::shared_ptr<const PEventObject> pEventWhenOn;
    std::shared_ptr<const PEventObject> pEventWhenOff;
    bool toggle = true;
};
