// The vending machine falls apart instead of being destroyed: its jointed parts come loose and
// heavy, its spouts stop, and its health goes.
#include "EffectsFixture.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "world/breaking/PropBreakPool.h"
#include "world/vending/VendingMachineCoinSpawnr.h"
#include "world/vending/VendingMachineDeath.h"

using namespace effectstest;
using engine::Object;
using engine::Ref;
using engine::vec3;

namespace {

// Builds a machine with one door held by a joint and one spout, the smallest set that shows
// everything a death has to release.
class Vending : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // The parts are made unplaced and wired into the machine's lists before place(), so the
        // machine finds them complete when it starts.
        Object* root = Object::createUnplaced("VendingMachine");
        root->addComponent<engine::Rigidbody>()->setMass(120);
        root->addComponent<engine::BoxCollider>();
        machine = root->addComponent<VendingMachineDeath>();
        machine->maxHealth = 500;
        Object* doorObject = Object::createUnplaced("Door");
        doorObject->transform().setLocalPosition({0, 0, 0.6f});
        door = doorObject->addComponent<engine::Rigidbody>();
        // No gravity and a mass of 10, so that the release visibly changes both.
        door->setUseGravity(false);
        door->setMass(10);
        doorObject->addComponent<engine::BoxCollider>();
        joint = doorObject->addComponent<engine::FixedJoint>();
        Object* spoutObject = Object::createUnplaced("Spout");
        spout = spoutObject->addComponent<VendingMachineCoinSpawnr>();
        doorObject->place(root);
        spoutObject->place(root);
        machine->myJoints = {joint};
        machine->coinsSpanwers = {spout};
        root->place();
        joint->setConnectedBody(root->getComponent<engine::Rigidbody>());
        machineObject = root;
        frames(1);
    }

    // References that empty themselves when their target is destroyed, which is how the tests tell
    // parts that went from parts that stayed.
    Ref<Object> machineObject;
    Ref<VendingMachineDeath> machine;
    Ref<engine::Rigidbody> door;
    Ref<engine::FixedJoint> joint;
    Ref<VendingMachineCoinSpawnr> spout;
};

TEST_F(Vending, AtZeroHealthItsPartsComeLooseAndHeavyAndTheMachineStays) {
    // After the frame in SetUp the spout already has its limit, from 200 up to 1999 coins.
    EXPECT_GE(spout->maxCount, 200);
    EXPECT_LT(spout->maxCount, 2000);
    machine->changeHealthBy(-200);
    EXPECT_EQ(machine->currentHealth, 300);
    door->setVelocity({4, 0, 0});
    // 300 - 900 would be below zero; health stops at 0, and reaching it releases the parts.
    machine->changeHealthBy(-900);
    EXPECT_EQ(machine->currentHealth, 0);
    EXPECT_FLOAT_EQ(door->velocity().x, 2) << "halved";
    EXPECT_FLOAT_EQ(door->mass(), VendingMachineDeath::LooseMass);
    EXPECT_FLOAT_EQ(door->drag(), VendingMachineDeath::LooseDrag);
    EXPECT_FLOAT_EQ(door->angularDrag(), VendingMachineDeath::LooseAngularDrag);
    EXPECT_TRUE(door->useGravity());
    // Joint and spout are not gone until the frame ends, so the machine still finds the door
    // through its joint and halves the speed again, from 2 to 1.
    machine->changeHealthBy(-900);
    EXPECT_FLOAT_EQ(door->velocity().x, 1) << "a second lethal hit in the same frame releases again";
    frames(1);
    EXPECT_TRUE(machineObject) << "the machine stays as loose parts";
    EXPECT_TRUE(door);
    EXPECT_FALSE(joint);
    EXPECT_FALSE(spout);
    EXPECT_FALSE(machine) << "later hits find no health";
    // The object lives on without any health component, so code that looks for one must cope with
    // getting null.
    EXPECT_EQ(machineObject->getComponent<AbstractHealth>(), nullptr);
}

