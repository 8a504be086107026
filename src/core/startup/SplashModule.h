/// The start-up loading chain, run on the bus from the entry of the splash: the game, then the
/// rooms, then the sounds; then the splash title shrinks away and the game goes to the main
/// menu, or on the very first launch straight into the first round.
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/base/Signal.h"

class SplashModule : public AbstractModule {
public:
    /// Raised when the splash state is entered; objects that live only until then listen.
    static inline engine::Signal<> KelvaneLoadToSplashComplete;

    /// Seconds from the game's load to the request for the rooms.
    static constexpr float RoomsDelay = 0.1f;
    /// Seconds from the sounds' load (the title starts shrinking) to leaving the splash.
    static constexpr float TitleSeconds = 0.51f;

    /// The main camera clears to its colour behind the splash.
    void start() override;
    void handleEvent(const PEventObject& thisEvent) override;
    /// The first launch: power-ups and coins allowed, straight into the round.
    void runFirstTimeGame();
    /// Starts the title routine; nothing calls it.
    void onAudioLoadComplete();

private:
    engine::Routine requestRoomsAfterDelay();
    engine::Routine finishTitle();
};
