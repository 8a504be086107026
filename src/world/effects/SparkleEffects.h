/// A sparkle of stars above coins (`CoinEffects`, always) and shiny things (`SparkleEffect`, only
/// above the lowest tier and never on Android phones, where it costs too much).
#pragma once

#include "engine/resources/Template.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>

class CoinEffects : public engine::Component {
public:
    static constexpr std::string_view SparklePath = "SparkleStars/SparkleStars";
    static constexpr float CoinOffset = 1.7f; // units above the coin
    static constexpr float CoinStartSize = 1.5f;

    void awake() override { addSparkle(*this, CoinOffset, CoinStartSize); }

    /// Makes the sparkle `upwards` units above `on`, as its child, with particles of `startSize`.
    static void addSparkle(engine::Component& on, float upwards, float startSize);

private:
    // Shared by every sparkle, but not owned: a template outliving its world (a game closed and
    // another opened in the same process) has no objects left to copy, so it is loaded again.
    static inline std::weak_ptr<engine::Template> sparkleEffectPrefab;
};

class SparkleEffect : public engine::Component {
public:
    float upwardsModifier = 0;
    float startSize = 1.5f;
    void describe(engine::Fields& f) override {
        f.add("upwardsModifier", upwardsModifier).add("startSize", startSize);
    }
    void awake() override;
};
