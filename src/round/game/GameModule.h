/// The spine of the round. During the splash it sets the time and physics steps for the device
/// tier, adds the round's shared components (frenzy, pools, effect library, spawn queue, power-up
/// components) to its own object and builds the room that stands behind the menus. Each round it
/// prepares the scene, builds the start room, creates Rufus without controls, gives him controls
/// at the start and takes them away at the end, and passes the round's events on: through static
/// callbacks (`gameStarting`, `gameEnded`, `exitGame` ...) and named notifications to every
/// object of the scene ("OnPrepareScene", "OnEnterIngame", "OnPauseGame", "OnResumeGame",
/// "OnGameOver", "OnExitIngame").
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/base/Signal.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string_view>
#include <vector>

class GameCamera;
#include "round/player/Player.h"
#include "round/weapons/WeaponType.h"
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
    /// On Pause and Resume, before the timers are paused or resumed; nothing listens.
    static inline engine::Signal<> gamePaused;
    static inline engine::Signal<> gameResumed;

    /// From Pause until Resume, and from TutorialDone until StartTutorial or StartGame.
    static bool isGamePaused();
    static bool isInTutorialMode();

    /// The player records; player 0 is the local player. Made when the module starts.
    std::vector<Player*> players;
    int playerCount = 1;

    void awake() override;
    void start() override;
    void handleEvent(const PEventObject& thisEvent) override;
    /// Its own clean-up, then the base's: the scene is told "OnPrepareScene".
    void onDestroy() override;

    /// Sends "OnPrepareScene", then makes the round's first room (tutorial, random or start room).
    Room* getFirstRoomSetup(bool firstLoad);
    /// Replaces the characters: a new one for every player, without controls.
    void resetCharacter();
    void createCharacters();
    void destroyCharacters();
    /// Controls for every player that has none.
    void activateCharacters();
    void deactivateCharacters();
    /// The first player whose character is the object with this identity (the engine's handles
    /// stand for instance ids), or nullptr.
    Player* getPlayerWithObjectId(engine::HandleId _objectId) const;
    /// Hangs the named 3D template under player 0's head; nothing for an empty name.
    void UpdateAccessory(std::string_view _accessoryObjectName);
    /// Puts a weapon of that kind in player 0's hand.
    void UpdateWeapon(WeaponType _weaponType);
    /// Makes the hit button and the joystick bounce until each is first used this round.
    void controlAttention();
    void clearAttackAttention();
    void clearMovementAttention();
    void clearAttentionListeners();
    void clearControllerAttention();
    GameCamera* cameraController() const;
    /// Cheaper hits and debris sounds on the lowest tier.
    static void optimizeEffectPerfomance();

private:
    /// Time, physics, the round's shared components, then LoadStateGameComplete.
    void load();
    /// The room behind the menus, then LoadStateRoomsComplete.
    void loadRooms();
    /// The round's room, character and camera, then "OnEnterIngame".
    void loadRoomSetup();
    void createPlayers();
    void exitRound();
    static void notifyScene(std::string_view notification);

    std::vector<std::unique_ptr<Player>> m_playerRecords; // what `players` points at
    engine::Ref<GameCamera> m_cameraController;
    static inline bool gameIsPaused = false;
    static inline bool inTutorialMode = false;
};
