/// Rufus's own health.
#pragma once

#include "world/health/AbstractHealth.h"

class PlayerHealth : public AbstractHealth {
public:
    void die() override { AbstractHealth::die(); }
};
