/// Star mode: Rufus big and strong for ten seconds.
#pragma once

#include "engine/base/Signal.h"

class StarMode {
public:
    static inline engine::Signal<> BonusSizeStarted;
    static inline engine::Signal<> BonusSizeEnded;
};
