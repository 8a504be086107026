/*
 * Runs a round's clock from events and a per-frame tick. EnterGame loads the length and holds the
 * clock, StartCountdown runs the announcements, and these end by dispatching StartGame, whose
 * handler releases it. In timed modes update() then subtracts frame time, redraws the text when
 * the rounded-up second drops and dispatches GameOver at zero, whose handler starts the closing
 * routine. paused and sleep are separate holds, and both must be false for time to pass.
 */
#include "round/clock/TimerModule.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "core/timing/ConstantTime.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/resources/Resources.h"
#include "round/powerups/UpgradeLevel.h"
#include "toolkit/facade2d/T2D.h"
#include "ui/text/NotificationTextParser.h"

#include <cmath>

namespace {

constexpr int TickAtSeconds = 10; // the one early tick: ten seconds left
constexpr float TimeTextSize = 0.8f;
// 2D-layer units from the right edge to the text's centre: 45 more than a bare screen needs, so
// the clock stands clear of the pause and mute buttons on small and wide screens alike.
constexpr float TimeTextInset = 205;
constexpr float TimeTextDrop = 10; // 2D-layer units from the top edge
constexpr float AnnouncementSeconds = 1;
constexpr float TextFadeSeconds = 0.25f;
constexpr float TutorialLessonDelay = 3;
constexpr float TimeTextDelay = 2; // after StartCountdown, while the countdown runs

// Rounding up keeps a started second on the clock: 4.2 s counts as 5, and 0 comes when the time is
// used up.
int ceilToInt(float seconds) {
    return static_cast<int>(std::ceil(seconds));
}

const char* firstCountdownText() {
    return Kelvane::gameMode() == GameMode::PrinterJam ? "DESTROY PRINTERS" : "KRAAKEL";
}
// PrinterJam has no case here, so it announces DESTROY PRINTERS and then MAKE HIGHSCORE, the
// default it shares with Normal.
const char* secondCountdownText() {
    switch (Kelvane::gameMode()) {
    case GameMode::Endless:
        return "NO TIME LIMIT";
    case GameMode::Pointless:
        return " JUST RELAX";
    default:
        return "MAKE HIGHSCORE";
    }
}

} // namespace

// The boost adds its seconds once, whatever positive value is stored, while upgrade levels add up:
// with the boost and level 4 the round lasts 60 + 5 + 3 x 4 = 77 s.
int TimerModule::getLength() {
    int length = BaseRoundSeconds;
    if (SaveManager::loadValueInt(DataKeys::BOOST_ADDTIME) > 0) length += ExtraTimeBoostSeconds;
    return length + TIME_ADDITION_PER_LEVEL * upgradeLevel(DataKeys::UPGRADE_TIME);
}

void TimerModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::EnterGame:
        ended = false;
        // Held until StartGame, so the countdown costs no round time.
        paused = true;
        sleep = false;
        m_roundRunning = false;
        timer = static_cast<float>(getLength());
        // The length is a whole number, so the cast loses nothing. From 60, the first redraw comes
        // when the timer reaches 59.
        timerSeconds = static_cast<int>(timer);
        endCounter = 5;
        break;
    case PEvent::ExitGame:
        paused = true;
        m_roundRunning = false;
        stopRoutine(m_countdownRoutine);
        // A delayed show() left running could create a new text after hide() has removed the old
        // one.
        stopRoutine(m_showRoutine);
        stopRoutine(m_gameOverRoutine);
        startRoutine(hide());
        break;
    case PEvent::StartGame:
        paused = false;
        m_roundRunning = true;
        break;
    case PEvent::Resume:
        if (m_roundRunning) paused = false;
        break;
    case PEvent::GameOver:
        paused = true;
        m_roundRunning = false;
        m_gameOverRoutine = startRoutine(gameOver());
        break;
    case PEvent::Pause:
        paused = true;
        break;
    case PEvent::AddTime:
        // ended stays set from zero until the next EnterGame, so a bonus arriving during the
        // closing routine can't put time back on a finished clock.
        if (const auto* added = thisEvent.payload<FloatPEventObject>(); added && !ended)
            addTime(added->m_float);
        break;
    case PEvent::EnterTutorial:
        if (const auto* lesson = thisEvent.payload<IntPEventObject>())
            startRoutine(enterTutorial(lesson->m_int));
        break;
    case PEvent::StartCountdown:
        m_countdownRoutine = startRoutine(countdown());
        // The text appears 2 s in, 1.5 s before the countdown sends StartGame at 3.5 s. In
        // PrinterJam it first appears through update() or addTime().
        if (Kelvane::gameMode() == GameMode::Normal) m_showRoutine = startRoutine(show(TimeTextDelay, true));
        break;
    case PEvent::TimerSleepStarted:
        if (const auto* freeze = thisEvent.payload<FloatPEventObject>()) {
            // A new freeze restarts the sleep with its own length; it does not add up.
            if (sleep) stopRoutine(m_sleepRoutine);
            sleep = true;
            m_sleepRoutine = startRoutine(timerSleep(freeze->m_float));
        }
        break;
    default:
        break;
    }
}

