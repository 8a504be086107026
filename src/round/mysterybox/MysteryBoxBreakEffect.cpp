/*
 * Opens a mystery box and hands out the next reward of a bag that all boxes share. A death fills
 * the bag if need be, draws from it and passes the draw to the reward switch, which adds a score,
 * showers pooled coins, throws out one pickup or lets the box simply break. A reward that cannot
 * be given either becomes the plain break or is replaced by another draw. Coins and pickups start
 * above the box and are moved by physics blasts, so they need a rigid body to fly.
 */
#include "round/mysterybox/MysteryBoxBreakEffect.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "round/scoring/GameScores.h"
#include "toolkit/facade3d/T3D.h"
#include "world/breaking/PropBreakPool.h"

#include <cmath>

namespace {
constexpr int BagCapacity = 20;
constexpr float ShowerForce = 100, ThrowForce = 40;
constexpr float MinBlastRadius = 10, MaxBlastRadius = 20;
constexpr float BlastUpwardModifier = 1;
constexpr float ShowerSpread = 2; // radius of the sphere the coins start in
constexpr float MaxShowerSpin = 100, MaxThrowSpin = 50, MinSpin = 5;
constexpr int ThrowSideMin = -10, ThrowSideMax = 10; // whole units along the world's right

// No component is negative, so the spin axis stays within one octant. A shower coin can get up to
// 360 x 100 = 36000 on an axis.
engine::vec3 randomSpin(float maxScale) {
    const engine::vec3 axes{engine::Random::range(0.0f, 360.0f), engine::Random::range(0.0f, 360.0f),
                            engine::Random::range(0.0f, 360.0f)};
    return axes * engine::Random::range(MinSpin, maxScale);
}
} // namespace

void MysteryBoxBreakEffect::initRewards() {
    // The bag is static and filled once, so each box goes on drawing where the last one stopped.
    if (rewardType) return;
    rewardType.emplace(BagCapacity);
    for (RewardType r :
         {RewardType::none, RewardType::coins, RewardType::score, RewardType::boost, RewardType::time})
        rewardType->Add(r);
}

void MysteryBoxBreakEffect::die() {
    initRewards();
    reward(rewardType->getNext());
}

int MysteryBoxBreakEffect::luckyScore(int _points, float _multiplier) {
    // 4001 points under a multiplier of 1.5 make 6001.5, which becomes 6002.
    return static_cast<int>(std::ceil(static_cast<double>(_points) * static_cast<double>(_multiplier)));
}

void MysteryBoxBreakEffect::reward(RewardType _reward) {
    const engine::vec3 centre = transform().position() + engine::vec3{0, RewardLift, 0};
    switch (_reward) {
    case RewardType::score:
        sound(openBoxAudio);
        sound(scoreRewardEffextAudio);
        scoreBonus(engine::Random::range(minRewardScore, maxRewardScore));
        return;
    case RewardType::coins:
        // With coins off the box just breaks, and the coin reward's turn in the bag is still
        // spent.
        if (!coinsAllowed) break;
        sound(openBoxAudio);
        coinShower(centre);
        return;
    case RewardType::boost: {
        const BoostType offered = offeredBoosts[static_cast<size_t>(
            engine::Random::range(0, static_cast<int>(offeredBoosts.size())))];
        const auto usesKey = DataKeys::getKeyForBoostUsesCount(offered);
        // CollectableBoost::collect stores 0 to make a use free, so a count below 1 means that
        // gift is still unused. The replacement draw spends a second turn of the bag. As reward()
        // can be called before initRewards(), a missing bag counts as no reward.
        if (usesKey && SaveManager::loadValueInt(*usesKey) < 1) {
            // Its next use is free already: the box gives the bag's next reward instead.
            reward(rewardType ? rewardType->getNext() : RewardType::none);
            return;
        }
        sound(openBoxAudio);
        throwOut(boostNameArray[static_cast<size_t>(
                     engine::Random::range(0, static_cast<int>(boostNameArray.size())))],
                 centre);
        return;
    }
    case RewardType::time:
        sound(openBoxAudio);
        throwOut(timeRewardName, centre);
        return;
    case RewardType::none:
        break;
    }
    // Reached by the empty reward and by coins that are not allowed. The other rewards have
    // returned by now, so the base's death does not run for them.
    PropBreakEffect::die();
}

void MysteryBoxBreakEffect::coinShower(engine::vec3 _centre) const {
    const int count = engine::Random::range(minCoinsAmount, maxCoinsAmount);
    for (int i = 0; i < count; ++i) {
        engine::Object* coin = PropBreakPool::borrowCoin(
            _centre + engine::Random::insideUnitSphere() * ShowerSpread, engine::quat{1, 0, 0, 0});
        if (!coin) continue; // the pool ran dry: the rest are skipped alike
        auto* body = coin->getComponent<engine::Rigidbody>();
        if (!body) continue;
        // The coins lie within 2 units around the blast's centre, so they are driven outward in
        // all directions. The radius is drawn anew for each coin, which varies the push.
        body->addExplosionForce(ShowerForce, _centre, engine::Random::range(MinBlastRadius, MaxBlastRadius),
                                BlastUpwardModifier, engine::ForceMode::Force);
        body->addRelativeTorque(randomSpin(MaxShowerSpin), engine::ForceMode::Acceleration);
    }
}

void MysteryBoxBreakEffect::throwOut(const char* _templateName, engine::vec3 _centre) const {
    engine::Object* pickup = T3D::instantiateRaw(_templateName, _centre + engine::Random::insideUnitSphere(),
                                                 engine::quat{1, 0, 0, 0});
    // A missing template costs the player the pickup but does no other harm; one without a body
    // stays where it was made.
    if (!pickup) return;
    auto* body = pickup->getComponent<engine::Rigidbody>();
    if (!body) return;
    // The upper bound is left out, as with all whole-number draws here: the side runs from -10 to
    // 9.
    const float side = static_cast<float>(engine::Random::range(ThrowSideMin, ThrowSideMax));
    // The blast sits beside the pickup and pushes it away: a side of 6 sends it mostly towards the
    // world's left.
    const engine::vec3 blastAt = _centre + engine::Random::onUnitSphere() + engine::vec3{1, 0, 0} * side;
    body->addExplosionForce(ThrowForce, blastAt, engine::Random::range(MinBlastRadius, MaxBlastRadius),
                            BlastUpwardModifier, engine::ForceMode::Force);
    body->addRelativeTorque(randomSpin(MaxThrowSpin), engine::ForceMode::Acceleration);
}

void MysteryBoxBreakEffect::scoreBonus(int _points) const {
    // Under the round's multiplier, rounded up, as an epic-combo score announced as "Lucky".
    GameScores::specialScoreBonus(_points, rewardmessageScore);
}

void MysteryBoxBreakEffect::sound(const std::string& _name) const {
    // An emptied name field mutes that sound.
    if (!_name.empty()) Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, _name});
}
