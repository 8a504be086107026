/*
 * Checks which contact and trigger notices objects get, in what order and with what details.
 * ContactLog components write each notice down as a line such as "enter Floor", and the tests
 * count those lines or compare them after running the scene. Logs are attached before the first
 * step, so that the first touch is heard as well. The later tests change which layers collide,
 * both before a scene runs and while things rest on each other.
 */
#include "PhysicsFixture.h"

#include <algorithm>

namespace engine::test {
namespace {

using Contacts = PhysicsTest;

TEST_F(Contacts, EnterAndExitReachBothObjectsOnceEach) {
    Object& ground = floor();
    auto& groundLog = *ground.addComponent<ContactLog>();
    Object& crate = box("Crate", {0, 2, 0});
    auto& crateLog = *crate.addComponent<ContactLog>();
    seconds(2);
    EXPECT_EQ(groundLog.count("enter"), 1);
    EXPECT_EQ(crateLog.count("enter"), 1);
    // "stay" repeats while the contact lasts, unlike "enter" and "exit".
    EXPECT_GT(crateLog.count("stay"), 10);
    EXPECT_EQ(crateLog.count("exit"), 0);

    // Gravity goes off before the lift, so the crate hangs at 5 and cannot land again, which would
    // add a second "enter".
    body(crate).setUseGravity(false);
    crate.transform().setPosition({0, 5, 0});
    seconds(0.5f);
    EXPECT_EQ(groundLog.count("exit"), 1);
    EXPECT_EQ(crateLog.count("exit"), 1);
    EXPECT_EQ(crateLog.own.front(), "enter Floor");
    EXPECT_EQ(crateLog.own.back(), "exit Floor");
}

TEST_F(Contacts, CollisionCarriesTheOtherSideAndPointsPushingThisSideAway) {
    floor();
    Object& crate = box("Crate", {0, 2, 0});
    // Keeps the whole collision, which the text lines of ContactLog do not show.
    struct Probe : Component {
        std::vector<Collision> seen;
        std::vector<ContactPoint> points;
        void onCollisionEnter(const Collision& c) override {
            seen.push_back(c);
            // The checks below read the contact points from this copy, taken during the call, and
            // not through the stored collision.
            points.assign(c.contacts.begin(), c.contacts.end());
        }
    };
    auto& probe = *crate.addComponent<Probe>();
    seconds(1);
    ASSERT_EQ(probe.seen.size(), 1u);
    const Collision& c = probe.seen.front();
    EXPECT_EQ(c.collider->object().name(), "Floor");
    // The floor has a collider but no Rigidbody, so the other side's body is null.
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.thisCollider, &collider(crate));
    ASSERT_FALSE(probe.points.empty());
    for (const ContactPoint& p : probe.points) {
        EXPECT_NEAR(p.normal.y, 1, 1e-3f); // the floor pushes the crate up
        EXPECT_NEAR(p.point.y, 0, 1e-3f);  // on the floor's surface
    }
    // The impulse follows the normals: it is the push on this object, upwards here.
    EXPECT_GT(c.impulse.y, 0);
}

// Notices go pair by pair in the order of collider handles, each pair's lower handle first; a
// child collider's body object hears after the child. The same scene gives the same notices.
TEST_F(Contacts, NoticesComeInTheOrderOfColliderHandles) {
    // All the logs write into this one list, which makes the order between different objects
    // visible.
    std::vector<std::string> lines;
    Object& ground = floor();
    ground.addComponent<ContactLog>(&lines);
    // The crate is made first but lands last, so Bullet meets the pairs in the other order.
    Object& crate = box("Crate", {-3, 4, 0});
    crate.addComponent<ContactLog>(&lines);
    // The cart's collider sits on a child: the child hears first, then the cart.
    Object& cart = *Object::create("Cart");
    cart.transform().setPosition({3, 0.5f, 0});
    cart.addComponent<Rigidbody>();
    cart.addComponent<ContactLog>(&lines);
    Object& wheel = *Object::create("Wheel", &cart);
    wheel.addComponent<BoxCollider>();
    wheel.addComponent<ContactLog>(&lines);
    seconds(1);
    // Drops the "enter" lines and earlier "stay" lines, so that the single step after it leaves
    // exactly one round of notices.
    lines.clear();
    steps(1);

    struct Side {
        const Collider* collider;
        // In the order they are told: the collider's own object, then the object that holds the
        // body.
        std::vector<std::string> hearers;
    };
    const Side floorSide{&collider(ground), {"Floor"}};
    const Side crateSide{&collider(crate), {"Crate"}};
    const Side wheelSide{&collider(wheel), {"Wheel", "Cart"}};
    const auto key = [](const Side& s) {
        // Pairs compare by index first and by generation only when the indices are equal.
        return std::pair(s.collider->handle().index, s.collider->handle().generation);
    };
    std::vector<std::pair<Side, Side>> pairs;
    // The floor is in both pairs, and each pair is stored with its lower handle first.
    for (const Side* other : {&crateSide, &wheelSide})
        pairs.push_back(key(floorSide) < key(*other) ? std::pair(floorSide, *other)
                                                     : std::pair(*other, floorSide));
    // Orders the pairs by their lower handle, then by their higher one.
    std::sort(pairs.begin(), pairs.end(), [&](const auto& x, const auto& y) {
        return std::pair(key(x.first), key(x.second)) < std::pair(key(y.first), key(y.second));
    });
    // If the handles rise from floor to crate to wheel, this gives "Floor stay Crate", "Crate stay
    // Floor", "Floor stay Wheel", "Wheel stay Floor", "Cart stay Floor". The name heard is that of
    // the collider's object, so the floor hears of the wheel and not of the cart.
    std::vector<std::string> expected;
    for (const auto& [low, high] : pairs) {
        for (const std::string& who : low.hearers)
            expected.push_back(who + " stay " + high.collider->object().name());
        for (const std::string& who : high.hearers)
            expected.push_back(who + " stay " + low.collider->object().name());
    }
    EXPECT_EQ(lines, expected);
}

TEST_F(Contacts, TriggersNoticeWhatPassesThroughButStopNothing) {
    floor();
    // The gate fills heights 2.5 to 3.5, between the crate's start and the floor, so the crate has
    // to enter it and leave it on the way down.
    Object& gate = staticBox("Gate", {0, 3, 0}, {4, 1, 4});
    collider(gate).setTrigger(true);
    auto& gateLog = *gate.addComponent<ContactLog>();
    Object& crate = box("Crate", {0, 6, 0});
    auto& crateLog = *crate.addComponent<ContactLog>();
    seconds(2);
    EXPECT_NEAR(body(crate).position().y, 0.5f, 0.02f); // fell straight through
    EXPECT_EQ(gateLog.count("trigger-enter"), 1);
    EXPECT_EQ(gateLog.count("trigger-exit"), 1);
    EXPECT_EQ(crateLog.count("trigger-enter"), 1);
    EXPECT_EQ(crateLog.count("trigger-exit"), 1);
    EXPECT_EQ(gateLog.count("enter"), 0);
    // The trigger comes first in the log; the landing on the floor is heard later.
    EXPECT_EQ(crateLog.own.front(), "trigger-enter Gate");
}

TEST_F(Contacts, TriggerOnABodyRidesWithItAndIgnoresItsOwnBody) {
    Physics::setGravity(vec3(0));
    Object& coin = staticBox("Coin", {5, 0, 0}, vec3(0.5f));
    auto& coinLog = *coin.addComponent<ContactLog>();
    Object& runner = box("Runner", {0, 0, 0});
    Object& reach = *Object::create("Reach", &runner);
    // The sphere surrounds the runner's own box from the start. If it noticed its own body, the
    // count below would be 2 and the first line would name the runner.
    reach.addComponent<SphereCollider>()->setRadius(1);
    collider(reach).setTrigger(true);
    auto& reachLog = *reach.addComponent<ContactLog>();
    // The coin's near face is at 4.75, so the sphere of radius 1 reaches it when the runner is at
    // 3.75, after about 0.75 s.
    body(runner).setVelocity({5, 0, 0});
    seconds(1);
    EXPECT_EQ(coinLog.count("trigger-enter"), 1);
    EXPECT_EQ(reachLog.count("trigger-enter"), 1);
    EXPECT_EQ(reachLog.own.front(), "trigger-enter Coin");
}

struct LayerCase {
    const char* name;
    friend void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }
    bool ignore;
};
class LayerMatrix : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrix, DecidesWhetherLayersCollide) {
    // Set before the objects exist; their layers are then given before the first step, so no
    // contact is made under other rules.
    Physics::ignoreLayerCollision(8, 9, GetParam().ignore);
    Object& ground = floor();
    ground.setLayer(9);
    Object& crate = box("Crate", {0, 2, 0});
    crate.setLayer(8);
    seconds(1);
    if (GetParam().ignore) {
        // Falling below -1 means the crate went through the floor.
        EXPECT_LT(body(crate).position().y, -1.0f);
    } else {
        EXPECT_NEAR(body(crate).position().y, 0.5f, 0.05f);
    }
    // Asked with the layers the other way round: the setting holds for the pair, whatever the
    // order.
    EXPECT_EQ(Physics::getIgnoreLayerCollision(9, 8), GetParam().ignore);
}
INSTANTIATE_TEST_SUITE_P(Layers, LayerMatrix,
                         ::testing::Values(LayerCase{"Collide", false}, LayerCase{"Ignored", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contacts, LayerChangedAtRunTimeIsFollowed) {
    Physics::ignoreLayerCollision(8, 9);
    Object& ground = floor();
    ground.setLayer(9);
    auto& groundLog = *ground.addComponent<ContactLog>();
    Object& crate = box("Crate", {0, 0.5f, 0});
    seconds(2);
    // The change has to reach a contact that is already at rest, so the test stops here if the
    // crate is still moving.
    ASSERT_TRUE(body(crate).isSleeping());
    ASSERT_EQ(groundLog.count("enter"), 1);

    crate.setLayer(8); // now passes through the floor
    // Woken by hand, so the test does not depend on a layer change waking a sleeping body.
    body(crate).wakeUp();
    seconds(0.5f);
    EXPECT_LT(body(crate).position().y, -0.5f);
    // Contact that ends because the layers no longer collide is still reported as an "exit".
    EXPECT_EQ(groundLog.count("exit"), 1);

    // The matrix itself can change while things rest on each other, too.
    Object& other = box("Other", {5, 0.5f, 0});
    // A layer that still collides with the floor's layer 9, so this box comes to rest first.
    other.setLayer(10);
    seconds(2);
    ASSERT_NEAR(body(other).position().y, 0.5f, 0.05f);
    // This time both objects keep their layers and only the rule between them changes.
    Physics::ignoreLayerCollision(10, 9);
    body(other).wakeUp();
    seconds(0.5f);
    EXPECT_LT(body(other).position().y, -0.5f);
}

} // namespace
} // namespace engine::test
