/// One clip inside an `Animation` player: where it is in time, how fast it runs, how much it
/// counts in the blend. The player owns its states; a pointer to one stays good while the player
/// has that clip.
#pragma once

#include "engine/animation/AnimationClip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

    const std::string& name() const { return m_name; }
    const AnimationClip& clip() const { return *m_clip; }
    const std::shared_ptr<AnimationClip>& clipResource() const { return m_clip; }
    /// Seconds.
    float length() const { return m_clip->length(); }

    /// Seconds since the start. It keeps growing through loops; a stopped state is back at 0.
    float time() const { return m_time; }
    void setTime(float seconds) { m_time = seconds; }
    /// `time` in lengths of the clip: 1 at the end of the first pass.
    float normalizedTime() const { return length() > 0 ? m_time / length() : 0; }
    void setNormalizedTime(float lengths) { m_time = lengths * length(); }

    /// 1 is the clip's own pace; a negative speed plays it backwards (start it at its end).
    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }

    /// Its share of the blend in its layer, 0..1. A fade moves it over time.
    float weight() const { return m_weight; }
    void setWeight(float weight);

    /// Its own wrap mode; `Default` takes the clip's, and then the player's.
    WrapMode wrapMode() const { return m_wrapMode; }
    void setWrapMode(WrapMode mode) { m_wrapMode = mode; }

    /// Higher layers take their weight first; lower ones get what is left.
    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }

    /// Whether it plays (and is sampled). Turning it on does not touch the other states.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

private:
    friend class Animation;

    void startFade(float target, float seconds, bool stopWhenFaded);
    void stop();

    std::string m_name;
    std::shared_ptr<AnimationClip> m_clip;
    float m_time = 0;
    float m_speed = 1;
    float m_weight = 0;
    WrapMode m_wrapMode = WrapMode::Default;
    int m_layer = 0;
    bool m_enabled = false;
    bool m_justStarted = false; // not advanced in its first step, so it shows its start pose first
    bool m_finishing = false;   // a once-clip that reached its end in this step

    struct Fade {
        float from = 0;
        float to = 0;
        float elapsed = 0;
        float seconds = 0;
        bool stopWhenFaded = false;
    };
    std::optional<Fade> m_fade;

    std::vector<int> m_channels; // per curve of the clip: the player's channel, -1 while unresolved
    bool m_bound = false;
};

} // namespace engine
