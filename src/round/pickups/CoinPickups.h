/// The coin pickups: the big coin of some rooms, the pooled small coin that props drop, and the
/// coin burst that spills small coins.
#pragma once

#include "round/pickups/CollectableItem.h"

/// The pooled small coin ("breakCoin" of the debris pool).
class CollectableBouncyCoin : public CollectableItem {
public:
    /// With the unmultiplied value (the collect-coins mission counts it).
    static inline engine::Signal<int> coinPickedUp;
    /// 2 in every round (the in-game module doubles small coins), 1 before the first.
    static inline int coinMultiplier = 1;
    static void setDoubled(bool _doubled) { coinMultiplier = _doubled ? 2 : 1; }

    int coinValue = 1;

    /// Pays `coinValue` x `coinMultiplier`, then goes back to the pool.
    void collect(engine::Object& _collector) override;
    /// Back to the debris pool when it came from there, else destroyed.
    void OnPrepareScene() override;
    void describe(engine::Fields& f) override {
        CollectableItem::describe(f);
        f.add("coinValue", coinValue);
    }
};

/// The big coin ("Collectables/Coin"): pays and reports twice its value.
class CollectableCoin : public CollectableItem {
public:
    static inline engine::Signal<int> coinPickedUp;
    int coinValue = 5;
    void collect(engine::Object& _collector) override;
    void describe(engine::Fields& f) override {
        CollectableItem::describe(f);
        f.add("coinValue", coinValue);
    }
};

/// The coin burst: spills ten pooled coins around itself while coins are allowed; pays nothing
/// itself.
class CollectableCoinExploder : public CollectableItem {
public:
    static constexpr int SpillCount = 10;
    static inline engine::Signal<int> coinPickedUp;
    int coinValue = 10;
    void collect(engine::Object& _collector) override;
    void describe(engine::Fields& f) override {
        CollectableItem::describe(f);
        f.add("coinValue", coinValue);
    }

private:
    void spill() const;
};
