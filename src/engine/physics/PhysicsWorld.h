/// The 3D physics scene as a world system: steps Bullet once per fixed step, then tells the
/// components of both sides about contacts and triggers, and between steps draws moving bodies
/// interpolated.
///
/// The mouse also reaches colliders: in a frame in which its left button goes down, the object
/// of the collider under the pointer, as the main camera sees it (layers that take ray casts by
/// default), gets the message "OnMouseDown", after the frame hooks. No main camera, no message.
///
/// Notices after a step come in a fixed order: pairs sorted by the handles of their two colliders,
/// each pair's lower handle first, and for each side its collider's object, then (when it is
/// another) its body's object. Disabled components hear nothing.
#pragma once

#include "engine/scene/World.h"

#include <memory>

namespace engine {

namespace physics {
class PhysicsScene;
}

class PhysicsWorld final : public WorldSystem {
public:
    /// Takes in the physics components already enabled in the world.
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The physics world of the current world, or nullptr.
    static PhysicsWorld* current();

    /// Steps taken so far.
    int64_t stepCount() const;

    void fixedStep() override;
    void animate() override;
    void layerChanged(Object& object) override;
    void worldClosing() override;

    physics::PhysicsScene& scene() { return *m_scene; }

private:
    static void sendMouseDown();

    std::unique_ptr<physics::PhysicsScene> m_scene;
};

} // namespace engine
