/*
 * Turns game events into calls to the static screen effects: dimmer, full flash and border flash.
 * The one state kept here is m_inFrenzy; both the events and the Frenzy signals set it, and
 * borderFlashIfFrenzy reads it to decide whether an interrupted border pulse starts again.
 */
#include "ui/background/BackgroundModule.h"

#include "engine/base/Random.h"
#include "round/frenzy/Frenzy.h"
#include "toolkit/effects/ScreenBorderFlasher.h"
#include "toolkit/effects/ScreenDimmer.h"
#include "toolkit/effects/ScreenFlasher.h"

namespace {

constexpr engine::Color White{1, 1, 1, 1};
constexpr engine::Color Magenta{1, 0, 1, 1};
constexpr engine::Color EndBlastColors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};

} // namespace

void BackgroundModule::awake() {
    Frenzy::FrenzyStarted.add(this, &BackgroundModule::frenzyStarted);
    Frenzy::FrenzyEnded.add(this, &BackgroundModule::frenzyEnded);
}

// The signals belong to Frenzy and hold this module as a listener, so both entries are taken off
// before it goes.
void BackgroundModule::onDestroy() {
    Frenzy::FrenzyStarted.remove(this, &BackgroundModule::frenzyStarted);
    Frenzy::FrenzyEnded.remove(this, &BackgroundModule::frenzyEnded);
    AbstractModule::onDestroy();
}

void BackgroundModule::borderFlashIfFrenzy() {
    if (m_inFrenzy) ScreenBorderFlasher::flashColor(Magenta);
}

void BackgroundModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::EnterMenu:
        ScreenDimmer::show();
        break;
    case PEvent::EnterGame:
    case PEvent::ExitTutorial:
        ScreenDimmer::hide();
        ScreenBorderFlasher::stop();
        break;
    case PEvent::ExitGame:
        m_inFrenzy = false;
        stopRoutines();
        break;
    case PEvent::StartGame:
    case PEvent::StartTutorial:
        ScreenDimmer::hide();
        ScreenFlasher::flashColor(White);
        break;
    case PEvent::PreScreenShotEffects:
        ScreenFlasher::flashColor(White);
        break;
    case PEvent::GameOver:
        // Clearing the flag keeps a late TimerSleepEnded from starting the border again.
        m_inFrenzy = false;
        stopRoutines();
        ScreenBorderFlasher::stop();
        ScreenDimmer::show();
        break;
    // Unlike at GameOver, m_inFrenzy stays as it is through a pause, so Resume can bring the
    // magenta border back.
    case PEvent::Pause:
        stopRoutines();
        ScreenBorderFlasher::stop();
        ScreenDimmer::show();
        break;
    case PEvent::Resume:
        ScreenDimmer::hide();
        borderFlashIfFrenzy();
        break;
    case PEvent::TimerSleepEnded:
        borderFlashIfFrenzy();
        break;
    case PEvent::EnterFrenzy:
        m_inFrenzy = true;
        ScreenBorderFlasher::flashColor(Magenta);
        ScreenFlasher::flashColor(White);
        break;
    case PEvent::ExitFrenzy:
        m_inFrenzy = false;
        stopRoutines();
        ScreenBorderFlasher::stop();
        ScreenFlasher::flashColor(White);
        break;
    // Stops the pulse but leaves m_inFrenzy set, which lets TimerSleepEnded start it again.
    case PEvent::TimerSleepStarted:
        if (m_inFrenzy) ScreenBorderFlasher::stop();
        break;
    case PEvent::EndBlast:
        // The 3 matches the number of entries in EndBlastColors, so the two change together.
        ScreenFlasher::flashColor(EndBlastColors[engine::Random::range(0, 3)]);
        break;
    default:
        break;
    }
}
