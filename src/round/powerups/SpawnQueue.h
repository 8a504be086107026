/// The first-in-first-out queue of items waiting for a room's power-up point: power-ups and the
/// letters of the daily word, one item a room.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <deque>
#include <memory>

class SpawnInstruction {
public:
    virtual ~SpawnInstruction() = default;
    /// Creates the item at the position; nullptr when it cannot.
    virtual engine::Object* getObject(engine::vec3 position, engine::quat _rotation) = 0;
};

class SpawnQueue : public engine::Component {
public:
    static SpawnQueue* instance;

    static void push(std::shared_ptr<SpawnInstruction> _instruction);
    static bool hasNext();
    /// Takes the oldest instruction out; nullptr when the queue is empty or missing.
    static std::shared_ptr<SpawnInstruction> getNext();
    static void Clear();

    void awake() override;
    void onDestroy() override;

private:
    std::deque<std::shared_ptr<SpawnInstruction>> instructions;
};
