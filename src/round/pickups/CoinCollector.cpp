/*
 * Passes its own object as the collector; colliders without a pickup are ignored.
 */
#include "round/pickups/CoinCollector.h"

#include "engine/physics/Collider.h"
#include "round/pickups/CollectableItem.h"

void CoinCollector::onTriggerEnter(engine::Collider& other) {
    if (auto* item = other.object().getComponent<CollectableItem>()) item->collectOnce(object());
}
