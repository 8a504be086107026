// Stand-ins for the pickups until their real bodies land; each goes as its class is built.
#include "round/coins/CoinManager.h"
#include "round/coins/CoinSpawner.h"
#include "round/powerups/PowerupFreeze.h"
#include "round/powerups/SpawnQueue.h"

void CoinSpawner::onDoorBroken(NextRoomDoor*) {}
void CoinManager::init() {}
void CoinManager::requestCoinSpawn(engine::Object&) {}
void PowerupFreeze::InitPlane() {}
SpawnQueue* SpawnQueue::instance = nullptr;
void SpawnQueue::push(std::shared_ptr<SpawnInstruction>) {}
bool SpawnQueue::hasNext() {
    return false;
}
std::shared_ptr<SpawnInstruction> SpawnQueue::getNext() {
    return {};
}
void SpawnQueue::Clear() {}
void SpawnQueue::awake() {}
void SpawnQueue::onDestroy() {}
