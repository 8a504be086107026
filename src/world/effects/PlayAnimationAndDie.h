/// Plays one clip on an effect and destroys the effect when the clip is over; a paused round
/// holds the end back by the length of the pause.
#pragma once

#include "engine/scene/Component.h"

#include <string>

class PlayAnimationAndDie : public engine::Component {
public:
    /// The object whose clip player plays `m_animation`.
    engine::Ref<engine::Object> m_gameObject;
    /// The clip's name.
    std::string m_animation;

    void describe(engine::Fields& f) override;
    void start() override;
    void update() override;
    void OnPauseGame();
    void OnResumeGame();

    /// Game time at which the object goes.
    float timeToDie() const { return m_timeToDie; }

private:
    bool m_paused = false;
    float m_pausedTime = 0;
    float m_timeToDie = 0;
};
