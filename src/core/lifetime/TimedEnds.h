/// Components that end their object after a time of scaled game time, some of them holding
/// still while the round is paused. The scene data places them; no code creates them.
#pragma once

#include "engine/scene/Component.h"

/// Destroys its object `destroyTime` seconds after its first frame.
class DestroyParticleSystemAfterTime : public engine::Component {
public:
    float destroyTime = 1.01f; // seconds

    void describe(engine::Fields& f) override { f.add("destroyTime", destroyTime); }
    void start() override;

private:
    engine::Routine wait(float time);
};

/// Destroys its object in the first frame that is strictly past `m_aliveTime` seconds after its
/// first frame.
class DieAfter : public engine::Component {
public:
    float m_aliveTime = 0.3f; // seconds

    void describe(engine::Fields& f) override { f.add("m_aliveTime", m_aliveTime); }
    void start() override;
    void update() override;

private:
    float m_dieTime = 0; // game time of death, seconds
};

/// A deadline that moves on with the frames while the round is paused ("OnPauseGame" until
/// "OnResumeGame"), so it counts only playing time. Reached at the deadline itself.
class PausableCountdown : public engine::Component {
public:
    bool paused() const { return m_paused; }
    void OnPauseGame() { m_paused = true; }
    void OnResumeGame() { m_paused = false; }

protected:
    void describeOperations(engine::Fields& f);
    void restart(float seconds);
    /// One frame of the countdown; true once the deadline is reached.
    bool reached();
    float deadline() const { return m_deadline; }

private:
    bool m_paused = false;
    float m_deadline = 0; // game time, seconds
};

/// Destroys its object `dieDelay` seconds of playing time after its creation.
class DieWithDelayComponent : public PausableCountdown {
public:
    float dieDelay = 2; // seconds

    void describe(engine::Fields& f) override {
        f.add("dieDelay", dieDelay);
        describeOperations(f);
    }
    void awake() override { restart(dieDelay); }
    void update() override;
    float timeToDie() const { return deadline(); }
};

/// Switches its object off `disableDelay` seconds of playing time after each time it is enabled
/// (the default is about one frame).
class DisableWithDelayComponent : public PausableCountdown {
public:
    float disableDelay = 0.02f; // seconds

    void describe(engine::Fields& f) override {
        f.add("disableDelay", disableDelay);
        describeOperations(f);
    }
    void onEnable() override { restart(disableDelay); }
    void update() override;
    float timeToDisable() const { return deadline(); }
};

/// Destroys its object `destroyTime` seconds after its first frame.
class DestroyThisTimed : public engine::Component {
public:
    float destroyTime = 5; // seconds

    void describe(engine::Fields& f) override { f.add("destroyTime", destroyTime); }
    void start() override;
};
