/// The trigger on Rufus that picks things up: whatever pickup enters it is collected, once.
/// Layers and collider placement decide what can touch it.
#pragma once

#include "engine/scene/Component.h"

class CoinCollector : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
};