TEST_F(Vending, ItsHealthIgnoresInvulnerabilityAndStaysWithinItsRange) {
    machine->setInvulrable(true);
    // Damage counts although the machine was made invulnerable: 500 - 100 = 400.
    machine->changeHealthBy(-100);
    EXPECT_EQ(machine->currentHealth, 400);
    machine->changeHealthBy(+1000);
    // 400 + 1000 is held at maxHealth, 500.
    EXPECT_EQ(machine->currentHealth, 500);
}

// Fixture for a single spout fed by a real debris pool. The coin template and the tier must be
// there before the pool is made, and the target is set before the spout is placed.
class Spout : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        write("Breaks/breakCoin.yaml",
              "object: breakCoin\ncomponents:\n  - Rigidbody: {}\n  - SphereCollider: {}\n");
        tier(3);
        Object::create("Kelvane")->addComponent<PropBreakPool>();
        Object* machine = Object::create("Machine");
        // Target and spout share a parent, and the spout sits at its origin, so the target's local
        // height is its height above the spout.
        target = Object::create("Target", machine);
        Object* spoutObject = Object::createUnplaced("Spout");
        spout = spoutObject->addComponent<VendingMachineCoinSpawnr>();
        spout->targetTransform = target;
        spoutObject->place(machine);
        frames(1);
    }
    /// Coins the spout has given: each one a piece that really left the debris pool.
    int coinsOut() const { return spout ? spout->count : given; }
    // How many coins still wait in the pool; it drops by one for each coin a spout takes.
    int parked() const { return static_cast<int>(PropBreakPool::instance()->parkedCount("breakCoin")); }
    int given = 0;

    Ref<Object> target;
    Ref<VendingMachineCoinSpawnr> spout;
};

TEST_F(Spout, CoinsFlowOnlyWhileTheTargetIsMoreThanItsMarginAboveOneAFrameAtMost) {
    // The margin is 0.3 and must be exceeded, so 0.3 gives nothing and 0.31 flows. A delay of 0.01
    // s is shorter than a frame, which caps the flow at 30 coins in 30 frames; 0.02 s is longer
    // than one frame but shorter than two, so every second frame gives one, 15 in all.
    const struct {
        float targetHeight;
        float minDelay;
        int coins; // in 30 frames of 1/60 s
    } cases[] = {{0.3f, 0.01f, 0}, {0.31f, 0.01f, 30}, {0.31f, 0.02f, 15}, {-1, 0.01f, 0}};
    target->transform().setLocalPosition({0, 1, 0});
    const int parkedBefore = parked();
    frames(1);
    ASSERT_EQ(parked(), parkedBefore - 1) << "the coin is a piece of the debris pool";
    int before = coinsOut();
    for (const auto& c : cases) {
        // Static and so shared by all spouts, which is why each case sets it again.
        VendingMachineCoinSpawnr::minDelay = c.minDelay;
        target->transform().setLocalPosition({0, c.targetHeight, 0});
        frames(30);
        EXPECT_EQ(coinsOut() - before, c.coins) << c.targetHeight << " above, " << c.minDelay << " s apart";
        before = coinsOut();
    }
}

TEST_F(Spout, ASpoutStopsAfterItsLastCoin) {
    VendingMachineCoinSpawnr::minDelay = 0.01f;
    spout->maxCount = 3;
    target->transform().setLocalPosition({0, 1, 0});
    int counted = 0;
    // The spout destroys itself during the loop, so it is tested before each use. Frames one to
    // three bring the count to 3, and after the fourth there is no spout left to read.
    for (int i = 0; i < 10 && spout; ++i) {
        frames(1);
        if (spout) counted = spout->count;
    }
    EXPECT_FALSE(spout) << "gone after coin number maxCount + 1";
    EXPECT_EQ(counted, 3) << "three coins counted before the frame of the fourth, its last";
}

} // namespace
