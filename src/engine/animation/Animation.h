/// The clip player of an object: named clips that play, cross-fade, queue and blend, sampled onto
/// the object and its children once a frame after the routines.
///
/// ```cpp
/// animation->state("Idle")->setWrapMode(WrapMode::Loop);
/// animation->play("ButtonRelease");                  // replaces what plays in its layer
/// animation->playQueued("ButtonIdle");               // starts once the others have completed
/// animation->crossFade("WalkForward", 0.2f);         // fades the others out meanwhile
/// ```
/// `play` starts a state at its current time: 0, unless it was set (a stopped or finished state is
/// back at 0; to play backwards, set the time to the length and the speed below 0). A state that
/// is already playing keeps its time; `rewind` sends it back.
#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Which states `play` and `crossFade` stop or fade out.
enum class PlayMode { StopSameLayer, StopAll };
/// When a queued clip starts: once the states of its layer have completed, or at once.
enum class QueueMode { CompleteOthers, PlayNow };

class Animation : public Component {
public:
    static constexpr float DefaultFadeSeconds = 0.3f;

    Animation();
    ~Animation() override;

    // ---- clips ------------------------------------------------------------------------------------
    /// The clip that `play()` and `playAutomatically` use.
    const std::shared_ptr<AnimationClip>& clip() const { return m_clip; }
    void setClip(std::shared_ptr<AnimationClip> clip);
    /// Adds a clip under `name` (its own name when empty); another clip of that name is replaced,
    /// the same clip again changes nothing.
    void addClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
    void removeClip(std::string_view name);
    size_t clipCount() const;
    /// The state of a clip by name; nullptr when there is none.
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;
    AnimationState* operator[](std::string_view name) { return state(name); }
    /// Every state, in the order the clips were added.
    std::vector<AnimationState*> states();

    /// Used for states whose own and whose clip's wrap mode are `Default`; `Once` when this is too.
    WrapMode wrapMode() const { return m_wrapMode; }
    void setWrapMode(WrapMode mode) { m_wrapMode = mode; }
    bool playAutomatically() const { return m_playAutomatically; }
    void setPlayAutomatically(bool on) { m_playAutomatically = on; }

    // ---- playing ----------------------------------------------------------------------------------
    /// Plays the default clip, or the named one, at full weight. False when there is no such clip.
    bool play(PlayMode mode = PlayMode::StopSameLayer);
    bool play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    /// Fades the named clip in and the others of its layer (or all) out over `fadeSeconds`; those
    /// that reach weight 0 stop. The weights of a layer keep summing to 1 throughout.
    bool crossFade(std::string_view name, float fadeSeconds = DefaultFadeSeconds,
                   PlayMode mode = PlayMode::StopSameLayer);
    /// Fades one clip's weight towards `targetWeight`, leaving the others alone.
    bool blend(std::string_view name, float targetWeight = 1, float fadeSeconds = DefaultFadeSeconds);
    /// Plays the clip once the other states of its layer have completed (a looping one never does).
    /// Queued requests start one after another, in order; a clip queued again moves to the back.
    bool playQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                    PlayMode mode = PlayMode::StopSameLayer);
    /// The same with a cross-fade of `fadeSeconds` when its turn comes.
    bool crossFadeQueued(std::string_view name, float fadeSeconds = DefaultFadeSeconds,
                         QueueMode queue = QueueMode::CompleteOthers,
                         PlayMode mode = PlayMode::StopSameLayer);
    /// Stops every state (and forgets queued requests), or one; the pose stays as it was.
    void stop();
    void stop(std::string_view name);
    /// Back to the start: time 0 (the end, for a negative speed).
    void rewind();
    void rewind(std::string_view name);
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    /// Advances every playing state by `seconds` and writes the blended pose; the frame does this
    /// with the scaled frame time.
    void advance(float seconds);
    /// Writes the pose of the playing states as they are, without advancing.
    void sample();

    void describe(Fields& f) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Channel;
    struct Queued {
        AnimationState* state;
        float fadeSeconds; // below 0: a plain play
        PlayMode mode;
    };

    void buildStates();
    AnimationState* addState(std::shared_ptr<AnimationClip> clip, std::string name);
    WrapMode wrapOf(const AnimationState& state) const;
    void start(AnimationState& state, PlayMode mode);
    void startFadeIn(AnimationState& state, float fadeSeconds, PlayMode mode);
    bool others(const AnimationState& state, PlayMode mode, const AnimationState& other) const;
    void bind(AnimationState& state);
    void startQueued();
    /// The clip time that `state` shows now, after its wrap mode.
    float sampleTime(const AnimationState& state) const;

    // Content fields.
    std::shared_ptr<AnimationClip> m_clip;
    std::vector<std::shared_ptr<AnimationClip>> m_clips;
    bool m_playAutomatically = true;
    WrapMode m_wrapMode = WrapMode::Default;

    std::vector<std::unique_ptr<AnimationState>> m_states;
    bool m_statesBuilt = false;
    std::vector<Queued> m_queue;
    std::vector<Channel> m_channels;
    // Kept between frames so that sampling allocates nothing.
    std::vector<AnimationState*> m_scratchStates;
    std::vector<int> m_scratchChannels;
};

} // namespace engine
