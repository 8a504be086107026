#include "round/player/PlayerHealth.h"

#include "round/game/GameModule.h"
#include "round/player/Player.h"

void PlayerHealth::start() {
    playerReference = nullptr;
    if (!GameModule::instance) return;
    for (Player* player : GameModule::instance->players)
        if (player && player->character.get() == &object()) {
            playerReference = player;
            return;
        }
}
