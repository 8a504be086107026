/// The round: it loads the game during the splash, sets up the rooms, creates Rufus, and pauses,
/// resumes and ends the round, telling every object of the scene through named notifications
/// ("OnPrepareScene", "OnPauseGame", "OnResumeGame", "OnEnterIngame", "OnExitIngame",
/// "OnGameOver").
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/base/Signal.h"

#include <vector>

class Player;
class Room;

class GameModule : public AbstractModule {
public:
    static GameModule* instance;

    /// On StartGame, after the controls exist.
    static inline engine::Signal<> gameStarting;
    /// On GameOver, after the controls are removed and before "OnGameOver".
    static inline engine::Signal<> gameEnded;
    /// On ExitGame, after "OnExitIngame" and before the characters are destroyed.
    static inline engine::Signal<> exitGame;
    static inline engine::Signal<> gamePaused;
    static inline engine::Signal<> gameResumed;

    /// From Pause until Resume, and from TutorialDone until StartTutorial or StartGame.
    static bool isGamePaused();
    static bool isInTutorialMode();

    /// The player records; player 0 is the local player.
    std::vector<Player*> players;

    void awake() override;
    void handleEvent(const PEventObject& thisEvent) override;
    /// Its own clean-up, then the base's: the scene is told "OnPrepareScene".
    void onDestroy() override;

    /// Sends "OnPrepareScene", then makes the round's first room (tutorial, random or start room).
    Room* getFirstRoomSetup(bool firstLoad);
    static void optimizeEffectPerfomance();

private:
    /// Physics and time settings for the round, then LoadStateGameComplete.
    void load();
    /// The first rooms, then LoadStateRoomsComplete.
    void loadRooms();
};
