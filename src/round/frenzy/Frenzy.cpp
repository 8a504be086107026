/*
 * Fills a meter from destroyed props and runs a timed frenzy when it is full. StartFrenzy and
 * EndFrenzy raise signals that this component also listens to, turning them into controller
 * events. The end of a frenzy empties the meter and raises the amount needed for the next.
 * Freezing time pauses the countdown, and OnPrepareScene sets the meter back to its first size.
 */
#include "round/frenzy/Frenzy.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "core/timing/Timer.h"
#include "engine/base/Log.h"
#include "round/game/GameModule.h"
#include "round/powerups/PowerupFreeze.h"
#include "round/powerups/UpgradeLevel.h"
#include "world/health/PropHealth.h"
#include "world/props/BaseProp.h"

#include <algorithm>

void Frenzy::ForceFrenzyEnter() {
    if (!m_instance) {
        engine::log::error("FRENZY COMPONENT NOT ADDED");
        return;
    }
    // A running frenzy must end first, because the build-up starts none while inFrenzy is set.
    // EndFrenzy also changes the maximum, so the line below reads the new value and fills the
    // meter in one step.
    if (m_instance->inFrenzy) m_instance->EndFrenzy();
    m_instance->AddFrenzyBuildUp(m_instance->frenzyMaxValue);
}

void Frenzy::awake() {
    // Each handler is removed before it is added, so a repeated awake leaves one subscription
    // apiece.
    PowerupFreeze::FreezeTimeStarted.remove(this, &Frenzy::pauseTimer);
    PowerupFreeze::FreezeTimeStarted.add(this, &Frenzy::pauseTimer);
    PowerupFreeze::FreezeTimeEnded.remove(this, &Frenzy::resumeTimer);
    PowerupFreeze::FreezeTimeEnded.add(this, &Frenzy::resumeTimer);
    GameModule::gameEnded.remove(this, &Frenzy::onGameEnd);
    GameModule::gameEnded.add(this, &Frenzy::onGameEnd);
    GameModule::exitGame.remove(this, &Frenzy::onGameEnd);
    GameModule::exitGame.add(this, &Frenzy::onGameEnd);
    FrenzyStarted.remove(this, &Frenzy::OnFrenzyStarted);
    FrenzyStarted.add(this, &Frenzy::OnFrenzyStarted);
    FrenzyEnded.remove(this, &Frenzy::OnFrenzyEnded);
    FrenzyEnded.add(this, &Frenzy::OnFrenzyEnded);
    m_instance = this;
    frenzyTimer = object().addComponent<Timer>();
}

void Frenzy::onDestroy() {
    // Clears the entry only if it is still this one, so a newer instance stays registered.
    if (m_instance == this) m_instance = nullptr;
    PowerupFreeze::FreezeTimeStarted.remove(this, &Frenzy::pauseTimer);
    PowerupFreeze::FreezeTimeEnded.remove(this, &Frenzy::resumeTimer);
    GameModule::gameEnded.remove(this, &Frenzy::onGameEnd);
    GameModule::exitGame.remove(this, &Frenzy::onGameEnd);
    FrenzyStarted.remove(this, &Frenzy::OnFrenzyStarted);
    FrenzyEnded.remove(this, &Frenzy::OnFrenzyEnded);
}

void Frenzy::AddFrenzyBuildUp(int _addition) {
    frenzyCurrentValue += _addition;
    // With a maximum of 100, a value of 90 and an addition of 20, the sum of 110 is cut to 100
    // before the frenzy starts, so its listeners see a full meter. During a frenzy the value still
    // grows up to the maximum but starts nothing.
    if (!inFrenzy && frenzyCurrentValue >= frenzyMaxValue) {
        frenzyCurrentValue = frenzyMaxValue;
        StartFrenzy();
    }
    frenzyCurrentValue = std::min(frenzyCurrentValue, frenzyMaxValue);
    notifyBuildUp();
}

void Frenzy::ResetBuildUp() {
    frenzyCurrentValue = 0;
    notifyBuildUp();
}

float Frenzy::buildUpFraction() const {
    // Before the first new room the maximum is 0; a fraction of nothing is nothing, not NaN.
    if (frenzyMaxValue <= 0) return 0;
    return static_cast<float>(frenzyCurrentValue) / static_cast<float>(frenzyMaxValue);
}

void Frenzy::notifyBuildUp() {
    const float fraction = buildUpFraction();
    FrenzyBuildupChanged.raise(fraction);
    Kelvane::dispatchEvent(FloatPEventObject{PEvent::SetFrenzyBuildup, fraction});
}

void Frenzy::StartFrenzy() {
    const int level = upgradeLevel(DataKeys::UPGRADE_DISCO);
    frenzyNumber += 1;
    FrenzyStarted.raise(); // every listener runs while `inFrenzy` is still false
    inFrenzy = true;
    if (Timer* timer = frenzyTimer.get()) {
        timer->resetClear();
        timer->setTimer(
            durationForLevel(level), [this] { EndFrenzy(); }, false);
    }
}

void Frenzy::EndFrenzy() {
    frenzyCurrentValue = 0;
    inFrenzy = false;
    FrenzyEnded.raise();
    // Cleared because a frenzy can also end early, through ForceFrenzyEnter, with its countdown
    // still running.
    if (Timer* timer = frenzyTimer.get()) timer->resetClear();
    // StartFrenzy has already raised the number, so with a step of 50 the first frenzy needs 50,
    // the second 100 and the third 150.
    frenzyMaxValue = frenzyMaxAdditionPerFrenzyNumber * frenzyNumber;
    notifyBuildUp();
}

void Frenzy::OnPrepareScene() {
    frenzyNumber = 1;
    frenzyMaxValue = frenzyMaxAdditionPerFrenzyNumber;
    frenzyCurrentValue = 0;
    notifyBuildUp();
}

void Frenzy::OnPropDestroyed(BaseProp* _prop) {
    if (!_prop) return;
    // The prop's maximum health is the amount added, so one with 30 fills 30 however many hits it
    // took. Props without health, or marked as not affecting the meter, add nothing.
    if (auto* health = _prop->getComponent<PropHealth>(); health && health->affectBuildUp())
        AddFrenzyBuildUp(health->getMaxHealth());
}

void Frenzy::pauseTimer() {
    // Outside a frenzy no countdown runs, so a freeze then leaves the timer alone.
    if (Timer* timer = frenzyTimer.get(); inFrenzy && timer) timer->pause();
}

void Frenzy::resumeTimer() {
    if (Timer* timer = frenzyTimer.get(); inFrenzy && timer) timer->resume();
}

void Frenzy::OnFrenzyStarted() {
    Kelvane::dispatchEvent(PEventObject{PEvent::EnterFrenzy});
}

void Frenzy::OnFrenzyEnded() {
    Kelvane::dispatchEvent(PEventObject{PEvent::ExitFrenzy});
}
