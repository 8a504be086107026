/*
 * Creates and removes one player's character and on-screen controls. The character is placed from
 * the latest room or, without one, from a point in the scene. The controls are linked to the
 * character that exists when they are made, so createCharacter has to come before
 * createController.
 */
#include "round/player/Player.h"

#include "core/controller/Kelvane.h"
#include "engine/base/Log.h"
#include "engine/resources/Template.h"
#include "engine/scene/World.h"
#include "round/camera/SceneLookup.h"
#include "round/controls/ControllerGroup.h"
#include "round/game/GameModule.h"
#include "round/player/PlayerCharacter.h"
#include "round/player/PlayingStateUILayout.h"
#include "round/powerups/PowerupSpawner.h"
#include "world/rooms/Room.h"
#include "world/rooms/RoomMarkers.h"

#include <string>

namespace {
int playerCount() {
    // Without a game module or with an empty player list the count is 1, which keeps a lone player
    // on the first layout entry.
    return GameModule::instance && !GameModule::instance->players.empty()
               ? static_cast<int>(GameModule::instance->players.size())
               : 1;
}
} // namespace

Player::Player() : controllerTransform(PlayingStateUILayout::ControllerGroupTransformsIpad()[0]) {}

// Only the controls go with the player; the character stays until destroyCharacter is called.
Player::~Player() {
    destroyController();
}

void Player::createCharacter() {
    plays = true;
    engine::Transform* spawn = nullptr;
    // Within a room the order is its player spawn point, then its power-up spawner, then the
    // room's own origin.
    if (Room* room = Room::getLatestRoom()) {
        if (auto* point = room->getComponentInChildren<PlayerSpawnPoint>(true))
            spawn = &point->transform();
        else if (auto* spawner = room->getComponentInChildren<PowerupSpawner>(true))
            spawn = &spawner->transform();
        else
            spawn = &room->transform();
    } else if (engine::Object* point = SceneLookup::find(SceneSpawnPoint)) {
        spawn = &point->transform(); // no room yet: where the scene puts him in a start room
    }
    if (!spawn) {
        engine::log::warning("no room or spawn point to place the character at");
        return;
    }
    const engine::vec3 position = spawn->position();
    const auto prefab = engine::Template::load(CharacterTemplate);
    if (!prefab) return;
    engine::Object* made = prefab->instantiate(position, engine::eulerToQuat({0, SpawnYawDegrees, 0}));
    made->setName("Character" + std::to_string(playerIndex));
    character = made;
}

void Player::destroyCharacter() {
    if (engine::Object* made = character.get()) engine::destroy(made);
    character.reset();
}

void Player::createController() {
    // A repeated call keeps the existing controls.
    if (m_controls) return;
    const auto& table = Kelvane::screenScaleFactor() < 1
                            ? PlayingStateUILayout::ControllerGroupTransformsIphone()
                            : PlayingStateUILayout::ControllerGroupTransformsIpad();
    // A lone player 0 gets entry 0; of two players, 0 gets entry 1 and 1 gets entry 2. The clamp
    // keeps larger sums inside the table.
    const int entry = std::clamp(playerIndex + playerCount() - 1, 0, PlayingStateUILayout::EntryCount - 1);
    m_controls = std::make_unique<ControllerGroup>(table[entry], true);
    // This reference does not own the controls; m_controls does, so destroyController has to clear
    // both.
    controllerGroup = m_controls.get();
    if (engine::Object* made = character.get()) {
        m_controls->setCharacter(made->getComponent<PlayerCharacter>());
        made->sendMessage("setController", m_controls.get());
    }
}

void Player::destroyController() {
    if (!m_controls) return;
    // The group takes itself down while it is still alive; the reset then frees it.
    m_controls->destroyController();
    m_controls.reset();
    controllerGroup.reset();
    if (engine::Object* keys = keyboardController.get()) engine::destroy(keys);
    keyboardController.reset();
}
