#include "progression/leaderboards/LeaderboardsModule.h"

#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "ui/menu/MainMenuView.h"

#include <string>

namespace {

void setLabel(const std::string& text) {
    if (MainMenuView* view = MainMenuView::instance()) view->setPersonalBest(text);
}

} // namespace

std::string LeaderboardsModule::buildHiScoreString() {
    return std::to_string(SaveManager::loadValueLong(DataKeys::HIGHSCORE));
}

void LeaderboardsModule::start() {
    lastShownHighScore = buildHiScoreString();
    setLabel(lastShownHighScore);
}

void LeaderboardsModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::EnterMenu:
    case PEvent::CloseRewardLottery:
        // The first launch has no best worth showing yet.
        if (SaveManager::loadValueInt(DataKeys::ROUND_COUNT) >= 1)
            if (MainMenuView* view = MainMenuView::instance()) view->showPersonalBest();
        break;
    case PEvent::ExitMenu:
    case PEvent::OpenCoinGuyAdvert:
        hiscore = false;
        setLabel(lastShownHighScore);
        stopRoutines();
        break;
    case PEvent::EnterGame:
        lastShownHighScore = buildHiScoreString();
        break;
    case PEvent::NewHighScore:
        hiscore = true;
        break;
    case PEvent::Fanfare:
        if (hiscore) {
            lastShownHighScore = buildHiScoreString();
            setLabel(lastShownHighScore);
            if (MainMenuView* view = MainMenuView::instance()) view->slamInPersonalBest();
            hiscore = false;
        }
        break;
    // `LeaderboardsButtonPress` shows nothing: the game has no online board to open.
    case PEvent::ResetScores:
        // Kept as the shown best too, or leaving the menu would bring the old one back.
        lastShownHighScore = buildHiScoreString();
        setLabel(lastShownHighScore);
        break;
    default:
        break;
    }
}
