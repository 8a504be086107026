/*
 * Keeps double speed running on one timer and announces its start and end; the speed change itself
 * is left to the listeners. A pickup during a run only restarts the timer, while the freeze
 * signals pause and resume it. The timer, game over and leaving the round all end in
 * endBonusSpeed, which acts only while isEnabled is set.
 */
#include "round/powerups/PowerupSpeed.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/Constants.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "core/timing/Timer.h"
#include "round/game/GameModule.h"
#include "round/powerups/PowerupFreeze.h"
#include "round/powerups/UpgradeLevel.h"

namespace {
constexpr int AnnouncementPriority = Constants::EFFECT_PRIORITY_POWERUP;
}

void PowerupSpeed::StartPowerUp() {
    if (instance) instance->runPowerUp();
}

void PowerupSpeed::awake() {
    instance = this;
    GameModule::gameEnded.remove(this, &PowerupSpeed::onGameEnded);
    GameModule::gameEnded.add(this, &PowerupSpeed::onGameEnded);
    GameModule::exitGame.remove(this, &PowerupSpeed::onGameEnded);
    GameModule::exitGame.add(this, &PowerupSpeed::onGameEnded);
    // The freeze signals are static and outlast this component, so onDestroy has to take these
    // handlers off again.
    PowerupFreeze::FreezeTimeStarted.remove(this, &PowerupSpeed::onTimeStop);
    PowerupFreeze::FreezeTimeStarted.add(this, &PowerupSpeed::onTimeStop);
    PowerupFreeze::FreezeTimeEnded.remove(this, &PowerupSpeed::onTimeResume);
    PowerupFreeze::FreezeTimeEnded.add(this, &PowerupSpeed::onTimeResume);
}

void PowerupSpeed::onDestroy() {
    if (instance == this) instance = nullptr;
    GameModule::gameEnded.remove(this, &PowerupSpeed::onGameEnded);
    GameModule::exitGame.remove(this, &PowerupSpeed::onGameEnded);
    PowerupFreeze::FreezeTimeStarted.remove(this, &PowerupSpeed::onTimeStop);
    PowerupFreeze::FreezeTimeEnded.remove(this, &PowerupSpeed::onTimeResume);
    if (Timer* timer = bonusSpeedTimer.get()) timer->destroy();
}

void PowerupSpeed::runPowerUp() {
    // Level 2 lasts 2 * 0.5 + 5 = 6 s, and the capped level 6 lasts 8 s.
    const int level = upgradeLevel(DataKeys::UPGRADE_SPEED);
    isEnabled = true;
    Kelvane::dispatchEvent(EffectTextPEventObject{PEvent::EffectText, "DOUBLE SPEED", FontColor::Gold, 1,
                                                  FAlign::CENTER, FAlign::CENTER, EffectTextStyle::Default,
                                                  AnnouncementPriority});
    Timer* timer = bonusSpeedTimer.get();
    if (!timer) {
        // Raised only when no timer exists, that is for a new run. A second pickup shows the text
        // again but sends no second start, so starts and ends stay paired for listeners.
        BonusSpeedStarted.raise();
        Kelvane::dispatchEvent(PEventObject{PEvent::DoubleSpeedStarted});
        timer = Timer::create();
        bonusSpeedTimer = timer;
    } else {
        timer->resetClear();
    }
    timer->setTimer(
        durationForLevel(level), [this] { endBonusSpeed(); }, false);
}

void PowerupSpeed::endBonusSpeed() {
    if (!isEnabled) return;
    // Cleared before the signal, so a listener that calls back into endBonusSpeed returns at once
    // and timeLeft already gives 0.
    isEnabled = false;
    BonusSpeedEnded.raise();
    Kelvane::dispatchEvent(PEventObject{PEvent::DoubleSpeedEnded});
    if (Timer* timer = bonusSpeedTimer.get()) timer->destroy();
    bonusSpeedTimer = {};
}

float PowerupSpeed::timeLeft() const {
    const Timer* timer = bonusSpeedTimer.get();
    return isEnabled && timer ? timer->timeLeft() : 0;
}

void PowerupSpeed::onTimeStop() {
    // Without a running double speed there is nothing to hold, and a freeze passes without effect.
    if (Timer* timer = bonusSpeedTimer.get(); isEnabled && timer) timer->pause();
}

void PowerupSpeed::onTimeResume() {
    if (Timer* timer = bonusSpeedTimer.get(); isEnabled && timer) timer->resume();
}
