/// The record the round keeps for each player: the character and its touch controls.
#pragma once

#include "engine/scene/Ref.h"
#include "toolkit/entities/EntityTransform.h"

#include <memory>

namespace engine {
class Object;
}
class ControllerGroup;

class Player {
public:
    static constexpr const char* CharacterTemplate = "Characters/PlayerCharacter";
    static constexpr float SpawnYawDegrees = 270; // he looks along the world's -x
    static constexpr const char* SceneSpawnPoint = "-SpawningPoint";

    int playerIndex = -1;
    bool plays = false;
    engine::Ref<ControllerGroup> controllerGroup;
    EntityTransform controllerTransform;
    engine::Ref<engine::Object> keyboardController;
    engine::Ref<engine::Object> character;

    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Creates the character at the latest room's spawn point (or its power-up spawner).
    void createCharacter();
    void destroyCharacter();
    /// The touch controls from the layout table; nothing when they exist already.
    void createController();
    void destroyController();
    void createKeyboardController() {}
    /// The same as `createController` and `destroyController`.
    void createControls() { createController(); }
    void removeControls() { destroyController(); }

private:
    std::unique_ptr<ControllerGroup> m_controls; // `controllerGroup` points at it
};
