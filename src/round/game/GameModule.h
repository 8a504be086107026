/// The round: it loads the game during the splash, sets up the rooms, and pauses and resumes
/// the round, telling every object of the scene through named notifications.
#pragma once

#include "core/modules/AbstractModule.h"

class GameModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override;
    /// Its own clean-up, then the base's: the scene is told "OnPrepareScene".
    void onDestroy() override;

private:
    /// Physics and time settings for the round, then LoadStateGameComplete.
    void load();
    /// The first rooms, then LoadStateRoomsComplete.
    void loadRooms();
};
