/*
 * Breaks mystery boxes and works out from the traces they leave which reward came out. Rewards are
 * drawn from a bag that gives out its five kinds before any comes again, so the tests count over
 * whole rounds of boxes. What a box may give depends on the stored boost uses and on the static
 * coin switch; both are set before every test here and changed by the tests that need other
 * rewards.
 */
#include "../PickupFixture.h"
#include "core/persistence/SaveManager.h"
#include "round/coins/CoinSpawner.h"
#include "round/mysterybox/MysteryBoxBreakEffect.h"

#include <map>

namespace pickuptest {
namespace {

using Reward = MysteryBoxBreakEffect::RewardType;

class MysteryBoxes : public PickupTest {
protected:
    void SetUp() override {
        PickupTest::SetUp();
        // Bare templates suffice, since a reward is recognised by the name of the object it
        // spawns.
        for (const char* name : {"CollectableBoostStar", "CollectableBoostMultiplier",
                                 "CollectableBoostHourGlass", "CollectableTime"})
            write(std::string("T3DRaw/") + name + ".yaml", std::string("object: ") + name + "\n");
        CoinSpawner::setCoinsAllowed(true);
        // With uses stored for the three boosts, the boost reward can be drawn; at 0 the bag
        // passes it over.
        setBoostUses(2);
    }
    static void setBoostUses(int uses) {
        for (const char* key : {"bEndTotal", "bTimeTotal", "bScoreTotal"})
            SaveManager::saveValue(key, uses);
    }
    /// Breaks one box and tells which reward came out of it.
    Reward breakBox() {
        recorder->heard.clear();
        auto* box = engine::Object::create("MysteryBox")->addComponent<MysteryBoxBreakEffect>();
        box->die();
        // Copied while the box still exists, because the sound is compared after the box is
        // destroyed.
        const std::string openSound = box->openBoxAudio;
        engine::destroy(&box->object());
        frames(1);
        // A score shows in its event, time and boosts in a spawned object, and coins in the
        // opening sound. The sound is looked at last, once the other rewards are ruled out.
        if (count(PEvent::AddScore)) return Reward::score;
        auto& scene = engine::World::current();
        const bool time = scene.find("CollectableTime");
        const bool boost = scene.find("CollectableBoostStar") || scene.find("CollectableBoostMultiplier") ||
                           scene.find("CollectableBoostHourGlass");
        // A collectable left in the world would be found again and taken for the next box's
        // reward.
        for (const char* name : {"CollectableTime", "CollectableBoostStar", "CollectableBoostMultiplier",
                                 "CollectableBoostHourGlass"})
            if (engine::Object* o = scene.find(name)) engine::destroy(o);
        if (time) return Reward::time;
        if (boost) return Reward::boost;
        for (const Heard& h : heard(PEvent::EffectAudio))
            if (h.text == openSound) return Reward::coins;
        return Reward::none; // the plain break, with its debris sound at most
    }
};

TEST_F(MysteryBoxes, EveryFiveBoxesGiveTheFiveRewardsOnceEach) {
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::map<Reward, int> got;
        for (int i = 0; i < 5; ++i)
            got[breakBox()] += 1;
        // Five different rewards from five boxes means that none came twice.
        EXPECT_EQ(got.size(), 5u) << "cycle " << cycle;
    }
}

TEST_F(MysteryBoxes, ABoostAlreadyFreeIsReplacedByTheNextRewardOfTheBag) {
    setBoostUses(0);
    std::map<Reward, int> got;
    // Without boosts four rewards remain, so eight boxes give two of each.
    for (int i = 0; i < 8; ++i)
        got[breakBox()] += 1;
    EXPECT_EQ(got.count(Reward::boost), 0u);
    for (Reward r : {Reward::none, Reward::score, Reward::coins, Reward::time})
        EXPECT_EQ(got[r], 2) << static_cast<int>(r);
}

TEST_F(MysteryBoxes, CoinsWhileCoinsAreNotAllowedBreakTheBoxPlainly) {
    CoinSpawner::setCoinsAllowed(false);
    std::map<Reward, int> got;
    for (int i = 0; i < 5; ++i)
        got[breakBox()] += 1;
    // One is the bag's own empty reward, the other is the coin reward turned into a plain break.
    EXPECT_EQ(got[Reward::none], 2);
    EXPECT_EQ(got.count(Reward::coins), 0u);
}

TEST_F(MysteryBoxes, TheLuckyScoreIsTheDrawTimesTheMultiplierRoundedUp) {
    EXPECT_EQ(MysteryBoxBreakEffect::luckyScore(4000, 3), 12000);
    // 4001 × 1.5 = 6001.5, which is rounded up to 6002.
    EXPECT_EQ(MysteryBoxBreakEffect::luckyScore(4001, 1.5f), 6002);
    // Five boxes are one full bag, so the score reward comes up among them and the checks inside
    // do run.
    for (int i = 0; i < 5; ++i)
        if (breakBox() == Reward::score) {
            const double points = *heard(PEvent::AddScore)[0].value;
            EXPECT_GE(points, 4000);
            EXPECT_LT(points, 10000);
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix.
            EXPECT_EQ(heard(PEvent::EffectText)[0].text.rfind("Lucky\n", 0), 0u);
        }
}

} // namespace
} // namespace pickuptest
