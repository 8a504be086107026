/// The double-speed power-up.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class PowerupSpeed : public engine::Component {
public:
    static inline engine::Signal<> BonusSpeedStarted;
    static inline engine::Signal<> BonusSpeedEnded;
};
