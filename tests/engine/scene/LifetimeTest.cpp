/*
 * Steps a world frame by frame and checks when component hooks run and when destroyed objects are
 * really gone. Probes write each hook as "label:hook" to a journal that outlives the test, so
 * SetUp empties it and tests compare its lines after each call or frame. A destroyed object stays
 * reachable until the end of a frame, so tests call destroy, step, and then ask a Ref, because a
 * raw pointer would dangle by then.
 */
#include "Probe.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentTypes.h"

#include <gtest/gtest.h>

using namespace engine;
using test::journal;
using test::Probe;

namespace {

class Lifetime : public ::testing::Test {
protected:
    void SetUp() override {
        Time::reset();
        journal().clear();
        test::registerProbe();
    }
    void frame() { world->step(1.0f / 60.0f, false); }
    // Attaches a ready-made Probe instead of using addComponent, which would run the creation hook
    // before the label could be set. The object takes ownership, and the returned pointer is the
    // caller's only way back to the Probe.
    Probe* probe(Object* o, const std::string& label) {
        auto p = std::make_unique<Probe>();
        p->label = label; // before attaching, so the creation hook journals under it
        return static_cast<Probe*>(o->attach(std::move(p)));
    }
    // Held by pointer so that a test can end the world early, as WorldTeardownRunsDestructionHooks
    // does.
    std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_F(Lifetime, HooksRunInContractOrder) {
    Object* o = Object::create("A");
    Probe* p = o->addComponent<Probe>();
    // awake and onEnable run inside the call that attached it; start waits for the next frame.
    EXPECT_EQ(journal(), (std::vector<std::string>{"probe:awake", "probe:enable"}));
    frame();
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"probe:awake", "probe:enable", "probe:start", "probe:update"}));
    journal().clear();
    destroy(o);
    EXPECT_TRUE(journal().empty()) << "destruction waits for the end of the frame";
    // The handle still resolves after destroy, since the component lives until the frame ends.
    EXPECT_NE(Ref<Probe>(p).get(), nullptr);
    frame();
    // The dying component still gets its update in this frame; disable and destroy follow it.
    EXPECT_EQ(journal(), (std::vector<std::string>{"probe:update", "probe:disable", "probe:destroy"}));
}

TEST_F(Lifetime, StaleHandlesReadEmptyAndStayEmptyAfterSlotReuse) {
    Object* a = Object::create("A");
    const Ref<Object> stale(a);
    const Ref<Probe> staleProbe(a->addComponent<Probe>());
    destroy(a);
    frame();
    EXPECT_FALSE(stale);
    EXPECT_FALSE(staleProbe);
    // New objects reuse the freed slots; the old handles must not see them.
    Object* b = Object::create("B");
    b->addComponent<Probe>();
    EXPECT_FALSE(stale);
    EXPECT_FALSE(staleProbe);
    // Shows that a fresh handle to the new object works, so the empty ones above are empty because
    // they are old.
    EXPECT_EQ(Ref<Object>(b).get(), b);
}

TEST_F(Lifetime, CreationOnInactiveObjectsWaitsForActivation) {
    Object* parent = Object::create("Parent");
    parent->setActive(false);
    Object* child = Object::create("Child", parent);
    // The child is active itself; only its parent holds back the creation hook.
    probe(child, "child");
    EXPECT_TRUE(journal().empty()) << "nothing wakes under an inactive parent";
    frame();
    EXPECT_TRUE(journal().empty());
    parent->setActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"child:awake", "child:enable"}));
    parent->setActive(false);
    parent->setActive(true);
    EXPECT_EQ(journal().back(), "child:enable") << "awake runs once, enable every time";
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "child:awake"), 1);
}

// The sleeper was never active, so awake never ran and the journal stays empty even though the
// object is destroyed.
TEST_F(Lifetime, DestructionHookOnlyWhereCreationHookRan) {
    Object* sleeper = Object::create("Sleeper");
    sleeper->setActive(false);
    probe(sleeper, "sleeper");
    destroy(sleeper);
    frame();
    EXPECT_TRUE(journal().empty());
}

