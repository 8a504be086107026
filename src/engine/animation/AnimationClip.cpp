/*
 * Turns the tracks of a clip, as loaded or set in code, into flat curves ready for sampling. Both
 * entry points run the same compile step, which rebuilds the curve list from nothing and then
 * measures the time of the last key. Each animated property of a track becomes one entry holding a
 * scalar curve per component, so sampling evaluates the components separately. The tracks are kept
 * as the source; the curves are derived from them.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

Curve makeCurve(std::vector<CurveKey> keys, Interpolation interpolation) {
    switch (interpolation) {
    case Interpolation::Smooth:
        return Curve(std::move(keys));
    case Interpolation::Linear:
        return Curve::linear(std::move(keys));
    case Interpolation::Step:
        return Curve::steps(std::move(keys));
    }
    // Reached only by a value outside the enumerators, which is treated as Smooth.
    return Curve(std::move(keys));
}

/// Curves for the first `components` numbers of each key's value.
template <class Key, class Read>
ClipCurves curvesOf(const ClipTrack& track, ClipProperty property, const std::vector<Key>& keys,
                    int components, Interpolation interpolation, Read read) {
    // `components` may be at most 4, the size of the curve array; the material name stays empty
    // here and is filled in by the caller.
    ClipCurves c;
    c.path = track.path;
    c.property = property;
    c.components = components;
    for (int i = 0; i < components; ++i) {
        std::vector<CurveKey> curveKeys;
        curveKeys.reserve(keys.size());
        for (const Key& key : keys)
            curveKeys.push_back({key.time, read(key, i)});
        c.curves[static_cast<size_t>(i)] = makeCurve(std::move(curveKeys), interpolation);
    }
    return c;
}

// Starts from 0, so the result is never negative, even without components.
float latestKey(const ClipCurves& c) {
    float latest = 0;
    for (int i = 0; i < c.components; ++i)
        latest = std::max(latest, c.curves[static_cast<size_t>(i)].endTime());
    return latest;
}

} // namespace

vec4 ClipCurves::evaluate(float time) const {
    vec4 v{0};
    for (int i = 0; i < components; ++i)
        v[i] = curves[static_cast<size_t>(i)].evaluate(time);
    return v;
}

// The result of compiling is dropped here, so a refused track shows up only in the log.
void AnimationClip::setTracks(std::vector<ClipTrack> tracks) {
    m_tracks = std::move(tracks);
    compile();
}

bool AnimationClip::afterLoad() {
    return compile();
}

bool AnimationClip::compile() {
    bool fine = true;
    // Spans handed out earlier by `curves()` do not survive this rebuild.
    m_curves.clear();
    const auto vec3Value = [](const Vec3Key& k, int i) { return k.value[i]; };
    for (const ClipTrack& t : m_tracks) {
        const Interpolation how = t.interpolation;
        if (!t.position.empty())
            m_curves.push_back(curvesOf(t, ClipProperty::LocalPosition, t.position, 3, how, vec3Value));
        if (!t.rotation.empty())
            m_curves.push_back(curvesOf(t, ClipProperty::LocalRotation, t.rotation, 3, how, vec3Value));
        if (!t.scale.empty())
            m_curves.push_back(curvesOf(t, ClipProperty::LocalScale, t.scale, 3, how, vec3Value));
        // Flags ignore the track's own interpolation, so that no blend between 0 and 1 arises.
        if (!t.active.empty())
            m_curves.push_back(curvesOf(t, ClipProperty::Active, t.active, 1, Interpolation::Step,
                                        [](const BoolKey& k, int) { return k.value ? 1.0f : 0.0f; }));
        // Only the material values of such a track are left out: its transform and active curves
        // are already added, and later tracks still compile, so one pass reports every faulty
        // track.
        if ((!t.floats.empty() || !t.colors.empty()) && t.material.empty()) {
            log::error(
                "clip '{}': the track of '{}' animates a material value but names no material property",
                name(), t.path);
            fine = false;
            continue;
        }
        if (!t.floats.empty()) {
            m_curves.push_back(curvesOf(t, ClipProperty::MaterialFloat, t.floats, 1, how,
                                        [](const FloatKey& k, int) { return k.value; }));
            m_curves.back().material = t.material;
        }
        if (!t.colors.empty()) {
            m_curves.push_back(curvesOf(t, ClipProperty::MaterialColor, t.colors, 4, how,
                                        [](const ColorKey& k, int i) { return k.value[i]; }));
            m_curves.back().material = t.material;
        }
    }
    // The longest curve decides: a position ending at 0.5 and a float ending at 0.3 give 0.5.
    // `length()` uses this only while no positive length is set.
    m_keysLength = 0;
    for (const ClipCurves& c : m_curves)
        m_keysLength = std::max(m_keysLength, latestKey(c));
    return fine;
}

} // namespace engine
