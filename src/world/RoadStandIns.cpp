// Stand-ins for the road of the school world until its real bodies land; each goes as its
// class is built.
#include "world/breaking/PropBreakEffect.h"
#include "world/breaking/PropBreakPool.h"
#include "world/health/PropHealth.h"
#include "world/props/BaseProp.h"
#include "world/props/PropLayeringObject.h"
#include "world/props/PropType.h"
#include "world/rooms/NextRoomDoor.h"
#include "world/rooms/Room.h"

// Lists the configured values only. currentHealth and isAlive are state of the running game and
// stay out; awake derives the former from maxHealth.
void AbstractHealth::describe(engine::Fields& f) {
    f.add("isInvulnerable", isInvulnerable)
        .add("maxHealth", maxHealth)
        .add("particles", particles)
        .add("deathComponents", deathComponents);
}
void AbstractHealth::awake() {
    currentHealth = maxHealth;
}
// Takes a signed change, negative for damage and positive for healing. With a maximum of 10 and 4
// left, -20 gives 0 and calls die, while +20 gives 10.
void AbstractHealth::changeHealthBy(int _change) {
    // A dead prop or one at zero ignores changes, so healing through this method cannot bring it
    // back.
    if (!isAlive || isInvulnerable || currentHealth <= 0) return;
    // std::clamp requires its bounds in order, so maxHealth must not be negative.
    currentHealth = std::clamp(currentHealth + _change, 0, maxHealth);
    if (currentHealth == 0) die();
}
void AbstractHealth::healToFull() {
    currentHealth = maxHealth;
}
void AbstractHealth::die() {
    if (!isAlive) return;
    // Cleared before the death components run, so one that calls back into die() or
    // changeHealthBy() returns at once.
    isAlive = false;
    for (auto& death : deathComponents)
        if (AbstractDeath* d = death.get()) d->die();
    // Comes last, so the death components run before the object is handed over for destruction.
    engine::destroy(&object());
}
void AbstractHealth::setHealthMultiplier(float) {}
void AbstractHealth::setHealthAddition(int) {}
void AbstractHealth::setHealth(int _health) {
    // Moves the maximum and the current value together, so later healing goes up to the new
    // figure. No death is triggered here, even for 0.
    maxHealth = currentHealth = _health;
}
void AbstractHealth::explodeParticles() {}
void AbstractHealth::setDamageParticles(std::vector<engine::Ref<engine::Component>> _particles) {
    particles = std::move(_particles);
}
void AbstractHealth::setDeathComponents(std::vector<engine::Ref<AbstractDeath>> _deathComponents) {
    // Replaces the whole list; earlier entries are not kept.
    deathComponents = std::move(_deathComponents);
}
void PropHealth::describe(engine::Fields& f) {
    AbstractHealth::describe(f);
}
void PropHealth::changeHealthBy(int _change) {
    AbstractHealth::changeHealthBy(_change);
}
std::string PropNames::getName(PropType, int) {
    return {};
}
// Only raises the event; unlike AbstractHealth::die, it does not destroy the object.
void BaseProp::die() {
    PropDestroyed.raise(this);
}
void PropLayeringObject::describe(engine::Fields& f) {
    f.add("myPropLayer", myPropLayer);
}
void PropLayeringObject::activate() {}
void Room::describe(engine::Fields& f) {
    f.add("coinLocations", coinLocations).add("powerupLocations", powerupLocations);
}
// Null on every call, so callers have to cope with having no room.
Room* Room::getLatestRoom() {
    return nullptr;
}
void Room::activate() {}
void Room::addFirstWall() {}
// This and the two prefab getters below return empty pointers, which a caller must test before
// use.
std::shared_ptr<engine::Template> Room::getTutorialRoomPrefab(int) {
    return {};
}
std::shared_ptr<engine::Template> Room::getStartRoomPrefab() {
    return {};
}
std::shared_ptr<engine::Template> Room::getRandomPrefab() {
    return {};
}
void Room::shuffleRoomOrder() {}
void Room::buildRoomData() {}
void Room::loadRooms(const RoomPackData&) {}
void Room::removePack(const RoomPackData&) {}
void Room::loadSpecial() {}
void Room::unload() {}
void Room::clear() {}
// Passes itself along, so a listener can tell which door broke.
void NextRoomDoor::die() {
    doorBroken.raise(this);
}
void PropBreakEffect::die() {}
void PropBreakEffect::SpawnCoin(engine::Object&) {}
void PropBreakEffect::setMinimumTimeForDeprisAudio(float) {}
// Neither this nor borrowCoin lends anything out, so returnToPool has nothing to take back.
engine::Object* PropBreakPool::borrow(std::string_view, engine::vec3, engine::quat) {
    return nullptr;
}
engine::Object* PropBreakPool::borrowCoin(engine::vec3, engine::quat) {
    return nullptr;
}
void PropBreakPool::returnToPool(engine::Object&) {}
