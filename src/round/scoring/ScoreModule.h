/// The round's score: adds the points of every AddScore while the score text is shown, counts
/// the text up to each new score, stores the last and the best score when the round ends, and
/// takes turns with the coin module showing the last results in the menu.
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/base/Maths.h"
#include "engine/base/Signal.h"
#include "engine/scene/Ref.h"
#include "toolkit/strings/T2DString.h"

#include <cstdint>

class ScoreModule : public AbstractModule {
public:
    /// Raised after every addition; nothing listens.
    static inline engine::Signal<> scoreUpdated;
    /// Points the score text climbs per step of its count-up (one step every 0.1 s).
    static constexpr int64_t RollStep = 170;

    /// The 2D-layer point the score text hangs from: 129 in from the left edge, 10 down. Taken
    /// from the screen figures when a round's texts are made, as the 2D camera is sized late.
    static engine::vec3 SCORE_POSITION_INGAME;
    static engine::vec3 scorePositionInGame();
    /// The round's score.
    static inline int64_t score = 0;

    void handleEvent(const PEventObject& thisEvent) override;

    /// Dropped while no score text is shown (before the countdown's text, after the round).
    void addScore(int64_t addition);
    /// Stores "LastScore", reports the score, and stores and reports a new best.
    void processResult();
    /// Stores the score as the best when it beats the stored one.
    bool isHiscore();
    int64_t getCurrentScore() const { return score; }
    void removeGameScore();
    T2DString* scoreText() const { return gameScoreUIText.get(); }

private:
    engine::Routine createGameScore();
    engine::Routine exitIngame();
    engine::Routine resultIn();

    engine::Ref<T2DString> gameScoreUIText;
    bool prepareFanfare = false;
    bool lastGameFinishedProperly = false;
};
