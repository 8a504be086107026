/*
 * Ties the world's hooks to one physics scene. A fixed step simulates it; each animated frame
 * writes the interpolated poses and then turns a left click into a ray cast and a message. The
 * instance built last is the one current() returns, until it is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
PhysicsWorld* g_world = nullptr;
}

PhysicsWorld::PhysicsWorld() : m_scene(std::make_unique<physics::PhysicsScene>()) {
    g_world = this;
    // Without a world there is nothing to gather, and the scene starts empty.
    if (!World::exists()) return;
    // Components enabled before the physics world came: bodies first, so colliders find them.
    World& world = World::current();
    for (Rigidbody* body : world.findAll<Rigidbody>())
        if (body->isActiveAndEnabled()) m_scene->bodyEnabled(*body);
    for (Collider* collider : world.findAll<Collider>())
        if (collider->isActiveAndEnabled()) m_scene->colliderEnabled(*collider);
    for (Joint* joint : world.findAll<Joint>())
        if (joint->isActiveAndEnabled()) m_scene->jointEnabled(*joint);
}

PhysicsWorld::~PhysicsWorld() {
    // worldClosing() may have closed the scene already, so close() must bear a second call.
    m_scene->close();
    // A newer instance that has taken the place stays registered.
    if (g_world == this) g_world = nullptr;
}

PhysicsWorld* PhysicsWorld::current() {
    return g_world;
}

int64_t PhysicsWorld::stepCount() const {
    return m_scene->stepCount();
}

void PhysicsWorld::fixedStep() {
    m_scene->step(Time::fixedDeltaTime());
}

void PhysicsWorld::animate() {
    m_scene->interpolate(World::current().fixedStepFraction());
    // Comes after the poses are written, so a camera carried by a body casts its ray from where it
    // is drawn this frame.
    sendMouseDown();
}

void PhysicsWorld::sendMouseDown() {
    if (!Input::mouseButtonDown(MouseButton::Left)) return;
    const Camera* eye = Camera::main();
    if (!eye) return;
    const Ray ray = eye->screenPointToRay(vec3(Input::mousePosition(), 0));
    const auto hit = Physics::raycast(ray.origin, ray.direction);
    // Only to the collider's own object, and nobody there need listen.
    if (hit && hit->collider) hit->collider->object().sendMessage("OnMouseDown");
}

void PhysicsWorld::layerChanged(Object& object) {
    m_scene->layerChanged(object);
}

void PhysicsWorld::worldClosing() {
    m_scene->close();
}

} // namespace engine
