/*
 * Adds a two-state switch to T3DButton, shown through the texture offset and the particle systems
 * below the object. awake collects those systems, and setToggle stores the state and updates both
 * displays. A click goes through setToggle too, then reports to the bus.
 */
#include "toolkit/buttons/T3DToggleButton.h"

#include "core/controller/Kelvane.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/buttons/ButtonEvents.h"

namespace {

constexpr engine::vec2 OffOffset{0, 0};
// Half the texture's width: the two looks lie side by side in one texture, and the offset selects
// one.
constexpr engine::vec2 OnOffset{0.5f, 0};

} // namespace

void T3DToggleButton::setEvents(std::shared_ptr<const PEventObject> _pEventWhenOn,
                                std::shared_ptr<const PEventObject> _pEventWhenOff) {
    pEventWhenOn = std::move(_pEventWhenOn);
    pEventWhenOff = std::move(_pEventWhenOff);
}

void T3DToggleButton::awake() {
    // Must run first, since it fills originalRenderer and originalTexture, which setToggle needs.
    T3DButton::awake();
    // Emptied so that a repeated awake does not list a system twice.
    particleSystemRefs.clear();
    for (engine::ParticleSystem* system : object().getComponentsInChildren<engine::ParticleSystem>())
        particleSystemRefs.emplace_back(system);
    applyToParticles(toggle);
}

void T3DToggleButton::setToggle(bool _isToggled) {
    buttonToggled.raise(toggle);
    toggle = _isToggled;
    applyToParticles(toggle);
    if (engine::MeshRenderer* renderer = originalRenderer.get(); renderer && originalTexture)
        renderer->material().setTextureOffset(engine::Material::MainTextureName,
                                              toggle ? OffOffset : OnOffset);
}

void T3DToggleButton::onButtonRelease() {
    // Raised before the flip, so its listeners still find the old state, while those of
    // ButtonToggle find the new one.
    buttonPressed.raise(this);
    setToggle(!toggle);
    Kelvane::dispatchEvent(PEventObject{PEvent::ButtonToggle});
    dispatchWhenSet(toggle ? pEventWhenOff : pEventWhenOn);
}

void T3DToggleButton::applyToParticles(bool _isToggled) {
    for (const engine::Ref<engine::ParticleSystem>& ref : particleSystemRefs) {
        engine::ParticleSystem* system = ref.get();
        // A system may be gone since awake collected it.
        if (!system) continue;
        if (_isToggled) {
            system->stop(engine::StopMode::Clear, false);
        } else {
            system->play(false);
        }
    }
}
