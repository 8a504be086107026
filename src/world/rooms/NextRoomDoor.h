/// The death component of a room's door: breaking it activates the room behind and lowers the
/// wall of the old one.
#pragma once

#include "engine/base/Signal.h"
#include "world/health/AbstractHealth.h"

class NextRoomDoor : public AbstractDeath {
public:
    /// Raised when a door breaks, after the room behind it has been activated (so
    /// `Room::getLatestRoom()` is already the new room).
    static inline engine::Signal<NextRoomDoor*> doorBroken;

    void die() override;
};
