/// The base of the power-up pickups (star, party, double speed, time freeze) and the diamond:
/// collecting one tells the missions and plays the power-up chime.
#pragma once

#include "core/persistence/PowerupType.h"
#include "round/pickups/CollectableItem.h"

class PowerUpItem : public CollectableItem {
public:
    /// Every power-up collected, with the pickup (the collect-power-up missions count it). It
    /// hides the instance event of the base on purpose: `CollectableItem::collectedEvent`.
    static inline engine::Signal<PowerUpItem*> collectedEvent;

    PowerupType powerupType = PowerupType::Size;

    /// Raises the static event, dispatches ActivatePoweUp, then the base's collect.
    void collect(engine::Object& _collector) override;
    void describe(engine::Fields& f) override {
        CollectableItem::describe(f);
        f.add("powerupType", powerupType);
    }
};
