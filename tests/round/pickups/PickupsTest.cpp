/*
 * Collects pickups and checks what they pay, which events they raise, which modes they start and
 * when they leave the world. One test brings colliders together through physics; the others call
 * collectOnce or OnPrepareScene themselves on pickups built from bare objects. Results come back
 * through the fixture's event recorder, through static events and through static state such as the
 * mode flags and saved values. The static events outlive a test but its listeners are locals, so a
 * test that adds one clears the event before it returns. Removal shows only after a frame, which
 * is why lookups by name follow frames(1).
 */
#include "../PickupFixture.h"
#include "core/persistence/SaveManager.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "round/coins/CoinSpawner.h"
#include "round/frenzy/Frenzy.h"
#include "round/pickups/BoostPickups.h"
#include "round/pickups/CoinCollector.h"
#include "round/pickups/CoinPickups.h"
#include "round/pickups/CollectableLetter.h"
#include "round/pickups/PowerUpPickups.h"
#include "round/powerups/PowerupFreeze.h"
#include "round/powerups/PowerupSpeed.h"
#include "round/starmode/StarMode.h"

namespace pickuptest {
namespace {

using Pickups = PickupTest;

// The component goes on an otherwise empty object, so its fields hold the class defaults and not a
// template's values. A test that depends on an amount sets it first.
template <class T> T& pickup(const char* name) {
    return *engine::Object::create(name)->addComponent<T>();
}

TEST_F(Pickups, TouchingTheCollectorWithTwoCollidersPaysOnce) {
    auto& coin = pickup<CollectableCoin>("Coin");
    coin.coinValue = 5;
    // The spheres overlap around the coin's centre, at x -0.3 and 0.3, so one arriving collector
    // meets both and a single visit can be reported twice.
    for (float x : {-0.3f, 0.3f}) {
        auto* sphere = coin.object().addComponent<engine::SphereCollider>();
        sphere->setCenter({x, 0, 0});
        sphere->setTrigger(true);
    }
    engine::Object& rufus = *engine::Object::create("Rufus");
    // He starts 20 units off so that nothing overlaps while the first two frames start the
    // components. The touch then comes from the move alone.
    rufus.transform().setPosition({20, 0, 0});
    auto* body = rufus.addComponent<engine::Rigidbody>();
    body->setKinematic(true);
    rufus.addComponent<engine::SphereCollider>()->setTrigger(true);
    rufus.addComponent<CoinCollector>();
    frames(2);
    body->movePosition({0, 0, 0});
    seconds(0.5f);
    // The count is the real check: paying once per collider would give two events. A coinValue of
    // 5 arrives as 10, twice the field.
    ASSERT_EQ(count(PEvent::CoinsReceived), 1u);
    EXPECT_EQ(heard(PEvent::CoinsReceived)[0].value, 10);
}

TEST_F(Pickups, CoinsPayAndReportTheirValues) {
    std::vector<int> big, small;
    struct Ears {
        std::vector<int>* big;
        std::vector<int>* small;
        void onBig(int v) { big->push_back(v); }
        void onSmall(int v) { small->push_back(v); }
    } ears{&big, &small};
    CollectableCoin::coinPickedUp.add(&ears, &Ears::onBig);
    CollectableBouncyCoin::coinPickedUp.add(&ears, &Ears::onSmall);

    auto& bigCoin = pickup<CollectableCoin>("Coin");
    bigCoin.coinValue = 5;
    bigCoin.collectOnce(bigCoin.object());
    // Doubling is a static switch on the bouncy coins, not a field of one coin, so it is set
    // before the small coin is collected.
    CollectableBouncyCoin::setDoubled(true);
    auto& smallCoin = pickup<CollectableBouncyCoin>("breakCoin");
    smallCoin.coinValue = 1;
    smallCoin.collectOnce(smallCoin.object());
    auto& diamond = pickup<CollectableDiamond>("Diamond");
    diamond.collectOnce(diamond.object());

    const auto coins = heard(PEvent::CoinsReceived);
    ASSERT_EQ(coins.size(), 3u);
    // What is paid and what listeners hear can differ. The big coin of 5 pays 10 and reports 10;
    // the small coin of 1 pays 2 while doubled but reports 1. The diamond's count is left at its
    // default, so it pays 0 and its text reads "$0".
    EXPECT_EQ(coins[0].value, 10);
    EXPECT_EQ(coins[1].value, 2);
    EXPECT_EQ(coins[2].value, 0);
    EXPECT_EQ(big, std::vector<int>{10});
    EXPECT_EQ(small, std::vector<int>{1});
    ASSERT_EQ(count(PEvent::EffectText), 1u);
    EXPECT_EQ(heard(PEvent::EffectText)[0].text, "EXTRA COINS\n$0");
    frames(1);
    EXPECT_FALSE(engine::World::current().find("Coin"));
    EXPECT_FALSE(engine::World::current().find("Diamond"));
    CollectableCoin::coinPickedUp.clear();
    CollectableBouncyCoin::coinPickedUp.clear();
}

TEST_F(Pickups, EveryPowerUpCountsOnceAndStartsItsPowerUp) {
    // The game's own object stands in as the collector here, where the other tests pass the
    // pickup's object to collectOnce.
    engine::Object& game = Kelvane::instance()->object();
    std::vector<PowerupType> counted;
    struct Ears {
        std::vector<PowerupType>* counted;
        void on(PowerUpItem* item) { counted->push_back(item->powerupType); }
    } ears{&counted};
    PowerUpItem::collectedEvent.add(&ears, &Ears::on);

    pickup<CollectableFrenzy>("Disco").collectOnce(game);
    pickup<CollectableBonusTime>("TimeStop").collectOnce(game);
    pickup<CollectableDoubleSpeed>("PowerupSpeed").collectOnce(game);
    pickup<CollectableDoubleSize>("Star").collectOnce(game);
    pickup<CollectableDiamond>("Diamond").collectOnce(game);

    // The diamond counts under Size just as the star does, so five pickups give four different
    // kinds and Size comes twice.
    EXPECT_EQ(counted, (std::vector<PowerupType>{PowerupType::Disco, PowerupType::Freeze, PowerupType::Speed,
                                                 PowerupType::Size, PowerupType::Size}));
    EXPECT_EQ(count(PEvent::ActivatePoweUp), 5u);
    EXPECT_TRUE(Frenzy::isInFrenzy());
    EXPECT_TRUE(PowerupFreeze::isTimeFreezed());
    EXPECT_TRUE(PowerupSpeed::isEnabled);
    EXPECT_TRUE(StarMode::isEnabled);
    PowerUpItem::collectedEvent.clear();
}

TEST_F(Pickups, ALetterCollectedReportsItThenItsRemovalAndOneClearedAwayOnlyItsRemoval) {
    auto& collected = pickup<CollectableLetter>("Letter");
    collected.collectOnce(collected.object());
    // A frame runs after each letter so that the first one's removal is recorded before the second
    // letter exists. Without it the order of the events would say nothing.
    frames(1);
    auto& cleared = pickup<CollectableLetter>("Letter");
    cleared.OnPrepareScene();
    frames(1);
    std::vector<PEvent> order;
    // Other events are left out, so the expected list is exactly three long: collected and removed
    // for the first letter, removed alone for the one cleared away.
    for (const Heard& h : recorder->heard)
        if (h.event == PEvent::LetterCollected || h.event == PEvent::OldLetterRemoved)
            order.push_back(h.event);
    EXPECT_EQ(order, (std::vector<PEvent>{PEvent::LetterCollected, PEvent::OldLetterRemoved,
                                          PEvent::OldLetterRemoved}));
}

TEST_F(Pickups, MysteryBoxPickupsJoinTheLooseCoinsASecondAfterTheirFirstFrame) {
    auto& early = pickup<CollectableBoost>("CollectableBoostStar");
    auto& late = pickup<CollectableBoost>("CollectableBoostStar");
    // Half a second is short of the one-second wait, so the early pickup is collected before it
    // would change layer. The late one is left alone until 0.5 + 0.7 = 1.2 s, just past the wait.
    seconds(0.5f);
    early.collectOnce(early.object());
    // Read before another frame runs, because a collected pickup is gone from the world a frame
    // later.
    engine::Object* earlyObject = &early.object();
    EXPECT_NE(earlyObject->layer(), MysteryBoxPickup::LooseCoinLayer);
    seconds(0.7f);
    EXPECT_EQ(late.object().layer(), MysteryBoxPickup::LooseCoinLayer);
}

TEST_F(Pickups, AFreeBoostMakesTheNextUseOfItsBoostFree) {
    struct Case {
        BoostType boost;
        const char* usesKey;
    };
    // The coin magnet has no key among the three counters, so its null entry means that all of
    // them must keep their value.
    for (const Case c :
         {Case{BoostType::EndBlast, "bEndTotal"}, Case{BoostType::ExtraTime, "bTimeTotal"},
          Case{BoostType::ExtraMultiplier, "bScoreTotal"}, Case{BoostType::CoinMagnet, nullptr}}) {
        // The counters go back to 3 for each case, or the 0 left by one boost would be mistaken
        // for the work of the next.
        for (const char* key : {"bEndTotal", "bTimeTotal", "bScoreTotal"})
            SaveManager::saveValue(key, 3);
        auto& boost = pickup<CollectableBoost>("CollectableBoostStar");
        boost.m_boostype = c.boost;
        boost.collectOnce(boost.object());
        // The boost's own counter drops to 0 and the others stay at 3: ExtraTime gives bTimeTotal
        // 0 and bEndTotal and bScoreTotal 3. The null test has to come first, since a string_view
        // cannot be compared with a null pointer.
        for (const char* key : {"bEndTotal", "bTimeTotal", "bScoreTotal"})
            EXPECT_EQ(SaveManager::loadValueInt(key), c.usesKey && std::string_view(key) == c.usesKey ? 0 : 3)
                << key << " after boost " << static_cast<int>(c.boost);
    }
    // Four cases, four sounds: the magnet plays one as well, although it touches no counter.
    EXPECT_EQ(count(PEvent::EffectAudio), 4u);
    EXPECT_EQ(heard(PEvent::EffectText).back().text, "FREE BOOST");

    auto& clock = pickup<CollectableBoostSunClock>("CollectableTime");
    clock.collectOnce(clock.object());
    ASSERT_EQ(count(PEvent::AddTime), 1u);
    EXPECT_EQ(heard(PEvent::AddTime)[0].value, 10);
    EXPECT_EQ(heard(PEvent::EffectText).back().text, "+10 SEC");
}

TEST_F(Pickups, ACoinBurstWhileCoinsAreNotAllowedRaisesNothingAndStillGoes) {
    int raised = 0;
    struct Ears {
        int* raised;
        void on(int) { ++*raised; }
    } ears{&raised};
    CollectableCoinExploder::coinPickedUp.add(&ears, &Ears::on);
    // Both bursts must vanish, yet only one may raise the event. Running the forbidden case first
    // also leaves the static permission switched on at the end.
    for (bool allowed : {false, true}) {
        CoinSpawner::setCoinsAllowed(allowed);
        auto& burst = pickup<CollectableCoinExploder>("CoinBurst");
        burst.collectOnce(burst.object());
        frames(1);
        EXPECT_FALSE(engine::World::current().find("CoinBurst"));
    }
    EXPECT_EQ(raised, 1);
    CollectableCoinExploder::coinPickedUp.clear();
}

} // namespace
} // namespace pickuptest
