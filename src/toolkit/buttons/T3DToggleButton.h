/// A 3D button with an on/off state: each click flips it, shows it by the material's texture
/// offset (the left half of the texture when off, the right half when on) and by playing or
/// stopping the particle systems under it, reports ButtonToggle and sends its on- or off-event.
/// A new button is off; `toggle` true means off.
#pragma once

#include "engine/base/Signal.h"
#include "toolkit/buttons/T3DButton.h"

#include <memory>
#include <vector>

namespace engine {
class ParticleSystem;
}

class PEventObject;

class T3DToggleButton : public T3DButton {
public:
    /// Raised by `setToggle` with the state held until then.
    engine::Signal<bool> buttonToggled;
    /// Raised at every click, before the state flips.
    engine::Signal<T3DToggleButton*> buttonPressed;

    void setEvents(std::shared_ptr<const PEventObject> _pEventWhenOn,
                   std::shared_ptr<const PEventObject> _pEventWhenOff);
    void setToggle(bool _isToggled);
    bool isToggled() const { return toggle; }

    void awake() override;

protected:
    void onButtonRelease() override;

private:
    /// Off stops and clears every collected particle system; on plays each.
    void applyToParticles(bool _isToggled);

    std::shared_ptr<const PEventObject> pEventWhenOn;
    std::shared_ptr<const PEventObject> pEventWhenOff;
    /// The particle systems of the object and below it, collected at creation.
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystemRefs;
    bool toggle = true;
};
