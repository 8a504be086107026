/*
 * Moves start-up along by events: a completion event handled here sends the next load request or
 * starts a routine that does. The rooms' request waits out a short delay, the sounds' request goes
 * out at once, and the loaded sounds start the title routine. That routine ends the chain by
 * reading the stored round count and choosing the menu or the first round.
 */
#include "core/startup/SplashModule.h"

#include "core/controller/Kelvane.h"
#include "core/modules/MenuCalls.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/render/Camera.h"
#include "round/coins/CoinSpawner.h"
#include "round/powerups/PowerupSpawner.h"

namespace {

void setMainCameraClear(engine::ClearMode mode) {
    if (engine::Camera* camera = engine::Camera::main()) camera->setClearMode(mode);
}

} // namespace

void SplashModule::start() {
    setMainCameraClear(engine::ClearMode::Color);
}

void SplashModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::EnterSplash:
        setMainCameraClear(engine::ClearMode::Color);
        if (!KelvaneLoadToSplashComplete.empty()) KelvaneLoadToSplashComplete.raise();
        break;
    case PEvent::ExitSplash:
        // From here the camera clears depth alone, so colour already drawn beneath it stays
        // visible.
        setMainCameraClear(engine::ClearMode::DepthOnly);
        break;
    case PEvent::LoadStateGameComplete:
        startRoutine(requestRoomsAfterDelay());
        break;
    case PEvent::LoadStateRoomsComplete:
        Kelvane::dispatchEvent(PEventObject{PEvent::LoadStateAudio});
        break;
    case PEvent::LoadStateAudioComplete:
        onAudioLoadComplete();
        break;
    default:
        break;
    }
}

void SplashModule::onAudioLoadComplete() {
    startRoutine(finishTitle());
}

engine::Routine SplashModule::requestRoomsAfterDelay() {
    co_await engine::seconds(RoomsDelay);
    Kelvane::dispatchEvent(PEventObject{PEvent::LoadStateRooms});
}

engine::Routine SplashModule::finishTitle() {
    MenuCalls::call(MenuCalls::splashTitleAnimateOnceAndDestroy);
    // The title animation runs by itself; this wait is what holds the state change back until
    // TitleSeconds have passed.
    co_await engine::seconds(TitleSeconds);
    // Any stored count but 0, even a negative one, means the game has been played.
    if (SaveManager::loadValueInt(DataKeys::ROUND_COUNT) != 0) {
        // Sent before the state change, so listeners hear it while the splash is still the current
        // state.
        Kelvane::dispatchEvent(PEventObject{PEvent::SplashEndingWithAd});
        if (Kelvane* controller = Kelvane::instance()) controller->changeStateTo(KelvaneState::Menu);
    } else {
        runFirstTimeGame();
    }
}

void SplashModule::runFirstTimeGame() {
    // Both permissions are set before the change to Game, so that they already hold when the
    // round's state is entered.
    PowerupSpawner::powerupsEnabled = true;
    CoinSpawner::setCoinsAllowed(true);
    if (Kelvane* controller = Kelvane::instance()) controller->changeStateTo(KelvaneState::Game);
}
