/// A named clip of keyframes for an object and its children: local position, rotation (Euler
/// degrees) and scale, the active flag, and material values. Played by the `Animation` component;
/// read from `.clip.yaml` files, the clip's name being the file's.
///
/// ```yaml
/// length: 0.5                 # seconds; leave out to end at the last key
/// wrap: Once                  # Default (the player's choice), Once, Loop, PingPong, ClampForever
/// tracks:
///   - path: Arm/Hand          # below the animated object; leave out for the object itself
///     position:               # also rotation, scale: [x, y, z] each
///       - { time: 0, value: [0, 0, 0] }
///       - { time: 0.25, value: [0, 1, 0] }
///     interpolation: Smooth   # Smooth, Linear or Step between this track's keys
///   - path: Overlay
///     material: _Alpha        # a float or colour property of the object's material
///     float: [{ time: 0, value: 0 }, { time: 0.3, value: 1 }]   # or color: "#RRGGBBAA" values
///   - path: Sparkle
///     active: [{ time: 0, value: false }, { time: 0.2, value: true }]
/// ```
#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Maths.h"
#include "engine/resources/Resource.h"
#include "engine/scene/Fields.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a clip does at its end. `Default` leaves it to the player (`Animation::setWrapMode`).
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

template <> struct EnumNames<WrapMode> {
    static constexpr std::array<std::string_view, 5> names{"Default", "Once", "Loop", "PingPong",
                                                           "ClampForever"};
};

enum class Interpolation { Smooth, Linear, Step };

template <> struct EnumNames<Interpolation> {
    static constexpr std::array<std::string_view, 3> names{"Smooth", "Linear", "Step"};
};

struct Vec3Key {
    float time = 0;
    vec3 value{0};
    void describe(Fields& f) { f.add("time", time).add("value", value); }
};
struct FloatKey {
    float time = 0;
    float value = 0;
    void describe(Fields& f) { f.add("time", time).add("value", value); }
};
struct ColorKey {
    float time = 0;
    Color value{1};
    void describe(Fields& f) { f.add("time", time).add("value", value); }
};
struct BoolKey {
    float time = 0;
    bool value = true;
    void describe(Fields& f) { f.add("time", time).add("value", value); }
};

/// The keys of one object of a clip, as written in the file.
struct ClipTrack {
    std::string path{}; // "Arm/Hand" below the animated object; empty for the object itself
    Interpolation interpolation = Interpolation::Smooth;
    std::vector<Vec3Key> position{}; // local
    std::vector<Vec3Key> rotation{}; // local Euler degrees, interpolated per axis
    std::vector<Vec3Key> scale{};    // local
    std::vector<BoolKey> active{};   // always steps
    std::string material{};          // the property that `float` or `color` animates
    std::vector<FloatKey> floats{};
    std::vector<ColorKey> colors{};

    void describe(Fields& f) {
        f.add("path", path).add("interpolation", interpolation);
        f.add("position", position).add("rotation", rotation).add("scale", scale).add("active", active);
        f.add("material", material).add("float", floats).add("color", colors);
    }
};

/// One animated value of one object, ready to sample.
enum class ClipProperty { LocalPosition, LocalRotation, LocalScale, Active, MaterialFloat, MaterialColor };

struct ClipCurves {
    std::string path;
    ClipProperty property = ClipProperty::LocalPosition;
    std::string material;        // for the material properties
    std::array<Curve, 4> curves; // x, y, z (and w of a colour); a float or a flag uses x
    int components = 3;

    /// The curves' values at `time` (unused components 0).
    vec4 evaluate(float time) const;
};

class AnimationClip : public Resource {
public:
    AnimationClip() = default;

    /// Seconds; with no length given, the time of the last key.
    float length() const { return m_length > 0 ? m_length : m_keysLength; }
    void setLength(float seconds) { m_length = seconds; }
    WrapMode wrapMode() const { return m_wrapMode; }
    void setWrapMode(WrapMode mode) { m_wrapMode = mode; }

    /// Replaces the clip's keys; keeps the length when one was set, else takes the last key's.
    void setTracks(std::vector<ClipTrack> tracks);
    std::span<const ClipCurves> curves() const { return m_curves; }

    void describe(Fields& f) { f.add("length", m_length).add("wrap", m_wrapMode).add("tracks", m_tracks); }
    /// Turns the tracks read from a file into curves; refuses tracks it cannot play.
    bool afterLoad();

private:
    bool compile();

    float m_length = 0;     // as given; 0 for none
    float m_keysLength = 0; // the last key's time
    WrapMode m_wrapMode = WrapMode::Default;
    std::vector<ClipTrack> m_tracks;
    std::vector<ClipCurves> m_curves;
};

} // namespace engine
