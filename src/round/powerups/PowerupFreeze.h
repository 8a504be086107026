/// The time freeze power-up: the clock stops while its plane of frost covers the screen.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class PowerupFreeze : public engine::Component {
public:
    /// Each time the freeze starts, also when started again while running.
    static inline engine::Signal<> FreezeTimeStarted;
    /// When it ends: its time ran out or the game ended.
    static inline engine::Signal<> FreezeTimeEnded;
    /// Creates the freeze plane "PowerUps/FreezePlane" once.
    static void InitPlane();
};
