/// Components for trying the engine out by hand: the main camera's background as a signal that
/// routines run, and rigid bodies put to sleep. Not in the shipped scenes.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
}

/// Grey at creation, green 0.2 s later, red once it is disabled or goes.
class Test : public engine::Component {
public:
    static constexpr float GreenAfter = 0.2f; // seconds

    void awake() override { startRoutine(showThatRoutinesRun()); }
    void onDisable() override { paintRed(); }
    void onDestroy() override { paintRed(); }

private:
    engine::Routine showThatRoutinesRun();
    void paintRed();
};

/// Puts its object's rigid body to sleep when told; the name is not the engine's visibility
/// hook, so nothing tells it.
class TestRigidBodies : public engine::Component {
public:
    void start() override;
    void OnBecameHidden();

private:
    engine::Ref<engine::Rigidbody> m_rigidbody;
};
