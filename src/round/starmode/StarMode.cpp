/*
 * Runs the star power-up on a single timer and tells listeners when the size bonus starts and
 * ends. The timer reference marks a running bonus: runPowerUp creates the timer and raises the
 * start signals, or only rewinds an existing one. The timer, the end of the game and leaving the
 * round all finish in endBonusSize.
 */
#include "round/starmode/StarMode.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/Constants.h"
#include "core/timing/Timer.h"
#include "round/game/GameModule.h"
#include "round/powerups/PowerupFreeze.h"
#include "toolkit/facade3d/T3D.h"

namespace {
constexpr int AnnouncementPriority = Constants::EFFECT_PRIORITY_POWERUP;
}

void StarMode::StartPowerUp() {
    if (instance) instance->runPowerUp();
}

void StarMode::awake() {
    instance = this;
    // Each remove before its add keeps a repeated awake from subscribing a handler twice.
    GameModule::gameEnded.remove(this, &StarMode::onGameEnded);
    GameModule::gameEnded.add(this, &StarMode::onGameEnded);
    GameModule::exitGame.remove(this, &StarMode::onGameEnded);
    GameModule::exitGame.add(this, &StarMode::onGameEnded);
    PowerupFreeze::FreezeTimeStarted.remove(this, &StarMode::onTimeStop);
    PowerupFreeze::FreezeTimeStarted.add(this, &StarMode::onTimeStop);
    PowerupFreeze::FreezeTimeEnded.remove(this, &StarMode::onTimeResume);
    PowerupFreeze::FreezeTimeEnded.add(this, &StarMode::onTimeResume);
}

void StarMode::onDestroy() {
    if (instance == this) instance = nullptr;
    GameModule::gameEnded.remove(this, &StarMode::onGameEnded);
    GameModule::exitGame.remove(this, &StarMode::onGameEnded);
    PowerupFreeze::FreezeTimeStarted.remove(this, &StarMode::onTimeStop);
    PowerupFreeze::FreezeTimeEnded.remove(this, &StarMode::onTimeResume);
    // The timer's callback captures this, so the timer must not outlive the component.
    if (Timer* timer = bonusSpeedTimer.get()) timer->destroy();
    isEnabled = false;
}

void StarMode::runPowerUp() {
    T3D::instantiate("StarRain");
    // Set before the start signals, so listeners already see star mode as running.
    isEnabled = true;
    Kelvane::dispatchEvent(EffectTextPEventObject{PEvent::EffectText, "STAR MODE", FontColor::Gold, 1,
                                                  FAlign::CENTER, FAlign::CENTER, EffectTextStyle::Default,
                                                  AnnouncementPriority});
    Timer* timer = bonusSpeedTimer.get();
    if (!timer) {
        BonusSizeStarted.raise();
        Kelvane::dispatchEvent(PEventObject{PEvent::DoubleSizeStarted});
        timer = Timer::create();
        bonusSpeedTimer = timer;
    } else {
        // A star caught after 4 seconds sets the clock back to 10, for 14 in all, and listeners
        // hear no second start.
        timer->resetClear();
    }
    timer->setTimer(
        BASE_DURATION, [this] { endBonusSize(); }, false);
}

void StarMode::endBonusSize() {
    // Game end and round exit can both arrive for one star mode; the flag lets only the first
    // raise the end signals.
    if (!isEnabled) return;
    isEnabled = false;
    BonusSizeEnded.raise();
    if (Timer* timer = bonusSpeedTimer.get()) timer->destroy();
    // Emptied so that the next runPowerUp takes the first-start branch and raises its signals
    // again.
    bonusSpeedTimer = {};
    Kelvane::dispatchEvent(PEventObject{PEvent::DoubleSizeEnded});
}

float StarMode::timeLeft() const {
    const Timer* timer = bonusSpeedTimer.get();
    return isEnabled && timer ? timer->timeLeft() : 0;
}

void StarMode::onTimeStop() {
    if (Timer* timer = bonusSpeedTimer.get(); isEnabled && timer) timer->pause();
}

void StarMode::onTimeResume() {
    if (Timer* timer = bonusSpeedTimer.get(); isEnabled && timer) timer->resume();
}

void StarMode::onGameEnded() {
    endBonusSize();
}
