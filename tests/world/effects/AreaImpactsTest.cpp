// Area impacts through the real physics: who is found, when each is hit, how hard, who is
// pushed, and that none outlives the round.
#include "EffectsFixture.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "round/game/GameModule.h"
#include "world/health/PropHealth.h"
#include "world/impacts/DamagingImpact.h"
#include "world/impacts/PullObjects.h"
#include "world/props/PropLayeringObject.h"
#include "world/rooms/NextRoomDoor.h"
#include "world/rooms/Room.h"

using namespace effectstest;
using engine::Object;
using engine::Ref;
using engine::vec3;

namespace {

/// A prop that stays where it is when it dies, so that one can see whether it was pushed.
class Mortal : public PropHealth {
public:
    // Replaces the base version outright and doesn't call it, so clearing the flag is all that
    // death does here. Object, body and velocity stay readable after the kill.
    void die() override { isAlive = false; }
};

// Each test picks the device tier first, then places its props and runs a frame before the impact
// comes. The hits come from the impact's own delays, so a test has to run game time on before it
// checks health or speed.
class Impacts : public EffectsTest {
protected:
    // The Ref members turn false once their target is destroyed. hitAt keeps -1 until `watch` sees
    // a loss of health, so a negative value after a watch means the prop was not hit in that time.
    struct Prop {
        Ref<Object> object;
        Ref<PropHealth> health;
        Ref<engine::Rigidbody> body;
        float hitAt = -1;
    };
    // Everything is set while the object is still unplaced, so layer, position, body, collider and
    // maximum health are in place before it enters the world. Without gravity a prop rests in
    // mid-air, so any speed it shows comes from a push. The tests use layer 14 for decorations.
    Prop prop(const std::string& name, vec3 position, int health, int layer = 13) {
        Object* o = Object::createUnplaced(name);
        o->setLayer(layer);
        o->transform().setPosition(position);
        auto* body = o->addComponent<engine::Rigidbody>();
        body->setUseGravity(false);
        o->addComponent<engine::BoxCollider>();
        auto* h = o->addComponent<Mortal>();
        h->maxHealth = health;
        o->place();
        return {o, h, body};
    }
    // Position first, placing last, so the impact enters the world where it is meant to strike.
    // The reference is good only while the impact lives; a test that looks at it after its end
    // holds a Ref instead.
    template <class T> T& impact(vec3 at = {0, 0, 0}) {
        Object* o = Object::createUnplaced("Impact");
        o->transform().setPosition(at);
        T* t = o->addComponent<T>();
        o->place();
        return *t;
    }
    /// Runs frames until `seconds` of game time from now, noting when each prop first loses health.
    void watch(std::vector<Prop*> props, float seconds) {
        // Times count from this call, not from the start of the test. An empty list just lets the
        // time pass.
        const float start = engine::Time::time();
        while (engine::Time::time() < start + seconds) {
            frames(1);
            // The check on hitAt keeps the first hit only. It runs after a whole frame, so the
            // noted time can lag the real hit by up to a frame.
            for (Prop* p : props)
                if (p->hitAt < 0 && p->health->currentHealth < p->health->maxHealth)
                    p->hitAt = engine::Time::time() - start;
        }
    }
    static float speed(const Prop& p) { return glm::length(p.body->velocity()); }
    /// The exit door of the game's own room frame, its door at `position`, made live and sturdy
    /// enough to outlast a strike.
    Prop shippedDoor(vec3 position) {
        // The fixture points the resources at an empty folder made for the test, where this
        // template can't be found. The shipped root then stays for the rest of the test.
        engine::Resources::setRoot(KRAAKEL_RESOURCES_DIR);
        auto frame = engine::Template::load("NewRoomLoaderFolder/Parts/RoomFrame");
        EXPECT_TRUE(frame);
        Object* room = frame->instantiate(position, engine::quat{1, 0, 0, 0});
        Object* o = &room->getComponent<Room>()->myDoor->object();
        o->getComponent<PropLayeringObject>()->activate();
        auto* h = o->getComponent<PropHealth>();
        // The same 1000 as the other props, so one flat hit of 300 leaves 700 on all of them.
        h->setHealth(1000);
        return {o, h, o->getComponent<engine::Rigidbody>()};
    }
};

// The door stands 5 from the centre and the rim prop 15, so by distance alone the door would be
// hit first. It is expected at 0.7 s, after the rim's 0.6 s. Watching for 1.2 s leaves ample time
// for a late hit on the prop at 17.
TEST_F(Impacts, ALightningStrikeHitsEachBodyLaterTheFurtherItIsAndADoorLast) {
    tier(3);
    frames(1);
    Prop centre = prop("Desk", {0, 0, 0}, 1000);
    Prop rim = prop("Locker", {15, 0, 0}, 1000);
    Prop door = shippedDoor({0, 0, 5});
    Prop outside = prop("Far", {0, 0, 17}, 1000);
    frames(1);
    impact<LightningImpact>();
    watch({&centre, &rim, &door, &outside}, 1.2f);
    // One and a half frames are 0.025 s: enough for the frame in which a hit is noticed, yet well
    // below the 0.1 s between rim and door.
    EXPECT_NEAR(centre.hitAt, 0.3f, 1.5f * FrameSeconds);
    EXPECT_NEAR(rim.hitAt, 0.6f, 1.5f * FrameSeconds);
    EXPECT_NEAR(door.hitAt, 0.7f, 1.5f * FrameSeconds) << "a door always waits past the rim";
    EXPECT_LT(outside.hitAt, 0) << "beyond the reach";
    for (const Prop* p : {&centre, &rim, &door})
        EXPECT_EQ(p->health->currentHealth, 700) << "flat damage of 300";
}

// The flat 300 kills the chair with its 200 health and leaves the desk 700. All three props stand
// 3 from the centre, so distance can't explain the difference in their speeds.
TEST_F(Impacts, AStrikeThatKillsAPropLeavesItAndPushesTheSurvivors) {
    tier(3);
    frames(1);
    Prop weak = prop("Chair", {3, 0, 0}, 200);
    Prop strong = prop("Desk", {-3, 0, 0}, 1000);
    Prop plant = prop("Plant", {0, 0, 3}, 1000, 14);
    frames(1);
    impact<LightningImpact>();
    watch({}, 0.5f);
    EXPECT_FALSE(weak.health->isAlive);
    EXPECT_FLOAT_EQ(speed(weak), 0) << "a killed prop is not pushed";
    EXPECT_GT(speed(strong), 1);
    EXPECT_LT(strong.body->velocity().x, 0) << "away from the centre";
    EXPECT_GT(speed(plant), 0);
    EXPECT_LT(speed(plant), speed(strong)) << "decorations take a tenth of the push";
    EXPECT_TRUE(strong.health->affectBuildUp()) << "the lightning leaves the frenzy build-up alone";
}

// Both props stand 2 from the centre, far inside the reach, and half a second is past their hit
// time. The plant is therefore spared for its layer, not for distance or timing.
TEST_F(Impacts, OnTheLowestTierImpactsSkipDecorationsAndDamageWithoutPushing) {
    tier(1);
    frames(1);
    Prop desk = prop("Desk", {2, 0, 0}, 1000);
    Prop plant = prop("Plant", {0, 0, 2}, 1000, 14);
    frames(1);
    impact<LightningImpact>();
    watch({&desk, &plant}, 0.5f);
    EXPECT_EQ(desk.health->currentHealth, 700);
    EXPECT_FLOAT_EQ(speed(desk), 0);
    EXPECT_LT(plant.hitAt, 0) << "Decorations are left out";
}

TEST_F(Impacts, ANukeFallsOffWithDistanceAndTakesTheFrenzyBuildUpOfWhatItHits) {
    tier(3);
    frames(1);
    auto& nuke = impact<NukeImpact1>({0, 50, 0}); // nothing there to hit
    const struct {
        // Squared distance, with the rim at 15 * 15 = 225. Halfway, at 112.5, damage is 300 * 0.5
        // = 150 and delay 0.3 + 0.3 * 0.5 = 0.45 s. Past the rim both hold their end values, as
        // 400 shows.
        float distanceSquared;
        float damage;
        float delay;
    } table[] = {{0, 300, 0.3f}, {112.5f, 150, 0.45f}, {225, 0, 0.6f}, {400, 0, 0.6f}};
    for (const auto& row : table) {
        EXPECT_FLOAT_EQ(nuke.getDamage(row.distanceSquared), row.damage) << row.distanceSquared;
        EXPECT_FLOAT_EQ(nuke.getTime(row.distanceSquared), row.delay) << row.distanceSquared;
    }
    Prop desk = prop("Desk", {0, 0, 0}, 1000);
    frames(1);
    impact<NukeImpact1>({0, 0, 0});
    watch({}, 0.5f);
    EXPECT_EQ(desk.health->currentHealth, 700);
    EXPECT_FALSE(desk.health->affectBuildUp()) << "even though it survived";
}

// Six frames are 0.1 s, well before the earliest hit at 0.3 s, so both impacts still have their
// hits pending when they are stopped. The second of watching afterwards covers every delay, so
// full health means the hits were dropped, not late.
TEST_F(Impacts, TheRoundsEndOrANewSceneStopsPendingHitsAndRemovesTheImpact) {
    tier(3);
    frames(1);
    Prop desk = prop("Desk", {0, 0, 0}, 1000);
    frames(1);
    const Ref<Object> ended(&impact<LightningImpact>().object());
    const Ref<Object> prepared(&impact<NukeImpact1>().object());
    frames(6);
    GameModule::gameEnded.raise();
    prepared->sendMessage("OnPrepareScene");
    watch({}, 1);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(prepared);
    EXPECT_EQ(desk.health->currentHealth, 1000);
    // The event is static and outlives the world, so a listener left behind would carry over into
    // the next test.
    EXPECT_EQ(GameModule::gameEnded.size(), 0u) << "both stopped listening";
}

// The two watches lie on either side of the 0.2 s delay: the first ends near 0.15 s with the desk
// at rest, the second near 0.25 s with it moving.
TEST_F(Impacts, APushShovesEveryBodyAFifthOfASecondLaterWithoutDamage) {
    tier(3);
    frames(1);
    Prop desk = prop("Desk", {4, 0, 0}, 1000);
    frames(1);
    impact<PullObjects>();
    watch({}, 0.15f);
    EXPECT_FLOAT_EQ(speed(desk), 0);
    watch({}, 0.1f);
    EXPECT_GT(speed(desk), 1);
    EXPECT_EQ(desk.health->currentHealth, 1000);
}

} // namespace
