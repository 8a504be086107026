/// The death of a mystery box: it opens and gives one reward from a bag of five shared by every
/// box of the run (each reward once per five boxes): nothing but the break, a lucky score, a
/// shower of coins, a free-boost pickup or ten more seconds.
#pragma once

#include "core/persistence/BoostType.h"
#include "core/random/ShuffleBag.h"
#include "engine/base/Maths.h"
#include "world/breaking/PropBreakEffect.h"

#include <array>
#include <optional>
#include <string>

class MysteryBoxBreakEffect : public PropBreakEffect {
public:
    enum class RewardType { none = 0, score = 1, coins = 2, boost = 3, time = 4 };

    static inline std::optional<ShuffleBag<RewardType>> rewardType;
    /// The boosts a box may make free, in this order.
    static constexpr std::array<BoostType, 3> offeredBoosts{BoostType::EndBlast, BoostType::ExtraMultiplier,
                                                            BoostType::ExtraTime};
    static inline bool coinsAllowed = false;
    static constexpr int minCoinsAmount = 20, maxCoinsAmount = 40;      // drawn from 20 to 39
    static constexpr int minRewardScore = 4000, maxRewardScore = 10000; // drawn from 4000 to 9999
    static constexpr std::array<const char*, 3> boostNameArray{
        "CollectableBoostHourGlass", "CollectableBoostMultiplier", "CollectableBoostStar"};
    static constexpr const char* timeRewardName = "CollectableTime";
    static constexpr const char* rewardmessageScore = "Lucky";
    static constexpr float RewardLift = 7.5f; // units above the box where rewards fly out

    std::string scoreRewardEffextAudio = "MysteryBoxScore";
    std::string openBoxAudio = "MysteryBoxOpen";

    void describe(engine::Fields& f) override {
        PropBreakEffect::describe(f);
        f.add("scoreRewardEffextAudio", scoreRewardEffextAudio).add("openBoxAudio", openBoxAudio);
    }
    void die() override;

    static void initRewards();
    static void enableCoins() { coinsAllowed = true; }
    static void disableCoins() { coinsAllowed = false; }
    void reward(RewardType _reward);

    /// What the score reward adds for a draw of `_points` under `_multiplier`: rounded up.
    static int luckyScore(int _points, float _multiplier);

private:
    void coinShower(engine::vec3 _centre) const;
    void throwOut(const char* _templateName, engine::vec3 _centre) const;
    void scoreBonus(int _points) const;
    void sound(const std::string& _name) const;
};
