// Health and deaths, and the props' own small rules: names, values, layers.
#include "WorldFixture.h"
#include "world/props/BaseProp.h"
#include "world/props/PropTuning.h"
#include "world/props/PropType.h"
#include "world/props/PropValue.h"

using namespace worldtest;
using engine::Object;

namespace {

/// Notes its name in a shared list when it runs, to see the order deaths run in.
class NoteDeath : public AbstractDeath {
public:
    // Borrowed, not owned. It must be set before the death runs, because die() writes through it
    // without a null check.
    std::vector<std::string>* log = nullptr;
    std::string label;
    void die() override { log->push_back(label); }
};

/// A prop health that counts its hit-particle bursts instead of playing emitters.
class CountingHealth : public PropHealth {
public:
    int bursts = 0;
    void explodeParticles() override { ++bursts; }
};

// Fixture for the tests that need a running world. It builds bare props whose deaths and particle
// bursts can be counted.
class HealthTest : public WorldTest {
protected:
    // Builds a prop with two recorded deaths attached in a known order, then gives it its health.
    // A list passed in must outlive the prop's death, since the deaths keep a pointer to it.
    CountingHealth& makeHealth(int maximum, std::vector<std::string>* deaths = nullptr) {
        Object* o = Object::create("Prop");
        auto* health = o->addComponent<CountingHealth>();
        for (const char* label : {"first", "second"}) {
            auto* death = o->addComponent<NoteDeath>();
            // Without a caller's list the labels go to the fixture's own scratch list, so die()
            // has somewhere to write in the tests that ignore the order.
            death->log = deaths ? deaths : &scratch;
            death->label = label;
            health->deathComponents.emplace_back(death);
        }
        health->setHealth(maximum);
        return *health;
    }
    std::vector<std::string> scratch;
};

} // namespace

TEST_F(HealthTest, ChangesClampToTheRangeAndDeathRunsOnceInTemplateOrder) {
    struct Case {
        std::vector<int> changes;
        int health;
        bool dead;
    };
    const Case cases[] = {
        {{-30}, 70, false},      {{-30, +50}, 100, false}, // never above the maximum
        {{-250}, 0, true},                                 // below zero stops at 0
        {{-100, -100}, 0, true},                           // the second lethal hit of the frame is ignored
        {{-100, +100}, 0, true},                           // the dead do not heal
    };
    for (const Case& c : cases) {
        // A fresh list for each case, so labels from an earlier death cannot satisfy a later one.
        std::vector<std::string> deaths;
        CountingHealth& health = makeHealth(100, &deaths);
        for (int change : c.changes)
            health.changeHealthBy(change);
        // The health may still be read after a lethal hit: no frame has run since, and a destroyed
        // object is removed only at the end of the frame.
        EXPECT_EQ(health.currentHealth, c.health);
        EXPECT_EQ(!health.isAlive, c.dead);
        const std::vector<std::string> expected =
            c.dead ? std::vector<std::string>{"first", "second"} : std::vector<std::string>{};
        EXPECT_EQ(deaths, expected);
        EXPECT_EQ(health.object().isDestroyed(), c.dead);
    }
}

TEST_F(HealthTest, InvulnerableOrEmptyHealthIgnoresHitsAndShowsNoParticles) {
    CountingHealth& shielded = makeHealth(100);
    shielded.setInvulrable(true);
    shielded.changeHealthBy(-500);
    EXPECT_EQ(shielded.currentHealth, 100);
    EXPECT_EQ(shielded.bursts, 0);

    CountingHealth& empty = makeHealth(0); // alive at 0: it never dies
    // Reaching 0 by a hit kills, but a hit on health that is already 0 changes nothing: the prop
    // stays alive and in the scene.
    empty.changeHealthBy(-10);
    EXPECT_TRUE(empty.isAlive);
    EXPECT_FALSE(empty.object().isDestroyed());
}

TEST_F(HealthTest, HitParticlesOnlyFromThreeDamageUp) {
    CountingHealth& health = makeHealth(100);
    health.changeHealthBy(-2);
    EXPECT_EQ(health.bursts, 0);
    // The threshold is inclusive: 2 damage gives no burst and 3 gives one. The counter is never
    // reset, so the last check still expects 1.
    health.changeHealthBy(-3);
    EXPECT_EQ(health.bursts, 1);
    health.changeHealthBy(+5); // healing throws nothing
    EXPECT_EQ(health.bursts, 1);
}

