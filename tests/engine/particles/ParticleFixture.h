// A world that runs particles at 60 frames a second, and systems set up before they wake.
#pragma once

#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Particles.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace engine::test {

inline constexpr float Frame = 1.0f / 60;

/// Particles that stay put and live long unless a test says otherwise.
inline ParticleSettings still() {
    ParticleSettings s;
    s.startLifetime = FloatRange::constant(10);
    s.startSpeed = FloatRange::constant(0);
    s.emission.rateOverTime = 0;
    s.maxParticles = 10000;
    return s;
}

class ParticleTest : public ::testing::Test {
protected:
    ParticleTest() { Random::seed(1); }

    /// A system on a new object, woken only once `settings` are in place.
    ParticleSystem& makeSystem(const ParticleSettings& settings, Object* parent = nullptr,
                               vec3 position = vec3{0}) {
        Object* o = Object::createUnplaced("Effect");
        o->transform().setLocalPosition(position);
        auto* system = o->addComponent<ParticleSystem>();
        system->settings() = settings;
        o->place(parent);
        return *system;
    }

    void run(float seconds, const std::function<void()>& eachFrame = {}) {
        for (int i = 0, frames = static_cast<int>(std::lround(seconds / Frame)); i < frames; ++i) {
            if (eachFrame) eachFrame();
            world.step(Frame, false);
        }
    }

    /// What the renderer of an effect shows, moved into world space.
    static std::vector<vec3> drawnPositions(const MeshRenderer& renderer) {
        std::vector<vec3> world;
        for (vec3 p : renderer.mesh()->positions())
            world.push_back(renderer.transform().transformPoint(p));
        return world;
    }
    /// The centres of drawn billboards (four corners each), in world space.
    static std::vector<vec3> quadCentres(const MeshRenderer& renderer) {
        const std::vector<vec3> corners = drawnPositions(renderer);
        std::vector<vec3> centres;
        for (size_t i = 0; i + 3 < corners.size(); i += 4)
            centres.push_back((corners[i] + corners[i + 1] + corners[i + 2] + corners[i + 3]) * 0.25f);
        return centres;
    }

    World world;
    Particles& particles = world.addSystem<Particles>();
};

} // namespace engine::test
