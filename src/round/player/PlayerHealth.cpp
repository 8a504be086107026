/*
 * At start, finds the player record that owns this character's object.
 */
#include "round/player/PlayerHealth.h"

#include "round/game/GameModule.h"

void PlayerHealth::start() {
    playerReference =
        GameModule::instance ? GameModule::instance->getPlayerWithObjectId(object().handle()) : nullptr;
}
