/*
 * Plays clips on an object and its descendants by blending their curves. A state holds one clip's
 * time, weight and fade; bind links its curves to channels, which are shared by the states that
 * animate the same value. The advance step moves fades and times, has sample blend the enabled
 * states and write the result, then stops what ended and starts what was queued. Playing calls
 * only change states and the queue; poses are written in sample alone.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Animations.h"

#include <algorithm>
#include <cmath>

namespace engine {

/// One animated value of one object, shared by every state that animates it, with the sums of
/// the blend being built this frame.
struct Animation::Channel {
    // Target, property and material name together identify a channel; bind looks for all three
    // before it adds a new one.
    Ref<Object> target;
    ClipProperty property = ClipProperty::LocalPosition;
    std::string material;

    // This layer's weighted sums.
    vec4 layerValue{0};
    quat layerRotation{0, 0, 0, 0};
    // Zero also means that no state of the current layer has reached this channel yet.
    float layerWeight = 0;
    // The whole blend: higher layers first, each taking its share of what is left.
    vec4 value{0};
    quat rotation{0, 0, 0, 0};
    float share = 0;
    // An upper layer of weight 0.25 leaves 0.75 here for the layers below; a weight of 1 leaves
    // them nothing.
    float remaining = 1;
    quat hemisphere{1, 0, 0, 0}; // rotations are summed on the side of the first one
    bool hasHemisphere = false;

    // Clears the sums for a new blend and keeps the identity, so that the indices held by the
    // states stay valid.
    void reset() {
        layerValue = value = vec4{0};
        layerRotation = rotation = quat{0, 0, 0, 0};
        layerWeight = share = 0;
        remaining = 1;
        hasHemisphere = false;
    }
};

// Defined here because Channel is complete only in this file, and the member vector needs that to
// be made and destroyed.
Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::describe(Fields& f) {
    f.add("clip", m_clip).add("clips", m_clips).add("playAutomatically", m_playAutomatically);
    f.add("wrapMode", m_wrapMode);
}

// ---- clips --------------------------------------------------------------------------------------

void Animation::buildStates() {
    if (m_statesBuilt) return;
    // Set before the work is done: state() below calls buildStates again and would otherwise
    // recurse without end.
    m_statesBuilt = true;
    for (const auto& clip : m_clips)
        if (clip) addState(clip, clip->name());
    if (m_clip && !state(m_clip->name())) addState(m_clip, m_clip->name());
}

// Names are unique among the states. A different clip under a known name replaces that state, and
// pointers to the old one become invalid.
AnimationState* Animation::addState(std::shared_ptr<AnimationClip> clip, std::string name) {
    for (auto& s : m_states) {
        if (s->name() != name) continue;
        if (s->clipResource() == clip) return s.get(); // already there: keep its state
        // Queue entries point straight at states, so they must go before the state is freed.
        std::erase_if(m_queue, [&](const Queued& q) { return q.state == s.get(); });
        s = std::make_unique<AnimationState>(std::move(name), std::move(clip));
        return s.get();
    }
    // States are held by unique_ptr, so growth of this vector leaves the pointers in the queue and
    // with callers valid.
    m_states.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
    return m_states.back().get();
}

void Animation::setClip(std::shared_ptr<AnimationClip> clip) {
    // Building first gives the outgoing clip its state as well, so it can still be played by name.
    buildStates();
    m_clip = std::move(clip);
    if (m_clip && !state(m_clip->name())) addState(m_clip, m_clip->name());
}

void Animation::addClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) return;
    buildStates();
    if (name.empty()) name = clip->name();
    // The clip is listed once, even when it is added under several names and so has several
    // states.
    if (std::find(m_clips.begin(), m_clips.end(), clip) == m_clips.end()) m_clips.push_back(clip);
    addState(std::move(clip), std::move(name));
}

void Animation::removeClip(std::string_view name) {
    buildStates();
    const auto found =
        std::find_if(m_states.begin(), m_states.end(), [&](auto& s) { return s->name() == name; });
    if (found == m_states.end()) return;
    // As in addState, the queue must let go of the state before it is freed.
    std::erase_if(m_queue, [&](const Queued& q) { return q.state == found->get(); });
    std::erase(m_clips, (*found)->clipResource());
    m_states.erase(found);
}

size_t Animation::clipCount() const {
    // States are built on first need, even from a const call. The count is of states, so one clip
    // under two names counts twice.
    const_cast<Animation*>(this)->buildStates();
    return m_states.size();
}

AnimationState* Animation::state(std::string_view name) {
    buildStates();
    for (auto& s : m_states)
        if (s->name() == name) return s.get();
    return nullptr;
}

const AnimationState* Animation::state(std::string_view name) const {
    return const_cast<Animation*>(this)->state(name);
}

std::vector<AnimationState*> Animation::states() {
    buildStates();
    std::vector<AnimationState*> all;
    for (auto& s : m_states)
        all.push_back(s.get());
    return all;
}

WrapMode Animation::wrapOf(const AnimationState& s) const {
    // The first setting that is not Default wins, in the order state, clip, component. A clip set
    // to Loop on a component set to Once loops, unless its state says otherwise.
    if (s.wrapMode() != WrapMode::Default) return s.wrapMode();
    if (s.clip().wrapMode() != WrapMode::Default) return s.clip().wrapMode();
    if (m_wrapMode != WrapMode::Default) return m_wrapMode;
    return WrapMode::Once;
}

// ---- playing ------------------------------------------------------------------------------------

bool Animation::others(const AnimationState& s, PlayMode mode, const AnimationState& other) const {
    // StopAll reaches the states of all layers, other modes only those in the layer of s; disabled
    // states are left out.
    return &other != &s && other.enabled() && (mode == PlayMode::StopAll || other.layer() == s.layer());
}

namespace {

/// A clip starting from rest plays from its start, or from its end when its speed is negative
/// (else a backwards one-shot would be over at once).
void placeAtStartingEnd(AnimationState& s) {
    if (!s.enabled() && s.speed() < 0 && s.time() <= 0) s.setTime(s.length());
}

} // namespace

void Animation::start(AnimationState& s, PlayMode mode) {
    for (auto& other : m_states)
        if (others(s, mode, *other)) other->stop();
    // Must come before setEnabled, because it moves only a state that is still disabled.
    placeAtStartingEnd(s);
    s.setEnabled(true);
    // The end of advance stops each state that carries this flag, so a restarted one must not keep
    // it.
    s.m_finishing = false;
    s.setWeight(1);
    bind(s);
}

void Animation::startFadeIn(AnimationState& s, float fadeSeconds, PlayMode mode) {
    // The others keep playing while they fade to 0 and stop there, so both sides are blended in
    // the meantime.
    for (auto& other : m_states)
        if (others(s, mode, *other)) other->startFade(0, fadeSeconds, true);
    placeAtStartingEnd(s);
    s.setEnabled(true);
    s.m_finishing = false;
    s.startFade(1, fadeSeconds, false);
    bind(s);
}

bool Animation::play(PlayMode mode) {
    return m_clip && play(m_clip->name(), mode);
}

bool Animation::play(std::string_view name, PlayMode mode) {
    AnimationState* s = state(name);
    if (!s) return false;
    start(*s, mode);
    return true;
}

bool Animation::crossFade(std::string_view name, float fadeSeconds, PlayMode mode) {
    AnimationState* s = state(name);
    if (!s) return false;
    // Without a fade time this is a plain start: the others stop at once and the clip has its full
    // weight immediately.
    if (fadeSeconds <= 0) {
        start(*s, mode);
    } else {
        startFadeIn(*s, fadeSeconds, mode);
    }
    return true;
}

// Changes this state alone and leaves the others playing. A target of 1.5 is taken as 1. A state
// blended to 0 stays enabled: its time runs on, but sample passes over it.
bool Animation::blend(std::string_view name, float targetWeight, float fadeSeconds) {
    AnimationState* s = state(name);
    if (!s) return false;
    s->setEnabled(true);
    s->m_finishing = false;
    s->startFade(std::clamp(targetWeight, 0.0f, 1.0f), fadeSeconds, false);
    bind(*s);
    return true;
}

bool Animation::playQueued(std::string_view name, QueueMode queue, PlayMode mode) {
    if (queue == QueueMode::PlayNow) return play(name, mode);
    AnimationState* s = state(name);
    if (!s) return false;
    // A state waits in the queue once at most; queuing it again moves it to the back with the new
    // settings.
    std::erase_if(m_queue, [&](const Queued& q) { return q.state == s; });
    // The -1 marks a plain start; startQueued fades in for 0 and above.
    m_queue.push_back({s, -1, mode});
    return true;
}

bool Animation::crossFadeQueued(std::string_view name, float fadeSeconds, QueueMode queue, PlayMode mode) {
    if (queue == QueueMode::PlayNow) return crossFade(name, fadeSeconds, mode);
    AnimationState* s = state(name);
    if (!s) return false;
    std::erase_if(m_queue, [&](const Queued& q) { return q.state == s; });
    // A negative fade is raised to 0, as it would otherwise read as the mark for a plain start.
    m_queue.push_back({s, std::max(0.0f, fadeSeconds), mode});
    return true;
}

void Animation::stop() {
    buildStates();
    for (auto& s : m_states)
        s->stop();
    m_queue.clear();
}

// Unlike the stop of everything, this leaves the queue alone, so a queued play of the same clip
// still comes.
void Animation::stop(std::string_view name) {
    if (AnimationState* s = state(name)) s->stop();
}

void Animation::rewind() {
    buildStates();
    // A state that runs backwards begins at its end, so that is where it is rewound to.
    for (auto& s : m_states)
        s->setTime(s->speed() < 0 ? s->length() : 0);
}

void Animation::rewind(std::string_view name) {
    if (AnimationState* s = state(name)) s->setTime(s->speed() < 0 ? s->length() : 0);
}

bool Animation::isPlaying() const {
    // Enabled is enough: a state of weight 0 counts, and so does one held at its end by
    // ClampForever.
    return std::any_of(m_states.begin(), m_states.end(), [](auto& s) { return s->enabled(); });
}

bool Animation::isPlaying(std::string_view name) const {
    const AnimationState* s = state(name);
    return s && s->enabled();
}

// ---- the frame ----------------------------------------------------------------------------------

namespace {

/// Whether a state has run past the end it is heading for.
bool pastEnd(const AnimationState& s) {
    // A speed of 0 counts as forwards.
    return s.speed() >= 0 ? s.time() >= s.length() : s.time() <= 0;
}

} // namespace

void Animation::advance(float seconds) {
    buildStates();
    for (auto& ptr : m_states) {
        AnimationState& s = *ptr;
        if (!s.enabled()) continue;
        if (s.m_fade) {
            AnimationState::Fade& fade = *s.m_fade;
            fade.elapsed += seconds;
            const float k = std::min(1.0f, fade.elapsed / fade.seconds);
            // With 0.2 s of a 0.5 s fade from 0 to 1 gone, k and the weight are 0.4. At the end
            // the target is assigned as it is, so no rounding is left in it.
            s.m_weight = k >= 1 ? fade.to : fade.from + (fade.to - fade.from) * k;
            if (k >= 1) {
                // Read before the reset, since fade refers to the contents of m_fade.
                const bool stopNow = fade.stopWhenFaded && fade.to <= 0;
                s.m_fade.reset();
                if (stopNow) {
                    s.stop();
                    continue;
                }
            }
        }
        // The first step after a start adds no time, so the clip shows its opening pose before it
        // moves on.
        if (s.m_justStarted) {
            s.m_justStarted = false;
        } else {
            s.m_time += seconds * s.m_speed;
        }
        // Only marked here, because a stopped state would be missing from the sample below. The
        // other wrap modes do not end by themselves.
        if (wrapOf(s) == WrapMode::Once && pastEnd(s)) s.m_finishing = true;
    }
    // A clip that ended shows its last pose; what was queued behind it shows its first from the
    // next step on.
    sample();
    // Stopping comes before startQueued, which would otherwise still find the layer busy and leave
    // the next clip waiting another step.
    for (auto& s : m_states)
        if (s->m_finishing) s->stop();
    startQueued();
}

void Animation::startQueued() {
    for (size_t i = 0; i < m_queue.size();) {
        const Queued q = m_queue[i];
        const int layer = q.state->layer();
        // A layer is busy while a state in it is enabled. With B and C queued behind A, the end of
        // A starts B, and C then finds B playing and waits. A looping state holds the queue of its
        // layer until something stops it.
        const bool busy = std::any_of(m_states.begin(), m_states.end(), [&](auto& s) {
            if (!s->enabled() || s->layer() != layer) return false;
            return !(wrapOf(*s) == WrapMode::ClampForever && pastEnd(*s)); // held at its end: complete
        });
        if (busy) {
            ++i;
            continue;
        }
        if (q.state->enabled()) q.state->stop(); // held at its end: a queued play starts it afresh
        if (q.fadeSeconds < 0) {
            start(*q.state, q.mode);
        } else {
            startFadeIn(*q.state, q.fadeSeconds, q.mode);
        }
        // The index stays as it is, since the next entry has moved into this place.
        m_queue.erase(m_queue.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

float Animation::sampleTime(const AnimationState& s) const {
    const float length = s.length();
    // Avoids fmod by 0 below; a clip without length is read at its start.
    if (length <= 0) return 0;
    const float t = s.time();
    switch (wrapOf(s)) {
    case WrapMode::Loop: {
        const float u = std::fmod(t, length);
        // fmod keeps the sign of the time, which a backwards clip makes negative: for length 2,
        // -0.5 becomes 1.5.
        return u < 0 ? u + length : u;
    }
    case WrapMode::PingPong: {
        float u = std::fmod(t, 2 * length);
        if (u < 0) u += 2 * length;
        // The second half of the double length runs back: for length 2, a time of 3 reads the clip
        // at 1.
        return u > length ? 2 * length - u : u;
    }
    default:
        return std::clamp(t, 0.0f, length);
    }
}

// Fills one channel index per curve of the clip. Indices are used and not pointers, because
// m_channels may move its contents when it grows.
void Animation::bind(AnimationState& s) {
    const auto curves = s.clip().curves();
    s.m_channels.resize(curves.size(), -1);
    s.m_bound = true;
    for (size_t i = 0; i < curves.size(); ++i) {
        int& index = s.m_channels[i];
        // A link whose target still lives is kept, so playing a bound clip again searches for
        // nothing.
        if (index >= 0 && m_channels[static_cast<size_t>(index)].target) continue;
        const ClipCurves& c = curves[i];
        Object* target = c.path.empty() ? &object() : object().find(c.path);
        if (!target) {
            // The negative index makes sample skip this curve while the others of the clip still
            // play.
            index = -1;
            s.m_bound = false; // tried again when it is next played
            continue;
        }
        const Ref<Object> ref(target);
        // Two states that animate the same value must meet in one channel; with one each, the
        // later write would simply replace the earlier.
        const auto found = std::find_if(m_channels.begin(), m_channels.end(), [&](const Channel& ch) {
            return ch.target == ref && ch.property == c.property && ch.material == c.material;
        });
        if (found != m_channels.end()) {
            index = static_cast<int>(found - m_channels.begin());
        } else {
            Channel ch;
            ch.target = ref;
            ch.property = c.property;
            ch.material = c.material;
            m_channels.push_back(std::move(ch));
            index = static_cast<int>(m_channels.size() - 1);
        }
    }
}

void Animation::sample() {
    // The working lists are members, so their memory is reused from step to step.
    std::vector<AnimationState*>& playing = m_scratchStates;
    playing.clear();
    // Only positive weights come through, which is what makes the division by layerWeight in
    // closeLayer valid.
    for (auto& s : m_states)
        if (s->enabled() && s->weight() > 0) playing.push_back(s.get());
    // With nothing to show, nothing is written and the objects keep their last pose.
    if (playing.empty()) return;
    // Higher layers must come first, as they take their share before the lower ones. The stable
    // sort keeps the order of m_states within a layer.
    std::stable_sort(playing.begin(), playing.end(), [](const AnimationState* a, const AnimationState* b) {
        return a->layer() > b->layer();
    });
    for (Channel& ch : m_channels)
        ch.reset();

    std::vector<int>& touched = m_scratchChannels;
    touched.clear();
    auto closeLayer = [&] {
        for (int index : touched) {
            Channel& ch = m_channels[static_cast<size_t>(index)];
            // Weights within a layer that add up to more than 1 are averaged: two states of weight
            // 1 give a layerWeight of 2, a share of 1 and a perWeight of 0.5. A sum below 1 leaves
            // the rest to lower layers.
            const float share = ch.remaining * std::min(1.0f, ch.layerWeight);
            const float perWeight = share / ch.layerWeight;
            ch.value += ch.layerValue * perWeight;
            ch.rotation = ch.rotation + ch.layerRotation * perWeight;
            ch.share += share;
            ch.remaining -= share;
            // Cleared for the next layer, which may use the same channel again.
            ch.layerValue = vec4{0};
            ch.layerRotation = quat{0, 0, 0, 0};
            ch.layerWeight = 0;
        }
        touched.clear();
    };

    for (size_t i = 0; i < playing.size(); ++i) {
        AnimationState& s = *playing[i];
        // The list is sorted by layer, so a change of layer means the one before is complete; the
        // call after the loop closes the last one.
        if (i > 0 && s.layer() != playing[i - 1]->layer()) closeLayer();
        const auto curves = s.clip().curves();
        // Catches a state that was enabled without passing through a play or blend call. Channels
        // added now start with the same values that reset gives.
        if (s.m_channels.size() != curves.size()) bind(s);
        const float t = sampleTime(s);
        const float w = s.weight();
        for (size_t c = 0; c < curves.size(); ++c) {
            const int index = s.m_channels[c];
            if (index < 0) continue;
            Channel& ch = m_channels[static_cast<size_t>(index)];
            // Weights here are above 0, so a channel enters the list once per layer.
            if (ch.layerWeight == 0) touched.push_back(index);
            const vec4 v = curves[c].evaluate(t);
            if (ch.property == ClipProperty::LocalRotation) {
                quat q = eulerToQuat(vec3(v));
                if (!ch.hasHemisphere) {
                    ch.hemisphere = q;
                    ch.hasHemisphere = true;
                } else if (glm::dot(q, ch.hemisphere) < 0) {
                    // q and -q are the same rotation, but adding them would cancel out; turning q
                    // over keeps the sums on one side.
                    q = -q;
                }
                ch.layerRotation = ch.layerRotation + q * w;
            } else {
                ch.layerValue += v * w;
            }
            ch.layerWeight += w;
        }
    }
    closeLayer();

    for (Channel& ch : m_channels) {
        // No playing state reached this channel, so the property keeps its present value.
        if (ch.share <= 0) continue;
        Object* target = ch.target.get();
        if (!target) continue;
        // Dividing by the share makes up for weights below 1: a lone state of weight 0.3 sums to
        // 0.3 times its value and still gives the full value. Weight matters only against other
        // states.
        const vec4 v = ch.value / ch.share;
        Transform& t = target->transform();
        switch (ch.property) {
        case ClipProperty::LocalPosition:
            t.setLocalPosition(vec3(v));
            break;
        case ClipProperty::LocalScale:
            t.setLocalScale(vec3(v));
            break;
        case ClipProperty::LocalRotation:
            // Normalising gives the same correction for rotations. A sum of almost no length has
            // no direction to normalise, so the old rotation stays.
            if (glm::dot(ch.rotation, ch.rotation) > 1e-12f) t.setLocalRotation(glm::normalize(ch.rotation));
            break;
        case ClipProperty::Active:
            // A blended on/off value counts as on from 0.5. The object is touched only on a
            // change, so setActive is not called each step.
            if (target->activeSelf() != (v.x >= 0.5f)) target->setActive(v.x >= 0.5f);
            break;
        case ClipProperty::MaterialFloat:
        case ClipProperty::MaterialColor:
            for (const auto& component : target->components()) {
                auto* sink = dynamic_cast<AnimatedProperty*>(component.get());
                if (!sink) continue;
                if (ch.property == ClipProperty::MaterialFloat) {
                    sink->setAnimatedFloat(ch.material, v.x);
                } else {
                    sink->setAnimatedColor(ch.material, v);
                }
                // Only the first component that accepts animated values receives this one.
                break;
            }
            break;
        }
    }
}

// ---- hooks --------------------------------------------------------------------------------------

void Animation::awake() {
    buildStates();
}

void Animation::onEnable() {
    Animations::current().add(*this);
    // With a state already enabled, switching the component back on does not start the default
    // clip over it.
    if (m_playAutomatically && m_clip && !isPlaying()) play();
}

void Animation::onDisable() {
    // The world or its animation service may already be gone when this component is disabled, so
    // both are checked before the removal.
    if (!World::exists()) return;
    if (Animations* system = World::current().system<Animations>()) system->remove(*this);
}

} // namespace engine
