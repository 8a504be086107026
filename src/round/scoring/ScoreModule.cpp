/*
 * Runs one round's score from reset to stored result, driven by game events. EnterGame zeroes the
 * score, StartCountdown has the text made, AddScore raises both, and PostGameOver saves and
 * reports. The text is also the gate for scoring, since addScore ignores points while there is
 * none. Texts and the menu display run as routines, and an event that starts one first stops those
 * still running, so they do not overlap.
 */
#include "round/scoring/ScoreModule.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/base/Screen.h"
#include "round/scoring/CurrentWeaponName.h"
#include "toolkit/facade2d/T2D.h"

#include <string>

namespace {

constexpr float ScoreTextSize = 0.75f;
constexpr float ScoreInset = 129; // 2D-layer units from the left edge
constexpr float ScoreDrop = 10;   // 2D-layer units from the top edge
constexpr float TextDelay = 1;    // after StartCountdown
constexpr float TextFadeSeconds = 0.25f;
constexpr float ResultFirstWait = 0.5f;
constexpr float ResultShowSeconds = 3;
constexpr int NewHighScoreFanfare = 5;

bool showsScore() {
    return Kelvane::gameMode() == GameMode::Normal || Kelvane::gameMode() == GameMode::PrinterJam;
}

} // namespace

engine::vec3 ScoreModule::SCORE_POSITION_INGAME{0};

// The origin is the middle of the screen. With a width of 1000, an inverse scale of 1 and an
// orthographic size of 500, the point is (-500 + 129, 500 - 10) = (-371, 490).
engine::vec3 ScoreModule::scorePositionInGame() {
    return SCORE_POSITION_INGAME = {-0.5f * static_cast<float>(engine::Screen::width()) *
                                            Kelvane::screenInverseScaleFactor() +
                                        ScoreInset,
                                    Kelvane::orthographicSize2D() - ScoreDrop, 0};
}

void ScoreModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::EnterMenu:
    case PEvent::CloseRewardLottery:
        stopRoutines();
        // A pending fanfare skips the result display once; the flag is cleared right after, so the
        // next menu entry shows it again.
        if (SaveManager::loadValueInt(DataKeys::ROUND_COUNT) > 0 && !prepareFanfare) startRoutine(resultIn());
        prepareFanfare = false;
        break;
    case PEvent::ExitMenu:
    case PEvent::OpenCoinGuyAdvert:
        stopRoutines();
        break;
    case PEvent::EnterGame:
        // Stays false unless GameOver arrives, which is how processResult tells a finished round
        // from one that was left.
        lastGameFinishedProperly = false;
        score = 0;
        break;
    case PEvent::ExitGame:
        stopRoutines();
        startRoutine(exitIngame());
        break;
    case PEvent::GameOver:
        lastGameFinishedProperly = true;
        break;
    case PEvent::StartCountdown:
        if (showsScore()) {
            stopRoutines();
            startRoutine(createGameScore());
        }
        break;
    case PEvent::AddScore:
        if (const auto* points = thisEvent.payload<ScorePEventObject>(); points && !points->tutorial)
            addScore(points->scoreCount);
        break;
    case PEvent::PrepareFanfare:
        prepareFanfare = true;
        break;
    case PEvent::ResultLoop:
        stopRoutines();
        if (const auto* loop = thisEvent.payload<MessagePEventObject>(); loop && loop->m_message == "Score")
            startRoutine(resultIn());
        break;
    case PEvent::PostGameOver:
        processResult();
        break;
    default:
        break;
    }
}

void ScoreModule::addScore(int64_t addition) {
    T2DString* text = gameScoreUIText.get();
    if (!text) return;
    const int64_t before = score;
    score += addition;
    // Only one count-up runs: a new score restarts it from where the old one was heading.
    text->stopRoutines();
    // Rolls from the old total, not from the number on screen: with 1000 scored and 500 added it
    // runs from 1000 to 1500, even if the text was still climbing to 1000.
    text->startRoutine(text->rollUpNumberCoroutine(before, score, RollStep, "", false, PEvent::None));
    scoreUpdated.raise();
}

void ScoreModule::processResult() {
    // Stored for an unfinished round too; only the NewScore report depends on GameOver having
    // come.
    SaveManager::saveValue(DataKeys::LAST_GAME_SCORE, score);
    if (lastGameFinishedProperly)
        Kelvane::dispatchEvent(PostGamePEventObject{PEvent::NewScore, score, CurrentWeaponName::get()});
    if (isHiscore()) {
        Kelvane::dispatchEvent(LongPEventObject{PEvent::NewHighScore, score});
        Kelvane::dispatchEvent(IntPEventObject{PEvent::FanfareParameter, NewHighScoreFanfare});
    }
}

// Tests and writes in one call, so a second call with the same score returns false. Equalling the
// stored best is not a new one.
bool ScoreModule::isHiscore() {
    if (score <= SaveManager::loadValueLong(DataKeys::HIGHSCORE)) return false;
    SaveManager::saveValue(DataKeys::HIGHSCORE, score);
    return true;
}

void ScoreModule::removeGameScore() {
    T2D::safeDestroy(gameScoreUIText);
}

engine::Routine ScoreModule::createGameScore() {
    co_await engine::seconds(TextDelay);
    // stopRoutines can cut exitIngame off before it removes the text, so an old one may still be
    // here.
    removeGameScore();
    gameScoreUIText = T2D::createString(std::to_string(score), scorePositionInGame(), ScoreTextSize,
                                        FAlign::LEFT, FAlign::TOP, FontColor::Silver);
    if (T2DString* text = gameScoreUIText.get()) text->bounceOnceFast(0);
}

engine::Routine ScoreModule::exitIngame() {
    if (!gameScoreUIText) co_return;
    gameScoreUIText->fadeOut(0);
    co_await engine::seconds(TextFadeSeconds);
    removeGameScore();
}

engine::Routine ScoreModule::resultIn() {
    co_await engine::seconds(ResultFirstWait);
    // Checked again because the ResultLoop event starts this routine without looking at the round
    // count.
    if (SaveManager::loadValueInt(DataKeys::ROUND_COUNT) <= 0 || Kelvane::gameMode() == GameMode::Car) {
        stopRoutines();
        co_return;
    }
    co_await engine::seconds(ResultShowSeconds);
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::ResultLoop, "Coins"});
}
