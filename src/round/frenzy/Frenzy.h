/// The frenzy: the disco pickup sets Rufus spinning through the room for 8 s (0.5 s more per
/// disco upgrade level), with the score multiplier 5 higher. A time freeze holds its clock;
/// game over and leaving the round end it.
///
/// The build-up towards a frenzy (`AddFrenzyBuildUp`) is kept and reported, but broken props do
/// not feed it: only the disco pickup starts a frenzy.
#pragma once

#include "core/persistence/Constants.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class BaseProp;
class Timer;

class Frenzy : public engine::Component {
public:
    static constexpr float BASE_DURATION = Constants::FRENZY_DURATION; // seconds
    // seconds per "PowDisco" level, the same for every timed upgrade
    static constexpr float EXTRA_DURATION_PER_LEVEL = Constants::UPGRADE_EXTRA_DURATION_PER_LEVEL;
    static constexpr int frenzyMaxAdditionPerFrenzyNumber = 2000;

    /// The build-up fraction after every change.
    static inline engine::Signal<float> FrenzyBuildupChanged;
    static inline engine::Signal<> FrenzyStarted;
    /// When its time ran out, and at every game over and exit.
    static inline engine::Signal<> FrenzyEnded;
    /// The number of the next frenzy of the round.
    static inline int frenzyNumber = 1;
    static inline Frenzy* m_instance = nullptr;

    static bool isInFrenzy() { return m_instance && m_instance->inFrenzy; }
    /// Starts a frenzy now, ending a running one first; an error line without the component.
    static void ForceFrenzyEnter();
    static int getCurrentFrenzyCount() { return frenzyNumber; }
    static float durationForLevel(int _level) {
        return static_cast<float>(_level) * EXTRA_DURATION_PER_LEVEL + BASE_DURATION;
    }

    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override { f.operation<&Frenzy::OnPrepareScene>("OnPrepareScene"); }

    void AddFrenzyBuildUp(int _addition);
    void ResetBuildUp();
    void StartFrenzy();
    void EndFrenzy();
    /// A new first room: counts start again; a running frenzy goes on.
    void OnPrepareScene();
    /// Adds the broken prop's maximum health when it may feed the build-up (not subscribed).
    void OnPropDestroyed(BaseProp* _prop);

    int maxValue() const { return frenzyMaxValue; }
    int currentValue() const { return frenzyCurrentValue; }
    /// The build-up as a fraction of the maximum; 0 while the maximum is 0.
    float buildUpFraction() const;

private:
    void notifyBuildUp();
    void pauseTimer();
    void resumeTimer();
    void onGameEnd() { EndFrenzy(); }
    void OnFrenzyStarted();
    void OnFrenzyEnded();

    int frenzyMaxValue = 0;
    int frenzyCurrentValue = 0;
    bool inFrenzy = false;
    engine::Ref<Timer> frenzyTimer;
};
