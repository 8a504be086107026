/*
 * Runs the freeze as one restartable timer and tells the rest of the game through two signals and
 * the timer-sleep events. runPowerUp starts or restarts it; the timer, game over and leaving the
 * round all finish in endFreezeTime, where isEnabled lets only the first of them act.
 */
#include "round/powerups/PowerupFreeze.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/Constants.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "core/timing/Timer.h"
#include "engine/resources/Template.h"
#include "round/game/GameModule.h"
#include "round/powerups/UpgradeLevel.h"

namespace {
constexpr int AnnouncementPriority = Constants::EFFECT_PRIORITY_POWERUP;
}

void PowerupFreeze::InitPlane() {
    // A plane already made is kept; if the template failed to load, the next call tries again.
    if (freezePlane) return;
    if (const auto plane = engine::Template::load("PowerUps/FreezePlane"))
        freezePlane = engine::Ref<engine::Object>(plane->instantiate());
}

void PowerupFreeze::StartPowerUp() {
    if (instance) instance->runPowerUp();
}

void PowerupFreeze::awake() {
    instance = this;
    GameModule::gameEnded.remove(this, &PowerupFreeze::onGameEnded);
    GameModule::gameEnded.add(this, &PowerupFreeze::onGameEnded);
    // Leaving a round from the pause view ends a freeze as game over does, so its overlay and
    // the clock's sleep never leak into the next round.
    GameModule::exitGame.remove(this, &PowerupFreeze::onGameEnded);
    GameModule::exitGame.add(this, &PowerupFreeze::onGameEnded);
}

void PowerupFreeze::onDestroy() {
    if (instance == this) instance = nullptr;
    GameModule::gameEnded.remove(this, &PowerupFreeze::onGameEnded);
    GameModule::exitGame.remove(this, &PowerupFreeze::onGameEnded);
    // The timer's callback holds this component, so the timer must not outlive it.
    if (Timer* timer = bonustimeTimer.get()) timer->destroy();
}

void PowerupFreeze::runPowerUp() {
    // Level 2 gives 2 * 0.5 + 3 = 4 s; upgradeLevel caps the level at 6, so 6 s is the longest.
    const float length = durationForLevel(upgradeLevel(DataKeys::UPGRADE_FREEZE));
    Timer* timer = bonustimeTimer.get();
    if (!timer) {
        timer = Timer::create();
        bonustimeTimer = timer;
    } else {
        timer->resetClear();
    }
    Kelvane::dispatchEvent(FloatPEventObject{PEvent::TimerSleepStarted, length});
    timer->setTimer(
        length, [this] { endFreezeTime(); }, false);
    // Set before the signal, so that listeners asking isTimeFreezed already get true.
    isEnabled = true;
    FreezeTimeStarted.raise();
    Kelvane::dispatchEvent(EffectTextPEventObject{PEvent::EffectText, "FREEZE TIME", FontColor::Gold, 1,
                                                  FAlign::CENTER, FAlign::CENTER, EffectTextStyle::Default,
                                                  AnnouncementPriority});
}

void PowerupFreeze::endFreezeTime() {
    if (!isEnabled) return;
    isEnabled = false;
    if (Timer* timer = bonustimeTimer.get()) timer->destroy();
    // An empty reference makes the next runPowerUp create a new timer.
    bonustimeTimer = {};
    FreezeTimeEnded.raise();
    Kelvane::dispatchEvent(PEventObject{PEvent::TimerSleepEnded});
}
