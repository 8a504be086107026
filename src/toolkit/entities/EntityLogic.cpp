/*
 * Default behaviour of an entity's logic: touches and collisions are ignored.
 */
#include "toolkit/entities/EntityLogic.h"

#include "toolkit/entities/FEntityEngine.h"

void BasicEntity::handleTouch(TouchEventType eventType, bool touchStartedFromInside, int touchId) {
    (void)eventType;
    (void)touchStartedFromInside;
    (void)touchId;
}

void BasicEntity::destroy() {
    // The engine drops its share of this logic here, which may delete it; touch no member
    // afterwards.
    if (m_entityEngine) m_entityEngine->removeEntity(m_entityId);
}

void BasicEntity::handleCollision(const FCollision& collision, int separator) {
    (void)collision;
    (void)separator;
}
