// The debris pool and prop breaking: pieces made once, lent until a kind runs out, taken back
// once, returned by time, by sight or by the next round's scene; and what a break throws.
#include "WorldFixture.h"
#include "core/device/TheDevice.h"
#include "core/lifetime/TimedEnds.h"
#include "core/persistence/SaveManager.h"
#include "engine/render/Camera.h"
#include "round/pickups/CollectableItem.h"
#include "world/breaking/PropBreakEffect.h"
#include "world/breaking/PropBreakPool.h"
#include "world/breaking/ReturnToPoolTimed.h"
#include "world/health/PropHealthColorDamage.h"

#include <algorithm>
#include <set>

using namespace worldtest;
using engine::Object;
using engine::vec3;

namespace {

// Exercises the debris pool through its static borrow and return calls, and counts what is left
// with parkedCount. Adding the pool component makes every piece up front; a lent piece is an
// active child of the BreakPool object and a parked one an inactive child. Props reach the same
// pool when they break or are hit hard, so those tests measure the difference in pieces out or
// parked around a blow. Anything that affects the size of the pool, such as the performance tier,
// has to be set before it is created.
const engine::quat NoTurn{1, 0, 0, 0};

class BreakPoolTest : public WorldTest {
protected:
    // Call this before borrowing or breaking anything, and once per test: the static calls work on
    // the pool made here.
    PropBreakPool& pool() {
        Object* holder = Object::create("Kelvane");
        return *holder->addComponent<PropBreakPool>();
    }
    /// A camera at `at` looking along +z, so what stands ahead of it is seen.
    void camera(vec3 at) {
        Object* o = Object::create("GameCamera");
        o->transform().setPosition(at);
        o->addComponent<engine::Camera>();
    }
    /// Every active piece named with `stem` in the world.
    int piecesOut(std::string_view stem) {
        int n = 0;
        Object* parent = world->find("BreakPool");
        // Parked pieces hang under the same parent as lent ones, so being active is what tells
        // them apart.
        for (engine::Transform* child : parent->transform().children())
            if (child->object().activeSelf() && child->object().name().starts_with(stem)) ++n;
        return n;
    }
};

} // namespace

TEST_F(BreakPoolTest, KindsRunOutAndNeverGrow) {
    PropBreakPool& debris = pool();
    EXPECT_EQ(debris.parkedCount("breakCoin"), 150u);
    EXPECT_EQ(debris.parkedCount("breakBook1"), 5u);
    EXPECT_EQ(debris.parkedCount("generic"), 30u);
    // The message reads the first problem only when the check fails, so an empty list is not read
    // here.
    EXPECT_TRUE(problems.empty()) << problems.front();

    for (int i = 0; i < 150; ++i) {
        Object* coin = PropBreakPool::borrowCoin({0, 2, 0}, NoTurn);
        ASSERT_NE(coin, nullptr) << i;
        EXPECT_EQ(coin->layer(), 23);
        EXPECT_TRUE(coin->getComponent<engine::Rigidbody>()->useGravity());
    }
    // With all 150 coins lent the next call gives null instead of making another, and so does an
    // unknown kind. Callers have to allow for both.
    EXPECT_EQ(PropBreakPool::borrowCoin({0, 2, 0}, NoTurn), nullptr);
    EXPECT_EQ(PropBreakPool::borrow("breakNothing", {0, 0, 0}, NoTurn), nullptr);
}

TEST_F(BreakPoolTest, ASpilledCoinCanBePickedUpAndGoesBackByTimeOrWithTheNextRound) {
    PropBreakPool& debris = pool();
    Object* coin = PropBreakPool::borrowCoin({0, 2, 0}, NoTurn);
    ASSERT_NE(coin, nullptr);
    EXPECT_NE(coin->getComponent<CollectableItem>(), nullptr) << "Rufus could never pick it up";
    EXPECT_NE(coin->getComponent<ReturnToPoolTimed>(), nullptr) << "it would lie there for good";
    // A destroyed coin would leave the pool one piece short for good, as it makes no replacement.
    EXPECT_EQ(coin->getComponent<DestroyThisTimed>(), nullptr) << "a pooled piece is never destroyed";
    world->sendToAll("OnPrepareScene");
    frames(1);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(debris.parkedCount("breakCoin"), 150u);
}

