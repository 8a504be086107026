/// A particle effect on an object: emits billboards or mesh shards by rate and bursts or on
/// demand, moves them under gravity and drag, changes their size, colour and turn over their
/// life, and draws them all as one run-time mesh through a `MeshRenderer` on its object.
///
/// Systems on child objects are its child systems: `play`, `stop`, `clear` and `isAlive` take
/// them along unless told otherwise. Particles move in `animate` of the `Particles` world
/// system (after the frame hooks and routines); all randomness comes from `engine::Random`.
///
/// Playing and emitting: `play` starts a cycle of `duration` seconds, which emits by rate and
/// bursts (after `startDelay`) and repeats when `looping`. A system is emitting during its
/// cycles, playing until it is stopped or, not looping, until its cycle is over and its last
/// particle gone, and alive while it is emitting or has particles. `emit` adds particles
/// whether it plays or not. Switching its object off clears it; switching it on again plays it
/// afresh when `playOnAwake` is set (pools park and reuse effects that way).
#pragma once

#include "engine/particles/EffectMesh.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class Material;
class Mesh;
class MeshRenderer;

enum class StopMode {
    KeepParticles, // stop emitting; those in flight live out their lives
    Clear,         // and remove every particle at once
};

class ParticleSystem : public Component {
public:
    /// Every enabled system on an active object, in the order they were enabled.
    static const std::vector<ParticleSystem*>& all();

    ParticleSystem();
    ~ParticleSystem() override;

    ParticleSettings& settings() { return m_settings; }
    const ParticleSettings& settings() const { return m_settings; }

    // ---- playback -------------------------------------------------------------------------------
    /// Starts a cycle from time 0 unless it is playing already.
    void play(bool withChildren = true);
    void stop(StopMode mode = StopMode::KeepParticles, bool withChildren = true);
    /// Removes every particle; playing goes on.
    void clear(bool withChildren = true);
    /// Adds `count` particles now, at the shape, as far as `maxParticles` allows.
    void emit(int count);
    /// Makes room among systems that share one budget (a pool of bursts, say): removes the oldest
    /// particles of them all until at most `budget` are left. The others are untouched.
    static void keepYoungest(std::span<ParticleSystem* const> systems, int budget);

    bool isPlaying() const { return m_playing; }
    /// Playing and within a cycle (or waiting out its start delay).
    bool isEmitting() const;
    /// Emitting or holding particles; with its child systems unless `withChildren` is false.
    bool isAlive(bool withChildren = true) const;
    /// Live particles of this system alone.
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    /// Seconds into the current cycle.
    float time() const { return m_time; }
    /// Jumps within the cycle; bursts from there on fire again. Does not start a stopped system.
    void setTime(float seconds);

    // ---- drawing --------------------------------------------------------------------------------
    /// Each particle's shape in mesh mode (a shard); its texture coordinates come along.
    const std::shared_ptr<Mesh>& mesh() const { return m_mesh; }
    void setMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
    /// The material particles are drawn with: the renderer's shared material.
    std::shared_ptr<Material> material() const { return m_output.material(); }
    void setMaterial(std::shared_ptr<Material> material) { m_output.setMaterial(std::move(material)); }
    /// The renderer that draws the particles (added when the object wakes, unless content names
    /// one); nullptr before that.
    MeshRenderer* renderer() const { return m_output.renderer(); }

    void describe(Fields& f) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class Particles;

    struct Particle {
        vec3 position{0}; // in the simulation space
        vec3 velocity{0};
        quat orientation{1, 0, 0, 0}; // mesh particles: the turn they started with
        vec3 spinAxis{0, 1, 0};       // mesh particles
        Color color{1};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0; // degrees
        float spin = 0;     // degrees per second
        int frame = 0;      // of the texture sheet
    };
    /// Where the system stands at one moment of a step, for placing new particles there.
    struct Emitter {
        mat4 localToWorld{1};
        quat rotation{1, 0, 0, 0};
    };

    /// Runs `seconds` of the system's own time: particles move, age and die; emission follows.
    void advance(float seconds);
    /// This frame's step: scaled or real time, as the settings say.
    float frameSeconds() const;
    void startCycle();
    void emitOver(float seconds);
    /// Adds one particle, `age` seconds old already, from the emitter `at`.
    void spawn(const Emitter& at, float age);
    void move(Particle& p, float seconds, vec3 gravity) const;
    /// The emitter `fraction` (0..1) of the way the object came since the last step: emission by
    /// rate spreads along it, so a fast emitter leaves a line rather than clumps. Bursts and
    /// `emit` come from where the object is (a pool may just have moved it there).
    Emitter emitterAt(float fraction) const;
    vec3 gravityInSpace() const;
    /// Appends the particles' quads or meshes, in world space, to `out`.
    void build(EffectGeometry& out, const EffectView& view, bool backToFront) const;
    /// This system and, when asked, those on its active descendants.
    std::vector<ParticleSystem*> family(bool withChildren) const;

    ParticleSettings m_settings;
    std::shared_ptr<Mesh> m_mesh;
    EffectMesh m_output;

    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_time = 0;           // seconds into the cycle
    float m_delayLeft = 0;      // of the start delay
    float m_rateCarry = 0;      // fraction of a particle owed by the rate
    vec3 m_previousPosition{0}; // the object's world position at the end of the last step
};

} // namespace engine
