/// The record the round keeps for each player: the character and its touch controls.
#pragma once

#include "engine/scene/Ref.h"
#include "toolkit/entities/EntityTransform.h"

namespace engine {
class Object;
}
class ControllerGroup;

class Player {
public:
    int playerIndex = -1;
    bool plays = false;
    engine::Ref<ControllerGroup> controllerGroup;
    EntityTransform controllerTransform;
    engine::Ref<engine::Object> keyboardController;
    engine::Ref<engine::Object> character;

    Player();
    /// Creates the character at the latest room's spawn point (or its power-up spawner).
    void createCharacter();
    void createControls();
    void removeControls();
    void destroyCharacter();
};
