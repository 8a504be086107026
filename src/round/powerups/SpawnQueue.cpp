/*
 * Keeps the waiting spawn instructions in the live component and reaches them through static
 * calls, which do nothing while no instance exists. Each awake starts with an empty queue.
 */
#include "round/powerups/SpawnQueue.h"

SpawnQueue* SpawnQueue::instance = nullptr;

void SpawnQueue::awake() {
    instance = this;
    instructions.clear();
}

void SpawnQueue::onDestroy() {
    if (instance == this) instance = nullptr;
}

void SpawnQueue::push(std::shared_ptr<SpawnInstruction> _instruction) {
    // Null instructions are dropped, so a null from getNext means that nothing was waiting.
    if (instance && _instruction) instance->instructions.push_back(std::move(_instruction));
}

bool SpawnQueue::hasNext() {
    return instance && !instance->instructions.empty();
}

std::shared_ptr<SpawnInstruction> SpawnQueue::getNext() {
    if (!hasNext()) return {};
    auto next = std::move(instance->instructions.front());
    instance->instructions.pop_front();
    return next;
}

void SpawnQueue::Clear() {
    if (instance) instance->instructions.clear();
}
