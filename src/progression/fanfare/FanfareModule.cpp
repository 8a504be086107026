/*
 * Runs the celebration as a chain of bus events in which each finished count starts the next step.
 * PrepareFanfare arms it, entering the menu starts the coin count, the end of that starts the
 * score count, and the end of that fires Fanfare, which this module also receives itself to show
 * the effect. ExitMenu resets it for the next round.
 */
#include "progression/fanfare/FanfareModule.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/SaveManager.h"
#include "toolkit/facade3d/T3D.h"
#include "ui/results/ResultDoubleLabel.h"

#include <algorithm>

void FanfareModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::PrepareFanfare:
        prepareFanfare = true;
        ResultDoubleLabel::displayMode = ResultLabelOption::CoinsThenScoreSlamBothRollScore;
        break;
    case PEvent::FanfareParameter:
        // Reports may come in any order: 3, then 5, then 0 leaves 5.
        if (const auto* level = thisEvent.payload<IntPEventObject>())
            fanfareParameter = std::max(fanfareParameter, static_cast<int>(level->m_int));
        break;
    case PEvent::EnterMenu:
        if (prepareFanfare) {
            // With a stored round count below 1 the chain skips the coins and begins at the score.
            const PEvent count = SaveManager::loadValueInt("RoundCount") < 1 ? PEvent::StartUpdatingScores
                                                                             : PEvent::StartUpdatingCoins;
            dispatchDelayedEvent(CountStartDelay, PEventObject{count});
        }
        // Disarmed here, so entering the menu again without a new PrepareFanfare starts no count.
        prepareFanfare = false;
        break;
    case PEvent::StopUpdatingScores:
        // The level is fixed at this moment; a report during the delay no longer changes the
        // event.
        dispatchDelayedEvent(FanfareDelay, IntPEventObject{PEvent::Fanfare, fanfareParameter});
        break;
    case PEvent::StopUpdatingCoins:
        if (Kelvane::gameMode() == GameMode::Car)
            Kelvane::dispatchEvent(PEventObject{PEvent::StartUpdatingScores});
        else
            dispatchDelayedEvent(ScoreAfterCoinsDelay, PEventObject{PEvent::StartUpdatingScores});
        break;
    case PEvent::Fanfare:
        if (const auto* level = thisEvent.payload<IntPEventObject>()) {
            if (level->m_int == HighScoreLevel)
                postiteffectobject = T3D::instantiate("PostIt");
            else if (level->m_int == CoinsLevel)
                postiteffectobject = T3D::instantiate("CoinRain");
        }
        break;
    case PEvent::ExitMenu:
        if (postiteffectobject) engine::destroy(postiteffectobject.get());
        postiteffectobject = {};
        stopRoutines();
        // Without this reset the maximum above would carry this round's level into the next.
        fanfareParameter = 0;
        break;
    default:
        break;
    }
}
