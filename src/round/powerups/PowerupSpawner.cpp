/*
 * Decides on start whether the room adds a power-up to the shared queue, then takes the queue's
 * oldest item and creates it at this point.
 */
#include "round/powerups/PowerupSpawner.h"

#include "engine/base/Log.h"
#include "engine/resources/Template.h"
#include "round/powerups/PowerupSpawnInstruction.h"
#include "world/rooms/Room.h"

engine::Object* PowerupSpawnInstruction::getObject(engine::vec3 _position, engine::quat) {
    return m_template ? m_template->instantiate(_position, engine::quat{1, 0, 0, 0}) : nullptr;
}

void PowerupSpawner::LoadObjects() {
    powerupObjects.emplace(static_cast<int32_t>(std::size(PowerupTemplates)));
    for (const char* path : PowerupTemplates)
        powerupObjects->Add(engine::Template::load(path));
}

void PowerupSpawner::start() {
    engine::Object* parent = object().parent();
    // The room holding the point: its parent, or further up where the room groups its markers.
    Room* room = parent ? parent->getComponentInParent<Room>() : nullptr;
    if (!room) {
        engine::log::warning("I hope you're designing a room, 'cause this must not happen during play.");
        return;
    }
    myRoomNumber = room->roomNumber;
    if (!powerupObjects) LoadObjects();
    // Queued before the take below, so with an empty queue the power-up appears in this very room.
    // If a letter is already waiting, the letter comes out here and the power-up waits for the
    // next room's point.
    if (isPowerupRoom() && powerupsEnabled && powerupObjects)
        SpawnQueue::push(std::make_shared<PowerupSpawnInstruction>(powerupObjects->getNext()));
    if (!SpawnQueue::hasNext()) return;
    const auto instruction = SpawnQueue::getNext();
    // The instruction has left the queue by now, so a missing template leaves the room without an
    // item.
    if (engine::Object* item = instruction->getObject(transform().position(), engine::quat{1, 0, 0, 0}))
        item->transform().setParent(&parent->transform());
}
