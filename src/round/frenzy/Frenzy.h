/// The frenzy: the disco pickup sets Rufus spinning through the room.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class Frenzy : public engine::Component {
public:
    static inline engine::Signal<> FrenzyStarted;
    /// When its time ran out, and at every game over and exit.
    static inline engine::Signal<> FrenzyEnded;
};
