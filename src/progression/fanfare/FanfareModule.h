/// The celebration after a round: collects the fanfare level reported while the round ends (the
/// highest wins: 0 basic, 3 coins, 5 new high score), switches the menu's result labels to their
/// slam-and-roll mode, and fires `Fanfare` half a second after the score has rolled up, with the
/// level's 3D effect.
#pragma once

#include "core/modules/AbstractModule.h"

class FanfareModule : public AbstractModule {
public:
    static constexpr float CountStartDelay = 1;      // seconds after the menu opens
    static constexpr float FanfareDelay = 0.5f;      // seconds after the score stops rolling
    static constexpr float ScoreAfterCoinsDelay = 1; // seconds after the coins
    static constexpr int CoinsLevel = 3;
    static constexpr int HighScoreLevel = 5;

    void handleEvent(const PEventObject& thisEvent) override;

    int level() const { return fanfareParameter; }
    engine::Object* effect() const { return postiteffectobject.get(); }

private:
    int fanfareParameter = 0;
    bool prepareFanfare = false;
    engine::Ref<engine::Object> postiteffectobject;
};
