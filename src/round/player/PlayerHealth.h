/// Rufus's own health; it knows the player record whose character it is.
#pragma once

#include "world/health/AbstractHealth.h"

class Player;

class PlayerHealth : public AbstractHealth {
public:
    /// The record whose character this is; found at start.
    Player* playerReference = nullptr;

    void start() override;
    void die() override { AbstractHealth::die(); }
};
