/*
 * Checks how coins are rationed by room, which rooms get big coins, and how the magnet gathers
 * loose coins. The budget tests use bare rooms and props and call CoinManager directly, with no
 * real room change or broken prop. Its reserve, draining flag and current room are static and
 * shared by these tests, so they are set again wherever a known start matters. The magnet test
 * instead needs running physics frames, because its coins are found and moved over time.
 */
#include "../PickupFixture.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "round/coins/CoinMagnet.h"
#include "round/coins/CoinMagnetCoinCast.h"
#include "round/coins/CoinManager.h"
#include "round/coins/CoinSpawner.h"
#include "world/rooms/NextRoomDoor.h"
#include "world/rooms/Room.h"

namespace pickuptest {
namespace {

class Coins : public PickupTest {
protected:
    void SetUp() override {
        PickupTest::SetUp();
        // Static values outlive a test, so a reserve or draining flag left by an earlier one would
        // let coins drop beyond a room's budget.
        CoinManager::reserve = 0;
        CoinManager::isReserveDraining = false;
        CoinManager::init();
    }
    Room& room(int number) {
        Room* r = engine::Object::create("Room")->addComponent<Room>();
        r->roomNumber = number;
        return *r;
    }
    // Parenting the prop under the room is what ties its coin requests to that room.
    engine::Object& propIn(Room& r) { return *engine::Object::create("Desk", &r.object()); }
    /// Leaves the current room for `next`, as a room activation does.
    void enter(Room& next) {
        // Must run while currentRoom is still the room being left, because that room's unspent
        // budget is banked here. With the two lines swapped, the new room's budget would be banked
        // instead.
        CoinManager::onRoomEntered(next.roomNumber);
        CoinManager::currentRoom = &next;
    }
    // Asks n times for the same prop object, so n counts requests, not props created.
    void breakProps(Room& r, int n) {
        engine::Object& prop = propIn(r);
        for (int i = 0; i < n; ++i)
            CoinManager::requestCoinSpawn(prop);
    }
};

TEST_F(Coins, ARoomDropsAtMostItsBudgetAndOnlyWhileItIsTheCurrentRoom) {
    Room& first = room(1);
    breakProps(first, 30);
    EXPECT_EQ(first.coinsSpawned, 0) << "no room entered yet";
    enter(first);
    breakProps(first, 30);
    EXPECT_GT(first.coinsSpawned, 0);
    EXPECT_LT(first.coinsSpawned, 10) << "one chance in three a prop";
    // Enough further requests to use up the budget; stopping at exactly 10 shows the cap.
    breakProps(first, 200);
    EXPECT_EQ(first.coinsSpawned, 10);
    EXPECT_EQ(CoinManager::reserve, 0);
    Room& second = room(2);
    enter(second);
    breakProps(first, 50);
    EXPECT_EQ(second.coinsSpawned, 0) << "the room left behind drops nothing";
}

TEST_F(Coins, LeftoverBudgetFloodsTheReserveAboveTenAndDrainsUntilEmpty) {
    struct Case {
        std::vector<int> usedPerRoom;
        int reserve;
        bool draining;
    };
    // A room adds 10 minus its used coins to the reserve: 6 + 6 = 12 starts the draining, 5 + 5 =
    // 10 is not above ten and does not, and 0 + 0 + 1 leaves 1.
    for (const Case& c : {Case{{4, 4}, 12, true}, Case{{5, 5}, 10, false}, Case{{10, 10, 9}, 1, false}}) {
        CoinManager::reserve = 0;
        CoinManager::isReserveDraining = false;
        // Without this, the first room entered would bank the 10 unspent coins of room 9 from the
        // case before.
        CoinManager::currentRoom = nullptr;
        for (int used : c.usedPerRoom) {
            Room& r = room(1);
            r.coinsSpawned = used;
            enter(r);
        }
        // A room is banked only on leaving it, so one more room is entered to count the last one;
        // without it the first case would stop at 6.
        enter(room(9));
        EXPECT_EQ(CoinManager::reserve, c.reserve);
        EXPECT_EQ(CoinManager::isReserveDraining, c.draining);
    }

    // Draining: props beyond a spent budget come out of the reserve until it is gone, then stop.
    CoinManager::reserve = 12;
    CoinManager::isReserveDraining = true;
    Room& spent = room(3);
    enter(spent);
    CoinManager::reserve = 12; // entering banked the previous room's budget
    spent.coinsSpawned = 10;
    breakProps(spent, 400);
    EXPECT_EQ(spent.coinsSpawned, 10) << "reserve drops do not count in the room";
    EXPECT_EQ(CoinManager::reserve, 0);
    EXPECT_FALSE(CoinManager::isReserveDraining);
}

TEST_F(Coins, BigCoinRoomsAreEvenButNotMultiplesOfFourOrThree) {
    // 6 and 18 are ruled out by three, 4 and 8 by four, 12 and 24 by both.
    for (int n : {2, 10, 14, 22, 26, 34})
        EXPECT_TRUE(CoinSpawner::isBigCoinRoom(n)) << n;
    for (int n : {1, 3, 4, 6, 8, 12, 18, 24})
        EXPECT_FALSE(CoinSpawner::isBigCoinRoom(n)) << n;
}

TEST_F(Coins, TheMagnetReachesFurtherWithEachUpgradeLevel) {
    EXPECT_FLOAT_EQ(CoinMagnetCoinCast::radiusForLevel(0), 5);
    EXPECT_NEAR(CoinMagnetCoinCast::radiusForLevel(3), 10.07f, 1e-4f);
}

TEST_F(Coins, TheMagnetFindsEachLooseCoinOnceAndPullsItUnlessItWasCollectedFirst) {
    engine::Object& rufus = *engine::Object::create("Rufus");
    rufus.addComponent<CoinMagnetCoinCast>();
    auto* pull = rufus.addComponent<CoinMagnet>();
    const auto looseCoin = [](engine::vec3 at) {
        engine::Object& coin = *engine::Object::create("breakCoin");
        coin.setLayer(CoinMagnetCoinCast::LooseCoinLayer);
        coin.transform().setPosition(at);
        auto* body = coin.addComponent<engine::Rigidbody>();
        // Without gravity the coins stay where they are put, so a change in position comes from
        // the magnet.
        body->setUseGravity(false);
        coin.addComponent<engine::SphereCollider>()->setRadius(0.3f);
        return body;
    };
    // About 3.6 and 9.2 from the origin, on either side of the level 0 radius of 5.
    engine::Rigidbody* near = looseCoin({3, 2, 0});
    engine::Rigidbody* far = looseCoin({9, 2, 0});
    int found = 0;
    struct Ears {
        int* found;
        void on(engine::Rigidbody*) { ++*found; }
    } ears{&found};
    CoinMagnetCoinCast::coinPickedUp.add(&ears, &Ears::on);
    seconds(0.25f);
    EXPECT_EQ(found, 1) << "only within the radius of 5";
    EXPECT_EQ(near->object().layer(), CoinMagnetCoinCast::PulledCoinLayer);
    EXPECT_EQ(far->object().layer(), CoinMagnetCoinCast::LooseCoinLayer);
    seconds(0.6f);
    EXPECT_EQ(found, 1) << "a found coin is not found again";
    EXPECT_LT(near->object().transform().position().x, 3) << "pulled towards Rufus";

    // Being found and joining the pull are separate steps. This coin is switched off between them,
    // so it raises found to 2 while the pull still holds just the first coin.
    engine::Rigidbody* grabbed = looseCoin({-2, 2, 0});
    seconds(0.25f);
    grabbed->object().setActive(false); // collected: back in the pool
    seconds(0.3f);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(pull->pulledCount(), 1u) << "the collected coin never joined the pull";
    // The signal is static and the listener is a local, so a connection left here would point to a
    // dead object after the test.
    CoinMagnetCoinCast::coinPickedUp.remove(&ears, &Ears::on);
}

TEST_F(Coins, TheSwitchTurnsTheDoorCoinListenerOnAndOff) {
    // Other listeners (the door-breaking mission) may hear the door too: count the coins' own.
    CoinSpawner::setCoinsAllowed(false);
    // Counted with the coins' listener off, as a base. Switching on twice must then add one
    // listener, not two, or a single switch-off would leave one behind.
    const size_t others = NextRoomDoor::doorBroken.size();
    CoinSpawner::setCoinsAllowed(true);
    CoinSpawner::setCoinsAllowed(true);
    EXPECT_EQ(NextRoomDoor::doorBroken.size(), others + 1);
    CoinSpawner::setCoinsAllowed(false);
    EXPECT_EQ(NextRoomDoor::doorBroken.size(), others);
    EXPECT_FALSE(CoinSpawner::areCoinsAllowed);
}

} // namespace
} // namespace pickuptest
