/// Markers in a room template: where Rufus starts, where a power-up may appear, where a big coin
/// may appear. They carry no settings.
#pragma once

#include "engine/scene/Component.h"

class PlayerSpawnPoint : public engine::Component {};
class PowerupSpawnPoint : public engine::Component {};
class CoinSpawnPoint : public engine::Component {};