void TimerModule::update() {
    const GameMode mode = Kelvane::gameMode();
    if (mode == GameMode::Endless || mode == GameMode::Pointless || paused || sleep) return;
    timer -= ConstantTime::deltaTime();
    if (timer <= 0) {
        ended = true;
        // The rest of this call still runs after the dispatch: with the timer at -0.01 the rounded
        // second is 0, so a last TimerTick carrying 0 follows GameOver and the text is redrawn for
        // 0.
        Kelvane::dispatchEvent(PEventObject{PEvent::GameOver});
    }
    const int seconds = ceilToInt(timer);
    // timerSeconds is the second on display, so the work below happens once per drop and not on
    // each frame: 59.98 still rounds to 60 and returns, 59.0 gives 59 and passes.
    if (seconds >= timerSeconds) return;
    timerSeconds = seconds;
    timeLeft = seconds;
    // With endCounter at 5, the ticks carry 10 and then 5, 4, 3, 2, 1 and 0.
    if (seconds == TickAtSeconds || seconds <= endCounter) {
        Kelvane::dispatchEvent(IntPEventObject{PEvent::TimerTick, seconds});
        showTimeText(true);
    } else {
        showTimeText(false);
    }
}

void TimerModule::addTime(float _addition) {
    timer += _addition;
    // The shown second must rise with the timer, or update() would see no drop until the old value
    // was passed again. 7.4 s plus 5 gives 12.4, shown as 13, and the next redraw is due at 12.
    timerSeconds = ceilToInt(timer);
    showTimeText(false);
}

void TimerModule::showTimeText(bool _tweenTransition) {
    T2D::safeDestroy(uiText);
    // Half the width times the inverse scale is the right edge in 2D-layer units: 1920 pixels at
    // 0.5 give 480, so the text is centred at 480 - 205 = 275.
    const engine::vec3 at{static_cast<float>(engine::Screen::width()) * 0.5f *
                                  Kelvane::screenInverseScaleFactor() -
                              TimeTextInset,
                          Kelvane::orthographicSize2D() - TimeTextDrop, 0};
    uiText = T2D::createString(NotificationTextParser::parseTimerString(timerSeconds), at, TimeTextSize,
                               FAlign::CENTER, FAlign::TOP, FontColor::Silver);
    if (_tweenTransition && uiText) uiText->bounceOnceFast(0);
}

void TimerModule::tweenText(std::string_view _text) {
    // The routine runs on the text itself, so stopping the countdown does not stop an announcement
    // already on screen.
    if (T2DString* text =
            T2D::createString(_text, {0, 0, 0}, 1, FAlign::CENTER, FAlign::CENTER, FontColor::Gold))
        text->startRoutine(text->tweenAnnouncementAndRemoval({0, 0, 0}, AnnouncementSeconds));
}

engine::Routine TimerModule::countdown() {
    co_await engine::seconds(0.5f);
    tweenText(firstCountdownText());
    co_await engine::seconds(1);
    tweenText(secondCountdownText());
    co_await engine::seconds(1);
    tweenText("GET READY");
    co_await engine::seconds(1);
    Kelvane::dispatchEvent(PEventObject{PEvent::StartGame});
}

// The change to PostGame comes after 0.75 s and one more frame. The handle kept by handleEvent()
// lets ExitGame stop the sequence at one of its waits.
engine::Routine TimerModule::gameOver() {
    tweenText("TIME IS UP");
    co_await engine::seconds(0.1f);
    Kelvane::dispatchEvent(PEventObject{PEvent::PostGameOver});
    co_await engine::seconds(0.65f);
    // What the round loaded and no longer holds goes before the menus come back.
    engine::Resources::unloadUnused();
    co_await engine::nextFrame();
    Kelvane::dispatchEvent(PEventObject{PEvent::PrepareFanfare});
    if (Kelvane* controller = Kelvane::instance()) controller->changeStateTo(KelvaneState::PostGame);
}

engine::Routine TimerModule::show(float _delay, bool _tweenTransition) {
    co_await engine::seconds(_delay);
    showTimeText(_tweenTransition);
}

engine::Routine TimerModule::hide() {
    if (!uiText) co_return;
    uiText->fadeOut(0);
    // The text has to live through the fade; destroying it at once would cut the fade off.
    co_await engine::seconds(TextFadeSeconds);
    T2D::safeDestroy(uiText);
}

engine::Routine TimerModule::enterTutorial(int _tutorialNumber) {
    co_await engine::seconds(TutorialLessonDelay);
    Kelvane::dispatchEvent(IntPEventObject{PEvent::StartTutorial, _tutorialNumber});
}

engine::Routine TimerModule::timerSleep(float _time) {
    // Paused frames don't use up the freeze. A length of zero or less skips the loop and ends the
    // freeze without waiting a frame.
    while (_time > 0) {
        if (!paused) _time -= engine::Time::deltaTime();
        co_await engine::nextFrame();
    }
    // Cleared before the event goes out, so its listeners find the clock no longer asleep.
    sleep = false;
    Kelvane::dispatchEvent(PEventObject{PEvent::TimerSleepEnded});
}
