/// The power-up pickups: each starts its power-up, tells the missions and goes.
#pragma once

#include "engine/scene/Ref.h"
#include "round/pickups/PowerUpItem.h"

namespace engine {
class MeshRenderer;
}

/// The time freeze ("Collectables/TimeStop").
class CollectableBonusTime : public PowerUpItem {
public:
    void awake() override;
    void collect(engine::Object& _collector) override;

private:
    engine::Ref<engine::MeshRenderer> m_renderer; // the first among its object and children
};

/// A diamond in a room: extra coins, counted as a power-up of its template's kind.
class CollectableDiamond : public PowerUpItem {
public:
    int coinCount = 0; // paid twice over
    void collect(engine::Object& _collector) override;
    void describe(engine::Fields& f) override {
        PowerUpItem::describe(f);
        f.add("coinCount", coinCount);
    }
};

/// The star: star mode.
class CollectableDoubleSize : public PowerUpItem {
public:
    void awake() override;
    void collect(engine::Object& _collector) override;

private:
    engine::Ref<engine::MeshRenderer> m_renderer;
};

/// Double speed ("Collectables/PowerupSpeed").
class CollectableDoubleSpeed : public PowerUpItem {
public:
    void awake() override { powerupType = PowerupType::Speed; }
    void collect(engine::Object& _collector) override;
};

/// The party ("Collectables/Disco"): a frenzy.
class CollectableFrenzy : public PowerUpItem {
public:
    static constexpr const char* megaText = "MEGA PARTY TIME";
    void awake() override { powerupType = PowerupType::Disco; }
    void collect(engine::Object& _collector) override;
};
