/// The personal best on the main menu: it fades in with the old best as the menu opens after a
/// round, and only at the fanfare of a record round does it switch to the new best, slammed in.
#pragma once

#include "core/modules/AbstractModule.h"

#include <string>

class LeaderboardsModule : public AbstractModule {
public:
    /// The stored "HighScore" in decimal, without grouping.
    static std::string buildHiScoreString();

    void handleEvent(const PEventObject& thisEvent) override;
    void start() override;

    const std::string& shownHighScore() const { return lastShownHighScore; }
    bool isNewHighScorePending() const { return hiscore; }

private:
    std::string lastShownHighScore = "0";
    bool hiscore = false;
};
