/// Whether broken props may drop coins this round, and the big coin of some rooms.
#pragma once

#include "engine/scene/Component.h"

class NextRoomDoor;

class CoinSpawner : public engine::Component {
public:
    static inline bool areCoinsAllowed = false;
    static void setCoinsAllowed(bool _allowed) { areCoinsAllowed = _allowed; }
    /// Puts a big coin in the room just entered when its number is even and not divisible by 4
    /// or 3.
    void onDoorBroken(NextRoomDoor* _door);
};
