/// The screen dimmer and the flashes around the round: the dimmer behind the menus and the pause
/// menu, a white flash at the start of play and of a frenzy, a magenta border pulse through a
/// frenzy (held while the clock is frozen), and a red, green or blue flash for the end blast.
#pragma once

#include "core/modules/AbstractModule.h"

class BackgroundModule : public AbstractModule {
public:
    void awake() override;
    void onDestroy() override;
    void handleEvent(const PEventObject& thisEvent) override;

    /// Between EnterFrenzy (or the frenzy's start) and its end.
    bool frenzyRunning() const { return m_inFrenzy; }

private:
    void frenzyStarted() { m_inFrenzy = true; }
    void frenzyEnded() { m_inFrenzy = false; }
    void borderFlashIfFrenzy();

    bool m_inFrenzy = false;
};
