/// The world every physics test runs in: the game's step (0.03 s), gravity (30 down) and solver
/// passes (6), with builders for floors, walls and bodies, and a component that writes down the
/// contact notices its object hears.
#pragma once

#include "engine/base/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::test {

/// Notes every contact notice as "<object> <notice> <other collider's object>".
class ContactLog : public Component {
public:
    // The list in `lines` is shared and not owned, so it must outlive the component. With null,
    // notices go only to `own`.
    explicit ContactLog(std::vector<std::string>* lines = nullptr) : m_lines(lines) {}
    std::vector<std::string> own;

    void onCollisionEnter(const Collision& c) override { note("enter", c.collider->object()); }
    void onCollisionStay(const Collision& c) override { note("stay", c.collider->object()); }
    void onCollisionExit(const Collision& c) override { note("exit", c.collider->object()); }
    void onTriggerEnter(Collider& other) override { note("trigger-enter", other.object()); }
    void onTriggerStay(Collider& other) override { note("trigger-stay", other.object()); }
    void onTriggerExit(Collider& other) override { note("trigger-exit", other.object()); }

    // Counts this object's own lines by prefix. The added space makes the notice match whole:
    // "trigger" does not count "trigger-enter Zone", and neither does "enter".
    int count(std::string_view notice) const {
        int n = 0;
        for (const std::string& line : own)
            if (line.starts_with(std::string(notice) + " ")) ++n;
        return n;
    }

private:
    // Writes "enter Floor" to `own` and, when there is a shared list, "Crate enter Floor" there,
    // so that one list can show the order of notices across several objects.
    void note(const char* notice, const Object& other) {
        std::string line = std::string(notice) + " " + other.name();
        if (m_lines) m_lines->push_back(object().name() + " " + line);
        // Moved last, because the shared line above is built from the same string.
        own.push_back(std::move(line));
    }
    std::vector<std::string>* m_lines;
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float Step = 0.03f;
    static constexpr float Gravity = 30;

    // Time and Physics hold static settings, so they are set anew for each test. The step is set
    // after the reset so that the reset cannot undo it.
    PhysicsTest() {
        Time::reset();
        Time::setFixedDeltaTime(Step);
        Physics::setGravity({0, -Gravity, 0});
        Physics::setDefaultSolverIterations(6);
        physics = &world.addSystem<PhysicsWorld>();
    }

    /// A static slab whose top face is at `top`.
    Object& floor(float top = 0, vec3 size = {40, 1, 40}) {
        // The position is the slab's centre, half its height below `top`: floor(-3) with the
        // default height of 1 is centred at y = -3.5.
        Object& o = *Object::create("Floor");
        o.transform().setPosition({0, top - size.y / 2, 0});
        o.addComponent<BoxCollider>()->setSize(size);
        return o;
    }
    Object& staticBox(const char* name, vec3 center, vec3 size) {
        Object& o = *Object::create(name);
        o.transform().setPosition(center);
        o.addComponent<BoxCollider>()->setSize(size);
        return o;
    }
    // `at` is the centre, so a unit box resting on a floor at 0 has y = 0.5.
    Object& box(const char* name, vec3 at, vec3 size = vec3(1), float mass = 1) {
        Object& o = *Object::create(name);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>()->setSize(size);
        o.addComponent<Rigidbody>()->setMass(mass);
        return o;
    }
    Object& ball(const char* name, vec3 at, float radius = 0.5f, float mass = 1) {
        Object& o = *Object::create(name);
        o.transform().setPosition(at);
        o.addComponent<SphereCollider>()->setRadius(radius);
        o.addComponent<Rigidbody>()->setMass(mass);
        return o;
    }
    // Dereferences without a check: call it only for objects that have a Rigidbody, so not for
    // floor() or staticBox().
    static Rigidbody& body(Object& o) { return *o.getComponent<Rigidbody>(); }
    static Collider& collider(Object& o) { return *o.getComponent<Collider>(); }

    /// Frames of exactly one physics step each.
    void steps(int count) {
        for (int i = 0; i < count; ++i)
            world.step(Step, false);
    }
    // Rounds up to whole steps: 0.5 s / 0.03 s = 16.7 gives 17 steps, or 0.51 s.
    void seconds(float s) { steps(int(std::ceil(s / Step))); }

    World world;
    PhysicsWorld* physics = nullptr;
};

} // namespace engine::test
