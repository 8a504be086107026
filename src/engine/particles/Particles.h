/// The world system that runs particle systems and trails once a frame, in `animate` (after the
/// frame hooks and routines), and gives each its mesh for the frame: billboards and ribbons turn
/// to the camera that sees their layer (the main camera first).
///
/// Effects on one layer whose renderers share a material are merged into a single mesh, so that
/// they cost one draw call between them; the others keep their own bounds for culling and
/// visibility notices. Add it before the `Renderer`, so that visibility sees this frame's
/// particles: `world.addSystem<Particles>()`.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/World.h"

#include <memory>

namespace engine {

struct EffectGeometry;

/// What the last frame's effects cost.
struct ParticleStats {
    int systems = 0;   // particle systems that ran
    int particles = 0; // live particles after the frame's step
    int trails = 0;    // trails that ran
    int meshes = 0;    // meshes handed to renderers: one draw call each (per camera that sees it)
    int vertices = 0;
};

class Particles : public WorldSystem {
public:
    Particles();
    ~Particles() override;

    /// The pull that `gravityModifier` scales, in units per second squared; (0, -9.81, 0) at
    /// first. The game sets it to the physics world's gravity.
    static vec3 gravity();
    static void setGravity(vec3 gravity);

    void animate() override;
    void worldClosing() override;

    const ParticleStats& stats() const { return m_stats; }

private:
    struct Looks;
    std::unique_ptr<Looks> m_looks;             // materials for effects that name none
    std::unique_ptr<EffectGeometry> m_geometry; // kept, so its room is not found anew each frame
    ParticleStats m_stats;
};

} // namespace engine
