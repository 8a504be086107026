/// The death component of a room's door: breaking it activates the room behind and lowers the
/// wall of the old one. It also builds that room, hidden, when its own room is entered.
#pragma once

#include "engine/base/Signal.h"
#include "world/health/AbstractHealth.h"

#include <string_view>

class Room;

class NextRoomDoor : public AbstractDeath {
public:
    static constexpr std::string_view doorBreakAudio = "DoorBreak";

    /// Raised when a door breaks, after the room behind it has been activated (so
    /// `Room::getLatestRoom()` is already the new room).
    static inline engine::Signal<NextRoomDoor*> doorBroken;

    engine::Ref<Room> nextRoom; // the hidden room behind this door, from its own room's entry
    engine::Ref<Room> myRoom;   // set on the room template

    void describe(engine::Fields& f) override;
    /// Enters the room behind, lowers the old room's wall, tells the game and plays the break.
    /// A door with no room behind it only plays the break.
    void die() override;
    /// Creates the next room 24 units ahead of the door and starts loading it quietly.
    void addHiddenRoom();
    void setMyRoom(Room* _room);
};

/// The base of components that act when their room is entered, one frame after the entry.
/// The shipped rooms have none.
class OnRoomActivate : public engine::Component {
public:
    engine::Ref<Room> myRoom;
    void start() override;
    void onDestroy() override;
    virtual void onRoomEnter() {}
};

/// Hides its object when it is made; nothing shows it again.
class WreckObjectActivator : public engine::Component {
public:
    void awake() override;
};