TEST_F(HealthTest, MultiplierAndAdditionSetBothValues) {
    struct Case {
        int start;
        float multiplier;
        int addition;
        int result;
    };
    // The product is cut to a whole number, not rounded: 5 * 1.5 = 7.5 becomes 7. The addition
    // comes on top, as in 40 * 1 + 25 = 65, and an addition of 0 leaves the multiplied value
    // alone.
    for (const Case& c : {Case{100, 1.5f, 0, 150}, Case{5, 1.5f, 0, 7}, Case{40, 1, 25, 65}}) {
        CountingHealth& health = makeHealth(c.start);
        // One point of damage first makes current and maximum health differ, 99 against 100, so
        // the checks below also prove that the current health is filled up again.
        health.changeHealthBy(-1);
        health.setHealthMultiplier(c.multiplier);
        health.setHealthAddition(c.addition);
        EXPECT_EQ(health.maxHealth, c.result);
        EXPECT_EQ(health.currentHealth, c.result);
    }
}

TEST_F(HealthTest, ShippedPropIsAnnouncedBeforeItBreaksAndGoesAtTheEndOfTheFrame) {
    Object& desk = prop("Desk", {0, 0, 0});
    std::vector<const BaseProp*> announced;
    struct Listener {
        std::vector<const BaseProp*>* seen;
        void onDestroyed(BaseProp* p) { seen->push_back(p); }
    } listener{&announced};
    // The event is shared by all props and the listener is a local, so it has to be removed before
    // this test ends.
    BaseProp::PropDestroyed.add(&listener, &Listener::onDestroyed);
    // Read from the shipped prop, so the hit is exactly lethal whatever health the desk has.
    const int start = health(desk);
    desk.getComponent<PropHealth>()->changeHealthBy(-start);
    BaseProp::PropDestroyed.remove(&listener, &Listener::onDestroyed);

    // An assert, because the lines below index the first entry.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0]->getComponent<PropValue>()->getValue(), 50);
    EXPECT_EQ(announced[0]->getComponent<PropTypeComponent>()->myType, PropType::Table);
    EXPECT_TRUE(desk.isDestroyed());
    // A reference that does not keep the desk alive: it turns false once the object is really
    // removed. After that frame `desk` itself must not be touched.
    const engine::Ref<Object> gone(&desk);
    frames(1);
    EXPECT_FALSE(gone);
}

