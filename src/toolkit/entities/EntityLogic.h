/// The logic of an entity of `FEntityEngine`: what hears its touches. `BasicEntity` is the plain
/// base that does nothing but know its id and engine; the controller buttons of the control layer
/// derive from it, though the shipped game never creates them.
#pragma once

#include "toolkit/touch/TouchRecords.h"

class FEntityEngine;
struct FCollision;

class IEntityLogic {
public:
    virtual ~IEntityLogic() = default;
    virtual int entityId() const = 0;
    virtual void entityId(int _id) = 0;
    virtual FEntityEngine* entityEngine() const = 0;
    virtual void entityEngine(FEntityEngine* _engine) = 0;
    /// A touch on the entity's area; `touchId` is the index in the 2D pool, -1 for a roll-out
    /// noticed when no touch was over the entity.
    virtual void handleTouch(TouchEventType eventType, bool touchStartedFromInside, int touchId) = 0;
};

class BasicEntity : public IEntityLogic {
public:
    int entityId() const override { return m_entityId; }
    void entityId(int _id) override { m_entityId = _id; }
    FEntityEngine* entityEngine() const override { return m_entityEngine; }
    void entityEngine(FEntityEngine* _engine) override { m_entityEngine = _engine; }
    void handleTouch(TouchEventType eventType, bool touchStartedFromInside, int touchId) override;

    virtual void init() {}
    virtual void update() {}
    /// Removes its entity from its engine.
    virtual void destroy();
    /// Nothing in the engine calls it: entities are not moved or collided by the engine itself.
    virtual void handleCollision(const FCollision& collision, int separator);

protected:
    int m_entityId = -1;
    FEntityEngine* m_entityEngine = nullptr; // the engine that holds the entity; it outlives it
};
