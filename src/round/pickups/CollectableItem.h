/// The base of every pickup: coins, diamonds, power-ups, boosts, bonus time and letters.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class CollectableItem : public engine::Component {
public:
    engine::Signal<> collectedEvent;
    /// Picked up by the collector on `_collector`.
    virtual void collect(engine::Object& _collector) { (void)_collector; }
    virtual void OnPrepareScene() {}
    void describe(engine::Fields& f) override {
        f.operation<&CollectableItem::OnPrepareScene>("OnPrepareScene");
    }
};
