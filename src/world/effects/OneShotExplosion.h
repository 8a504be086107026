/// A particle effect made once and replayed in place: every system on its object and active
/// children plays again at the new place. Pending delayed plays end with the round.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

class VisualEffect : public engine::Component {
public:
    virtual void Activate(engine::vec3 _position) { (void)_position; }
};

class OneShotExplosion : public VisualEffect {
public:
    void awake() override;
    void onDestroy() override;

    /// Moves there and plays every recorded system, in order.
    void Activate(engine::vec3 _position) override;
    /// The same once `_delay` seconds of game time have passed outside pauses.
    void Activate(engine::vec3 _position, float _delay);
    int GetSystemCount() const { return systemCount; }

private:
    engine::Routine delayedActivation(engine::vec3 position, float delay);
    void OnLevelEnd();

    int systemCount = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> m_particleSystems;
};

/// The room transition: switched on for `length` seconds after each activation.
class ExploTransitionWakeUp : public OneShotExplosion {
public:
    float length = 1; // seconds
    void describe(engine::Fields& f) override { f.add("length", length); }
    void Activate(engine::vec3 _position) override;

private:
    engine::Routine switchOffLater();
};
