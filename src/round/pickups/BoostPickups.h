/// The pickups a mystery box throws out: the free boost and the extra time. They fly out as
/// bodies; a second after they land in the world they join the loose coins' layer, so the coin
/// magnet pulls them too, and every knock shuffles the stripes of their look.
#pragma once

#include "core/persistence/BoostType.h"
#include "engine/render/Material.h"
#include "round/pickups/CollectableItem.h"

#include <memory>

class MysteryBoxPickup : public CollectableItem {
public:
    static constexpr float SecondsBeforeLoose = 1;
    static constexpr int LooseCoinLayer = 23;

    std::shared_ptr<engine::Material> m_material; // the look's shared material

    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void describe(engine::Fields& f) override {
        CollectableItem::describe(f);
        f.add("m_material", m_material);
    }

protected:
    static constexpr const char* PickUpSound = "MysteryBoxBoostPickUp";
};

/// Makes the next use of its boost free.
class CollectableBoost : public MysteryBoxPickup {
public:
    BoostType m_boostype = BoostType::EndBlast;
    void collect(engine::Object& _collector) override;
    void describe(engine::Fields& f) override {
        MysteryBoxPickup::describe(f);
        f.add("m_boostype", m_boostype);
    }
};

/// Ten more seconds on the round clock ("T3DRaw/CollectableTime").
class CollectableBoostSunClock : public MysteryBoxPickup {
public:
    static constexpr float BonusSeconds = 10;
    void collect(engine::Object& _collector) override;
};