TEST_F(HealthTest, PropWithoutListenersBreaksQuietly) {
    Object& chair = prop("Chair", {0, 0, 0});
    // Precondition: a listener left over from another test would mean the case without listeners
    // is not being tested.
    ASSERT_TRUE(BaseProp::PropDestroyed.empty());
    chair.getComponent<PropHealth>()->changeHealthBy(-1000);
    frames(2);
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(PropNames, SingularPluralAndTheIrregularShelves) {
    struct Case {
        PropType type;
        int amount;
        const char* name;
    };
    // Only an amount of exactly 1 takes the singular. Zero counts as plural, so 0 chairs gives
    // "Chairs".
    const Case cases[] = {
        {PropType::Shelf, 1, "Shelf"},        {PropType::Shelf, 3, "Shelves"},
        {PropType::Chair, 0, "Chairs"},       {PropType::FireExtinguisher, 2, "Fire Extinguishers"},
        {PropType::RoomDoor, 1, "Room door"}, {PropType::TrashBin, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PropNames::getName(c.type, c.amount), c.name);
}

TEST_F(HealthTest, PropsGoOnTheirHitLayerOnlyWhenMadeLive) {
    Object& desk = prop("Desk", {0, 0, 0}, false);
    Object& globe = prop("Globe", {5, 0, 0}, false);
    EXPECT_EQ(desk.layer(), 0);
    // Activation is the step that moves a prop off layer 0; the desk and the globe then land on
    // different layers.
    desk.getComponent<PropLayeringObject>()->activate();
    globe.getComponent<PropLayeringObject>()->activate();
    EXPECT_EQ(desk.layer(), 13);
    EXPECT_EQ(globe.layer(), 14);
}

TEST_F(HealthTest, RandomCentreOfMassWithoutWidthsIsTheOrigin) {
    Object* o = Object::createUnplaced("Box");
    o->addComponent<engine::BoxCollider>();
    // Starts away from the origin, so a result of zero shows that the component really wrote it.
    o->addComponent<engine::Rigidbody>()->setCenterOfMass({1, 1, 1});
    o->addComponent<PropRandomCenterOfMass>();
    o->place();
    EXPECT_EQ(o->getComponent<engine::Rigidbody>()->centerOfMass(), engine::vec3(0));
}

TEST_F(HealthTest, TuningTakesHoldWhenThePropIsMade) {
    Object& locker = prop("Locker", {0, 0, 0});
    EXPECT_EQ(locker.getComponent<engine::Rigidbody>()->centerOfMass(), (engine::vec3{0, 3.6f, 0}))
        << "a top-heavy locker must tip";

    Object* heavy = Object::createUnplaced("Heavy");
    heavy->addComponent<engine::BoxCollider>();
    auto* body = heavy->addComponent<engine::Rigidbody>();
    // Set before place(), since the value is applied to the body when the object is placed.
    heavy->addComponent<UseCustomSolverIterations>()->solverIterations = 9;
    heavy->place();
    EXPECT_EQ(body->solverIterations(), 9);

    Object* bodiless = Object::createUnplaced("Bodiless");
    bodiless->addComponent<UseCustomSolverIterations>();
    bodiless->place(); // nothing to tune, and no fault
    EXPECT_EQ(bodiless->getComponent<engine::Rigidbody>(), nullptr);
}

TEST_F(HealthTest, ASpawnerPlacesItsTemplateAsItsChildAndGoes) {
    Object* spot = Object::createUnplaced("Spot");
    spot->transform().setPosition({3, 0, -2});
    spot->transform().setRotation(glm::angleAxis(glm::radians(90.0f), engine::vec3{0, 1, 0}));
    spot->addComponent<PropSpawner>()->prefab = engine::Template::load("Props/Bin");
    spot->place();
    frames(1);
    // An assert, because front() on an empty child list would be undefined.
    ASSERT_EQ(spot->transform().children().size(), 1u);
    const engine::Transform& bin = *spot->transform().children().front();
    EXPECT_NE(bin.object().getComponent<PropHealth>(), nullptr) << "the shipped bin";
    EXPECT_LT(glm::distance(bin.position(), engine::vec3{3, 0, -2}), 1e-4f);
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // of 1 means identical; 0.9999 allows about 1.6 degrees between the two.
    EXPECT_GT(std::abs(glm::dot(bin.rotation(), spot->transform().rotation())), 0.9999f);
    EXPECT_EQ(spot->getComponent<PropSpawner>(), nullptr);
    EXPECT_TRUE(spot->activeSelf()) << "only the spawner goes, not its object";
}

namespace {
// Kept at namespace scope because the handler is a plain function with no object to hold a count.
// Each case resets it before subscribing.
int cubiclesEmptied = 0;
void countEmptied(CubicleScript*) {
    ++cubiclesEmptied;
}
} // namespace

TEST_F(HealthTest, ACubicleIsDestroyedWhenAllItsPropsAreGone) {
    const struct {
        int props;
        // Calls to propDestroyed() until the cubicle reports itself empty. One that starts without
        // props does not report on being placed, but on the first call.
        int hitsToEmpty;
    } cases[] = {{3, 3}, {0, 1}};
    for (const auto& c : cases) {
        Object* group = Object::createUnplaced("Cubicle");
        // The desks are added before the group is placed, so that they are there to be counted
        // into propCount.
        for (int i = 0; i < c.props; ++i)
            Object::create("Desk", group);
        auto* cubicle = group->addComponent<CubicleScript>();
        group->place();
        EXPECT_EQ(cubicle->propCount, c.props);
        cubiclesEmptied = 0;
        cubicle->Destroyed.add(&countEmptied);
        for (int hit = 1; hit <= c.hitsToEmpty; ++hit) {
            // Checked before every hit, so an early report fails too: with 3 props the count must
            // be 0 before hits 1, 2 and 3, and 1 after the third.
            EXPECT_EQ(cubiclesEmptied, 0) << c.props << " props, before hit " << hit;
            // Called directly, without breaking a desk, so only the cubicle's own counting is
            // tested.
            cubicle->propDestroyed();
        }
        EXPECT_EQ(cubiclesEmptied, 1) << c.props << " props";
        cubicle->Destroyed.remove(&countEmptied);
    }
}