TEST_F(Lifetime, ObjectsCreatedAndDestroyedDuringTraversal) {
    // A component that, in its update, destroys a sibling and spawns a new object.
    struct Spawner : Component {
        Ref<Object> victim;
        int spawned = 0;
        void update() override {
            // Lets only the first update act. Later ones would spawn more objects and pass on a
            // victim that is already gone.
            if (spawned++ > 0) return;
            destroy(victim.get());
            Object* fresh = Object::create("Fresh");
            fresh->addComponent<Probe>()->label = "fresh"; // its creation hook journals as "probe"
        }
    };
    Object* a = Object::create("A");
    Object* victim = Object::create("Victim");
    const Ref<Object> victimRef(victim);
    probe(victim, "victim");
    // The victim can be set after attaching because Spawner reads it in update, which waits for a
    // frame.
    Spawner* s = a->addComponent<Spawner>();
    s->victim = victim;
    frame();
    frame();
    frame();
    EXPECT_FALSE(victimRef);
    // The fresh object woke at once, started the next frame and then updated like any other.
    const auto count = [](const std::string& line) {
        return std::count(journal().begin(), journal().end(), line);
    };
    // Only the fresh object journals as "probe"; the victim had its label before it was attached
    // and wrote "victim:awake".
    EXPECT_EQ(count("probe:awake"), 1);
    EXPECT_EQ(count("fresh:start"), 1);
    // Spawned in the first frame, it starts in the second and updates in the second and third,
    // which makes two.
    EXPECT_EQ(count("fresh:update"), 2);
    EXPECT_EQ(count("victim:destroy"), 1);
}

TEST_F(Lifetime, DestroyingAParentTakesItsSubtree) {
    Object* parent = Object::create("Parent");
    Object* child = Object::create("Child", parent);
    Object* grandchild = Object::create("Grandchild", child);
    probe(grandchild, "g");
    const Ref<Object> childRef(child);
    const Ref<Object> grandchildRef(grandchild);
    destroy(parent);
    frame();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandchildRef);
    EXPECT_EQ(world->objectCount(), 0u);
}

TEST_F(Lifetime, ObjectsHungUnderADyingTreeByItsHooksGoWithIt) {
    // Hangs a new object under one that is just being destroyed. If the subtree were settled
    // before the hooks ran, "Late" would be left behind.
    struct Mourner : Component {
        void onDestroy() override { Object::create("Late", &object()); }
    };
    Object* parent = Object::create("Parent");
    Object::create("Child", parent)->addComponent<Mourner>();
    destroy(parent);
    frame();
    EXPECT_EQ(world->objectCount(), 0u) << "the late child did not outlive its parent";
    EXPECT_EQ(world->find("Late"), nullptr);
}

TEST_F(Lifetime, StartRunsInCreationOrderBeforeAnyUpdate) {
    Object* o = Object::create("O");
    probe(o, "first");
    probe(o, "second");
    // Drops the awake and enable lines, leaving only what the frame itself adds.
    journal().clear();
    frame();
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"first:start", "second:start", "first:update", "second:update"}));
}

TEST_F(Lifetime, PathLookUpFindsInactiveDescendants) {
    Object* root = Object::create("Root");
    Object* a = Object::create("A", root);
    Object* b = Object::create("B", a);
    a->setActive(false);
    // A path from an object leaves out that object's own name, while a path from the world begins
    // with the name of a root.
    EXPECT_EQ(root->find("A/B"), b);
    EXPECT_EQ(world->find("Root/A/B"), b);
    EXPECT_EQ(world->find("Root/Missing"), nullptr);
}

TEST_F(Lifetime, DelayedDestroyWaitsScaledTime) {
    const Ref<Object> o(Object::create("O"));
    destroy(o.get(), 0.5f);
    // Twenty frames of 1/60 s make about 0.33 s, short of the 0.5 s delay; the next twenty bring
    // it to about 0.67 s, past it.
    for (int i = 0; i < 20; ++i)
        frame();
    EXPECT_TRUE(o) << "one third of a second in";
    for (int i = 0; i < 20; ++i)
        frame();
    EXPECT_FALSE(o);
}

TEST_F(Lifetime, WorldTeardownRunsDestructionHooks) {
    Object* o = Object::create("O");
    probe(o, "o");
    journal().clear();
    // Destroys the world without another frame, so the hooks must run during the teardown itself.
    // Afterwards o dangles and the fixture holds no world, so frame() must not be called.
    world.reset();
    EXPECT_EQ(journal(), (std::vector<std::string>{"o:disable", "o:destroy"}));
}

} // namespace
