/*
 * Links each room to the next: addHiddenRoom builds the successor ahead of the door and starts its
 * loading, and the door's death activates it through nextRoom. The room handles can become empty,
 * so they are checked at each use. Two small components for room contents follow.
 */
#include "world/rooms/NextRoomDoor.h"

#include "core/controller/Kelvane.h"
#include "core/device/TheDevice.h"
#include "core/events/PEventObject.h"
#include "engine/base/Log.h"
#include "world/effects/VisualEffects.h"
#include "world/rooms/Room.h"

namespace {
const engine::vec3 TransitionAt{0, 360, 0};
} // namespace

void NextRoomDoor::describe(engine::Fields& f) {
    f.add("myRoom", myRoom);
}

void NextRoomDoor::addHiddenRoom() {
    Room* room = myRoom.get();
    if (!room) return;
    const Room::Prefab next = Room::getRandomPrefab();
    if (!next) {
        engine::log::warning("{}: no room template to build behind the door", room->object().name());
        return;
    }
    // Measured from this room's door, so the chain runs on in a straight line along z.
    const engine::vec3 at = room->getDoorPosition() + Room::RoomLength * engine::vec3{0, 0, 1};
    engine::Object* created = next->instantiate(at, engine::quat{1, 0, 0, 0});
    Room* hidden = created ? created->getComponent<Room>() : nullptr;
    if (!hidden) {
        engine::log::warning("{}: the room template {} has no Room", room->object().name(), next->path());
        return;
    }
    nextRoom = hidden;
    // With false the room does not activate itself when loaded; it waits for die.
    hidden->silentSetup(false);
}

void NextRoomDoor::die() {
    if (Room* next = nextRoom.get()) {
        // Outside PrinterJam mode this also builds the room after next, because activate calls
        // addHiddenRoom on the new room's own door.
        next->activate();
        if (Room* own = myRoom.get()) own->lowerWall();
        if (!doorBroken.empty()) doorBroken.raise(this);
        // The burst plays far above the rooms, where only the screen-effect camera sees it; the
        // lowest tier does without it.
        if (TheDevice::performanceTier() != 1)
            VisualEffects::CreateEffect(OneShotEffectType::xploTransition, TransitionAt);
    }
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, std::string(doorBreakAudio)});
}

void NextRoomDoor::setMyRoom(Room* _room) {
    myRoom = _room;
}

void OnRoomActivate::start() {
    myRoom = transform().root().object().getComponent<Room>();
    if (Room* room = myRoom.get()) {
        // Removing first keeps a single subscription if the handler is already there.
        room->thisRoomEnteredEvent.remove(this, &OnRoomActivate::onRoomEnter);
        room->thisRoomEnteredEvent.add(this, &OnRoomActivate::onRoomEnter);
    }
}

void OnRoomActivate::onDestroy() {
    // The room can outlive this component, so the handler is taken off its signal here.
    if (Room* room = myRoom.get()) room->thisRoomEnteredEvent.remove(this, &OnRoomActivate::onRoomEnter);
}

void WreckObjectActivator::awake() {
    object().setActive(false);
}
