/// Everything a particle system's content sets: timing, what each particle starts with, how
/// emission runs, the shape particles leave from, how they change over their life and how they
/// are drawn. Plain values, read from the `ParticleSystem` entry of a template.
///
/// ```yaml
/// - ParticleSystem:
///     duration: 0.5
///     looping: false
///     startLifetime: { min: 0.4, max: 0.8 }
///     startSpeed: { min: 6, max: 11 }
///     startSize: { min: 0.3, max: 0.6 }
///     startColor: { from: "#FFC533", to: "#E5483F" }
///     gravityModifier: 1
///     emission: { rateOverTime: 0, bursts: [{ time: 0, count: 16 }] }
///     shape: { type: hemisphere, radius: 0.5 }
///     sizeOverLifetime: [{ time: 0, value: 1 }, { time: 1, value: 0 }]
///     colorOverLifetime: [{ time: 0.7, color: "#FFFFFFFF" }, { time: 1, color: "#FFFFFF00" }]
/// ```
#pragma once

#include "engine/particles/ParticleCurves.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {

/// Local: particles live in the system's own space and move with its object. World: once
/// emitted they stay where they are put, whatever the object does.
enum class SimulationSpace { Local, World };
/// Where particles start, about the object's local +y (a cone or hemisphere sprays upwards).
enum class EmitterShapeKind { Sphere, Hemisphere, Cone, Box };
/// Billboard: a camera-facing quad each. Mesh: the system's mesh each, turned and spun.
enum class ParticleRenderMode { Billboard, Mesh };

template <> struct EnumNames<SimulationSpace> {
    static constexpr std::array<std::string_view, 2> names{"local", "world"};
};
template <> struct EnumNames<EmitterShapeKind> {
    static constexpr std::array<std::string_view, 4> names{"sphere", "hemisphere", "cone", "box"};
};
template <> struct EnumNames<ParticleRenderMode> {
    static constexpr std::array<std::string_view, 2> names{"billboard", "mesh"};
};

/// `count` particles at once when the playback time reaches `time` (seconds, within the
/// duration; each loop fires it again). Bursts at or past the duration never fire.
struct Burst {
    float time = 0;
    int count = 0;
    void describe(Fields& f) { f.add("time", time).add("count", count); }
};

struct Emission {
    /// Off: rate and bursts emit nothing; particles come only from `ParticleSystem::emit`.
    bool enabled = true;
    float rateOverTime = 10; // particles per second while emitting
    std::vector<Burst> bursts;
    void describe(Fields& f) {
        f.add("enabled", enabled).add("rateOverTime", rateOverTime).add("bursts", bursts);
    }
};

struct EmitterShape {
    EmitterShapeKind kind = EmitterShapeKind::Cone;
    /// Sphere, hemisphere: particles start inside it and fly outwards from its centre. Cone: they
    /// start on a disc of this radius across +y and fly up, spreading out towards the rim.
    float radius = 1;
    float angle = 25; // degrees from +y at the cone's rim
    vec3 boxSize{1};  // box: particles start inside it and fly along +y
    vec3 position{0}; // the shape's centre, in the object's local space
    /// 0: directions as the shape gives them; 1: any direction at all; between, a blend.
    float randomizeDirection = 0;
    void describe(Fields& f) {
        f.add("type", kind).add("radius", radius).add("angle", angle).add("boxSize", boxSize);
        f.add("position", position).add("randomizeDirection", randomizeDirection);
    }
};

/// An atlas of `tilesX` × `tilesY` equal frames, numbered in reading order from the top left.
/// Each particle shows one whole frame: `frame` for all, or a random one each when it is -1.
/// A billboard's quad maps onto the frame; a mesh particle's texture coordinates (0..1) are
/// squeezed into it.
struct TextureSheet {
    int tilesX = 1;
    int tilesY = 1;
    int frame = -1;
    void describe(Fields& f) { f.add("tilesX", tilesX).add("tilesY", tilesY).add("frame", frame); }
};

struct ParticleSettings {
    // ---- timing ---------------------------------------------------------------------------------
    float duration = 5;        // seconds of one emission cycle
    bool looping = true;       // the cycle repeats until stopped
    bool prewarm = false;      // a looping system starts as if it had run a whole cycle
    float startDelay = 0;      // seconds between `play` and the first emission
    bool playOnAwake = true;   // plays each time its object becomes active
    bool unscaledTime = false; // runs on real time, through pauses and slow motion

    // ---- each particle at its birth -------------------------------------------------------------
    FloatRange startLifetime = FloatRange::constant(5); // seconds
    FloatRange startSpeed = FloatRange::constant(5);    // units per second, along the shape
    FloatRange startSize = FloatRange::constant(1);     // a billboard's width, a mesh's scale
    FloatRange startRotation = FloatRange::constant(0); // degrees, clockwise as seen
    ColorRange startColor;

    // ---- motion ---------------------------------------------------------------------------------
    float gravityModifier = 0; // times the world's gravity (see `Particles::setGravity`)
    float drag = 0;            // fraction of the speed lost per second
    SimulationSpace simulationSpace = SimulationSpace::Local;
    /// At most this many live at once; emission beyond it is dropped.
    int maxParticles = 1000;

    EmitterShape shape;
    Emission emission;

    // ---- over each particle's life (0 at birth, 1 at death) --------------------------------------
    LifeCurve sizeOverLifetime;                                // times the start size
    Gradient colorOverLifetime;                                // times the start colour
    FloatRange rotationOverLifetime = FloatRange::constant(0); // degrees per second, picked once

    // ---- drawing --------------------------------------------------------------------------------
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    TextureSheet textureSheet;
    /// Mesh particles start turned every which way, and spin about an axis of their own.
    bool randomMeshRotation = true;

    void describe(Fields& f);
};

} // namespace engine