TEST_F(BreakPoolTest, LowestTierHasSixGenericPieces) {
    // The tier comes from this saved value when the device wakes, and the pool reads the tier when
    // it makes its pieces, so these steps must keep their order.
    SaveManager::saveValue("opt", 1);
    Object::create("TheDevice")->addComponent<TheDevice>();
    ASSERT_EQ(TheDevice::performanceTier(), 1);
    PropBreakPool& debris = pool();
    EXPECT_EQ(debris.parkedCount("generic"), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(PropBreakPool::borrowGeneric({0, 1, 0}, NoTurn, UvFrame::frameType::Metal), nullptr);
    EXPECT_EQ(PropBreakPool::borrowGeneric({0, 1, 0}, NoTurn, UvFrame::frameType::Metal), nullptr);
}

TEST_F(BreakPoolTest, APieceReturnedTwiceIsQueuedOnce) {
    PropBreakPool& debris = pool();
    Object* book = PropBreakPool::borrow("breakBook0", {0, 1, 0}, NoTurn);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(debris.parkedCount("breakBook0"), 4u);
    PropBreakPool::returnToPool(*book);
    PropBreakPool::returnToPool(*book);
    // Of five books one was lent, leaving 4. Two returns must give 5, not 6: a piece queued twice
    // could be lent to two borrowers at the same time.
    EXPECT_EQ(debris.parkedCount("breakBook0"), 5u);
    EXPECT_FALSE(book->activeSelf());
    EXPECT_EQ(book->transform().position(), PropBreakPool::storagePosition);

    // The round's next scene sends everything back; a piece it returned is not returned again.
    Object* splinter = PropBreakPool::borrowGeneric({0, 1, 0}, NoTurn, UvFrame::frameType::Wood);
    world->sendToAll("OnPrepareScene");
    frames(40); // past the half-second visibility check
    // 31 here would mean that the timed piece had gone back once with the scene and again by its
    // own check.
    EXPECT_EQ(debris.parkedCount("generic"), 30u);
    EXPECT_FALSE(splinter->activeSelf());
}

TEST_F(BreakPoolTest, PiecesComeBackByTimeOrOnceNoCameraSeesThem) {
    PropBreakPool& debris = pool();
    // The camera stands at z = -10 and looks towards +z, so the piece at z = 0 is ahead of it and
    // the one at z = -30 is behind.
    camera({0, 2, -10});
    Object* seen = PropBreakPool::borrowGeneric({0, 2, 0}, NoTurn, UvFrame::frameType::Wood);
    Object* behind = PropBreakPool::borrowGeneric({0, 2, -30}, NoTurn, UvFrame::frameType::Wood);
    Object* book = PropBreakPool::borrow("breakBook2", {0, 2, 0}, NoTurn);
    for (Object* piece : {seen, behind, book})
        piece->getComponent<engine::Rigidbody>()->setKinematic(true); // stay where they were put
    frames(36);                                                       // 0.6 s
    EXPECT_TRUE(seen->activeSelf()) << "in sight, it stays";
    EXPECT_FALSE(behind->activeSelf());
    // Of the 30 only the piece in sight is still out.
    EXPECT_EQ(debris.parkedCount("generic"), 29u);

    seen->transform().setPosition({0, 2, -30});
    // Once the first half second is over, leaving the view is noticed within two frames.
    frames(2);
    EXPECT_FALSE(seen->activeSelf());

    EXPECT_TRUE(book->activeSelf());
    // The book stays in front of the camera for these 15 seconds, so only its time limit can send
    // it back.
    frames(15 * 60);
    EXPECT_FALSE(book->activeSelf());
    EXPECT_EQ(debris.parkedCount("breakBook2"), 5u);
}

TEST_F(BreakPoolTest, ABreakThrowsOneOrTwoPiecesOfItsKind) {
    pool();
    std::set<int> counts;
    std::set<std::string> names;
    for (int i = 0; i < 30; ++i) {
        Object& shelf = prop("Shelf", {0, 0, 0});
        auto* effect = shelf.getComponent<PropBreakEffect>();
        effect->m_minPieceAmount = 1;
        // The upper limit is not reached: 1 and 3 give one or two pieces.
        effect->m_maxPieceAmount = 3;
        // Pieces are counted before and after the break, so the result is what this shelf alone
        // threw.
        const int before = piecesOut("breakBook");
        effect->die();
        counts.insert(piecesOut("breakBook") - before);
        // Names are taken from each active piece, not just the books, so debris of another kind
        // would fail the final comparison.
        for (engine::Transform* child : world->find("BreakPool")->transform().children())
            if (child->object().activeSelf()) names.insert(child->object().name());
        engine::destroy(&shelf);
        // There are only 5 pieces of each book, and 30 breaks would empty the pool and lower the
        // counts. Returning pieces that are already parked does no harm.
        for (engine::Transform* child : world->find("BreakPool")->transform().children())
            PropBreakPool::returnToPool(child->object());
        frames(1);
    }
    // Thirty breaks make it practically certain that both amounts and all three books turn up.
    EXPECT_EQ(counts, (std::set<int>{1, 2}));
    EXPECT_EQ(names, (std::set<std::string>{"breakBook0", "breakBook1", "breakBook2"}));
}

TEST_F(BreakPoolTest, DebrisSoundIsThrottledAcrossProps) {
    listenToBus();
    pool();
    // The time of the next permitted sound is static and shared by all props, so it is cleared of
    // what earlier breaks left behind.
    PropBreakEffect::nextAllowedAudioTime = 0;
    PropBreakEffect::setMinimumTimeForDeprisAudio(0.05f);
    struct Case {
        int framesApart;
        size_t sounds;
    };
    // With a minimum gap of 0.05 s, two frames are too few for a second sound and four are enough,
    // even though the two desks are different objects.
    for (const Case& c : {Case{2, 1}, Case{4, 2}}) { // 0.033 s and 0.067 s
        heardSounds().clear();
        prop("Desk", {0, 0, 0}).getComponent<PropBreakEffect>()->die();
        frames(c.framesApart);
        prop("Desk", {4, 0, 0}).getComponent<PropBreakEffect>()->die();
        EXPECT_EQ(std::count(heardSounds().begin(), heardSounds().end(), "Debris"),
                  static_cast<long>(c.sounds));
        // Half a second lets the gap run out, so the first desk of the next case can be heard.
        frames(30);
    }
}

TEST_F(BreakPoolTest, HardHitsSpillACoinForEveryTwoHundredFiftyDamage) {
    PropBreakPool& debris = pool();
    struct Case {
        int damage;
        size_t coins;
    };
    // The damage is divided by 250 in whole numbers, with at least one coin: 100 gives 0 and is
    // raised to 1, 499 gives 1, 500 gives 2 and 1000 gives 4.
    for (const Case& c : {Case{100, 1}, Case{499, 1}, Case{500, 2}, Case{1000, 4}}) {
        Object* o = Object::create("PiggyBank");
        o->addComponent<engine::BoxCollider>();
        o->addComponent<engine::Rigidbody>();
        auto* health = o->addComponent<PropHealthColorDamage>();
        // Far more than the largest blow of 1000, so the prop survives and the coins come from the
        // hit, not from breaking.
        health->setHealth(5000);
        // Coins spilled by earlier cases are still out, so each case counts from its own start.
        const size_t before = debris.parkedCount("breakCoin");
        health->changeHealthBy(-c.damage);
        EXPECT_EQ(before - debris.parkedCount("breakCoin"), c.coins) << c.damage;

        // The same blow is repeated under the shield, and the coin count must stay where the first
        // one left it.
        health->setInvulrable(true);
        health->changeHealthBy(-c.damage);
        EXPECT_EQ(before - debris.parkedCount("breakCoin"), c.coins) << "a shielded prop spills nothing";
        engine::destroy(o);
    }
}
