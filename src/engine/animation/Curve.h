/// A curve of one number over time: keyframes with tangents, and what happens before the first
/// key and after the last. Clips animate with curves, tweens ease with them, and the game keeps
/// named ones as content files (`.curve.yaml`).
///
/// ```yaml
/// keys:                       # in time order; seconds, or 0..1 for an easing
///   - { time: 0, value: 0 }
///   - { time: 0.6, value: 1.2, in: 0, out: 0 }   # slopes in value per second; leave out: smooth
///   - { time: 1, value: 1 }
/// before: Clamp               # Clamp, Loop or PingPong
/// after: Clamp
/// ```
#pragma once

#include "engine/resources/Resource.h"
#include "engine/scene/Fields.h"

#include <array>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// How a curve continues outside its keys.
enum class CurveWrap { Clamp, Loop, PingPong };

template <> struct EnumNames<CurveWrap> {
    static constexpr std::array<std::string_view, 3> names{"Clamp", "Loop", "PingPong"};
};

/// One key of a curve. A tangent left as `Smooth` is worked out from the neighbours; an infinite
/// one (`Step`) holds the value until the next key.
struct CurveKey {
    static constexpr float Smooth = std::numeric_limits<float>::quiet_NaN();
    static constexpr float Step = std::numeric_limits<float>::infinity();

    float time = 0;
    float value = 0;
    float in = Smooth;  // slope arriving at the key, value per unit of time
    float out = Smooth; // slope leaving it

    void describe(Fields& f) { f.add("time", time).add("value", value).add("in", in).add("out", out); }
};

class Curve : public Resource {
public:
    Curve() = default;
    /// Keys in any order; they are sorted by time.
    explicit Curve(std::vector<CurveKey> keys, CurveWrap before = CurveWrap::Clamp,
                   CurveWrap after = CurveWrap::Clamp);

    /// A straight line from (t0, v0) to (t1, v1).
    static Curve linear(float t0, float v0, float t1, float v1);
    /// Flat at both ends: (t0, v0) eases into (t1, v1).
    static Curve easeInOut(float t0, float v0, float t1, float v1);
    /// Holds each value until the next key.
    static Curve steps(std::vector<CurveKey> keys);
    /// Straight lines between the keys (their tangents are replaced).
    static Curve linear(std::vector<CurveKey> keys);

    /// The value at `time`; 0 with no keys, the only value with one.
    float evaluate(float time) const;

    std::span<const CurveKey> keys() const { return m_keys; }
    void setKeys(std::vector<CurveKey> keys);
    void addKey(CurveKey key);
    bool empty() const { return m_keys.empty(); }
    /// The time of the first and of the last key (0 with no keys).
    float startTime() const { return m_keys.empty() ? 0 : m_keys.front().time; }
    float endTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }

    CurveWrap before() const { return m_before; }
    CurveWrap after() const { return m_after; }
    void setWrap(CurveWrap before, CurveWrap after) {
        m_before = before;
        m_after = after;
    }

    void describe(Fields& f) { f.add("keys", m_keys).add("before", m_before).add("after", m_after); }
    /// Sorts keys read from a file.
    bool afterLoad();

private:
    float slopeOut(size_t index) const;
    float slopeIn(size_t index) const;
    float smoothSlope(size_t index) const;

    std::vector<CurveKey> m_keys;
    CurveWrap m_before = CurveWrap::Clamp;
    CurveWrap m_after = CurveWrap::Clamp;
};

} // namespace engine
