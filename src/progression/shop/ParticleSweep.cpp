/*
 * Switches the selected particles by the card's state and runs the unlock sweep as a routine that
 * recolours the model each frame. While `isUnlockEffectPlaying` is set, `setState` only records
 * the state; the sweep's end or its abort clears the flag and replays what was recorded.
 */
#include "progression/shop/ParticleSweep.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/motion/MarkerObject.h"
#include "world/effects/EffectLibrary.h"

#include <algorithm>

void ParticleSweep::awake() {
    engine::Object* parent = object().parent();
    engine::MeshRenderer* renderer = parent ? parent->getComponent<engine::MeshRenderer>() : nullptr;
    // Without a renderer on the parent, `materialToLerp` stays empty and a sweep runs without
    // recolouring anything.
    if (!renderer) return;
    materialToLerp = renderer;
    for (MarkerObject* marker : object().getComponentsInChildren<MarkerObject>(true)) {
        if (marker->getPosition() == MarkerObject::MarkerPosition::top)
            topMarker = marker->transform().position();
        else
            bottomMarker = marker->transform().position();
    }
}

// `DEFAULT` is recorded but leaves the particles as they are.
void ParticleSweep::setState(WeaponState _state) {
    if (!isUnlockEffectPlaying) {
        if (_state == WeaponState::Selected)
            setAsSelected();
        else if (_state != WeaponState::DEFAULT)
            setAsUnselected();
    }
    previouslySetState = _state;
}

void ParticleSweep::setAsSelected() {
    if (engine::Object* particles = particleObject.get()) particles->setActive(true);
}

void ParticleSweep::setAsUnselected() {
    if (engine::Object* particles = particleObject.get()) particles->setActive(false);
}

void ParticleSweep::playUnlockEffect() {
    // A sweep already running is stopped first, so two never write the colour in turns.
    stopRoutine(m_sweep);
    m_sweep = startRoutine(lerpEffects(UnlockSeconds));
}

void ParticleSweep::killUnlockEfect() {
    if (engine::Object* effect = effectobj.get()) engine::destroy(effect);
    effectobj = nullptr;
}

void ParticleSweep::abortUnlockEffect() {
    stopRoutine(m_sweep);
    if (!isUnlockEffectPlaying) return;
    // Has to be cleared before `setState`, which would otherwise only record the state again.
    isUnlockEffectPlaying = false;
    // A blend cut short would leave the model partly dark, so it jumps to the final colour.
    if (engine::MeshRenderer* renderer = materialToLerp.get()) renderer->material().setColor(unlockColor);
    setState(previouslySetState); // what the card became during the sweep, as the sweep's end does
}

engine::Routine ParticleSweep::lerpEffects(float _duration) {
    isUnlockEffectPlaying = true;
    // The markers are read now: the card may have moved since its creation.
    for (MarkerObject* marker : object().getComponentsInChildren<MarkerObject>(true))
        if (marker->getPosition() != MarkerObject::MarkerPosition::top)
            bottomMarker = marker->transform().position();
    effectobj = EffectLibrary::getObject("BuyEffect3", bottomMarker, true);
    float t = 0;
    // `t` counts shares of the duration, and the blend lags by 0.2: up to t = 0.2 the model keeps
    // `_fromColor`, at t = 0.7 (1.05 s) it is halfway, and the full colour needs t = 1.2.
    while (t <= EndShare) {
        if (engine::MeshRenderer* renderer = materialToLerp.get())
            renderer->material().setColor(
                glm::mix(_fromColor, unlockColor, std::clamp(t - ColorLag, 0.0f, 1.0f)));
        co_await engine::nextFrame();
        t += engine::Time::deltaTime() / _duration;
    }
    isUnlockEffectPlaying = false;
    setState(previouslySetState);
}

void ParticleSweep::describe(engine::Fields& f) {
    f.add("particleObject", particleObject).add("unlockColor", unlockColor).add("_fromColor", _fromColor);
}
