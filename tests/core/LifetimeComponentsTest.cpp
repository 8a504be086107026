// Components that end their object: on time, on pausable time, on notices and signals, and
// when no camera sees it.
#include "CoreFixture.h"
#include "core/lifetime/DestroyOnBecameHidden.h"
#include "core/lifetime/DisableAfterParticleSystemComplete.h"
#include "core/lifetime/DisableOnCollision.h"
#include "core/lifetime/NotifiedEnds.h"
#include "core/lifetime/TimedEnds.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Particles.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "progression/daily/DailyChallengeModule.h"

using namespace coretest;
using engine::Object;
using engine::Ref;

namespace {

constexpr float Quarter = 0.25f; // a frame time that sums exactly

// Components are tried singly on objects of their own. A Ref to the object turns false when the
// object is destroyed, which is how most of these tests see the end.
class Lifetimes : public CoreTest {
protected:
    template <class T> T* on(const std::string& name, Object* parent = nullptr) {
        return Object::create(name, parent)->addComponent<T>();
    }
    // Steps the world by an exact quarter second, where the deadline tests need game times that
    // can be compared for equality.
    void quarters(int n) {
        for (int i = 0; i < n; ++i)
            world->step(Quarter, false);
    }
};

// The countdown lasts 2 s. One second runs before the pause, five are held from 1 to 6, and the
// last one runs after it: 1 + 5 + 1 = 7.
TEST_F(Lifetimes, APausedRoundHoldsTheDeadlineOfThePausableCountdowns) {
    // The controller is needed although the component does not live on it: the pause event travels
    // on the bus, and the round module passes it to the scene.
    makeController();
    frames(1);
    const float born = engine::Time::time();
    const Ref<Object> dies(&on<DieWithDelayComponent>("Dies")->object());
    timeWhen([] { return false; }, born + 1);
    Kelvane::dispatchEvent(PEventObject{PEvent::Pause}); // the round module tells the scene
    timeWhen([] { return false; }, born + 6);
    EXPECT_TRUE(dies);
    Kelvane::dispatchEvent(PEventObject{PEvent::Resume});
    const float gone = timeWhen([&] { return !dies; }, born + 10);
    EXPECT_NEAR(gone - born, 7, 2 * FrameSeconds);
}

// Sets two rules against each other on exact times: the pausable countdown ends on the step that
// reaches its deadline, while DieAfter needs a time strictly beyond it.
TEST_F(Lifetimes, DeadlinesStrictlyPastOrReached) {
    quarters(40); // game time 10
    auto* after = on<DieAfter>("After");
    after->m_aliveTime = Quarter;
    auto* disable = on<DisableWithDelayComponent>("Disable");
    disable->disableDelay = Quarter; // set after its enabling: restart it
    // The countdown began with the delay in force when the component was enabled. Switching the
    // object off and on starts it again with the new one, from 10 to 10.25.
    disable->object().setActive(false);
    disable->object().setActive(true);
    const Ref<Object> afterObject(&after->object());
    quarters(1); // 10.25: the countdown's deadline; the first frame of DieAfter sets 10.5
    EXPECT_FALSE(disable->object().activeSelf()) << "a pausable countdown fires at its deadline";
    quarters(1); // exactly 10.5: not past yet
    EXPECT_TRUE(afterObject);
    disable->disableDelay = 2 * Quarter;
    disable->object().setActive(true); // a new countdown, to 11
    // At 10.75 the time is past 10.5, so DieAfter ends its object, while the new countdown, begun
    // at 10.5 with half a second, still has a step to go.
    quarters(1);
    EXPECT_FALSE(afterObject);
    EXPECT_TRUE(disable->object().activeSelf());
    quarters(1);
    EXPECT_FALSE(disable->object().activeSelf());
}

// Both components set their deadline on their first frame, not when they are added, so each end
// comes one frame later than the plain delay.
TEST_F(Lifetimes, TimedDestructionCountsFromTheFirstFrame) {
    auto* timed = on<DestroyThisTimed>("Timed");
    timed->destroyTime = 0.5f;
    auto* particles = on<DestroyParticleSystemAfterTime>("Particles");
    particles->destroyTime = 1;
    const Ref<Object> a(&timed->object()), b(&particles->object());
    const float start = engine::Time::time();
    // The shorter time is awaited first, because waiting moves the clock: the other way round, the
    // first end would be noted far too late.
    const float aGone = timeWhen([&] { return !a; });
    const float bGone = timeWhen([&] { return !b; });
    EXPECT_NEAR(aGone - start, 0.5f + FrameSeconds, 1.5f * FrameSeconds);
    EXPECT_NEAR(bGone - start, 1.0f + FrameSeconds, 1.5f * FrameSeconds);
}

// The components listen from the moment they are added. The event is a static member and outlives
// its listeners, so a destroyed component has to take itself off; otherwise raising the word would
// call into an object that is gone.
TEST_F(Lifetimes, NoticesAndSignalsEndTheirObjects) {
    const Ref<Object> prepared(&on<DestroyOnPrepareScene>("Prepared")->object());
    const Ref<Object> byWord(&on<DestroyOnNewChallengeEvent>("Word")->object());
    const Ref<Object> goneFirst(&on<DestroyOnNewChallengeEvent>("GoneFirst")->object());
    EXPECT_EQ(DailyChallengeModule::newWordAvailableEvent.size(), 2u);
    engine::destroy(goneFirst.get());
    frames(1);
    EXPECT_EQ(DailyChallengeModule::newWordAvailableEvent.size(), 1u) << "a destroyed one listens no more";
    world->sendToAll("OnPrepareScene");
    DailyChallengeModule::newWordAvailableEvent.raise("KRAAKEL");
    frames(1);
    EXPECT_FALSE(prepared);
    EXPECT_FALSE(byWord);
}

// Here nobody sends the notice by hand: the round module does so as it goes with its controller.
// The second frame leaves time for the object told of it to be destroyed in its turn.
TEST_F(Lifetimes, TheSceneIsPreparedWhenTheRoundModuleGoes) {
    makeController();
    const Ref<Object> prepared(&on<DestroyOnPrepareScene>("Prepared")->object());
    engine::destroy(Kelvane::gameObjectInstance());
    frames(2);
    EXPECT_FALSE(prepared);
}

// The destroyer sits two levels down, and only the component is destroyed, not its object. "Told"
// hangs on another branch under the top, so its notice shows that the root went and not just the
// destroyer's own parents.
TEST_F(Lifetimes, ADeepParentDestroyerTakesTheWholeHierarchy) {
    Object* top = Object::create("Top");
    Object* middle = Object::create("Middle", top);
    auto* destroyer = on<ClippyParentDestoyer>("Deep", middle);
    auto* told = on<EventWhenDestroyed>("Told", top);
    // Static, as the handler is a plain function pointer and cannot capture. It is set to null on
    // its own line because a static's initial value would apply to the first run only.
    static const EventWhenDestroyed* announced;
    announced = nullptr;
    told->isBeingDestroyed.add(+[](EventWhenDestroyed& which) { announced = &which; });
    const Ref<Object> root(top);
    engine::destroy(destroyer);
    frames(1);
    EXPECT_FALSE(root);
    // Only the addresses are compared: the component has been destroyed by now and must not be
    // read through either pointer.
    EXPECT_EQ(announced, told);
}

// The name promises more than the component does. Neither disabling it nor switching its object
// off ends the object, which can be switched on again afterwards.
TEST_F(Lifetimes, DestroyOnDisableNeverDestroysItsObject) {
    auto* component = on<DestroyOnDisable>("Stays");
    component->setEnabled(false);
    component->object().setActive(false);
    frames(1);
    component->object().setActive(true);
    frames(1);
    EXPECT_NE(world->find("Stays"), nullptr);
}

// The method is called directly, with no physics running. The object itself has to stay active,
// since other components on it may still be at work, and an object without a collider or a
// renderer must be accepted.
TEST_F(Lifetimes, ACollisionSwitchesOffTheColliderAndTheLookButNotTheObject) {
    Object* can = Object::create("Can");
    auto* collider = can->addComponent<engine::BoxCollider>();
    auto* look = can->addComponent<engine::MeshRenderer>();
    can->addComponent<DisableOnCollision>()->disableOnCollision();
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(look->enabled());
    EXPECT_TRUE(can->activeSelf());
    Object::create("Bare")->addComponent<DisableOnCollision>()->disableOnCollision(); // nothing to switch
}

TEST_F(Lifetimes, AnEffectSwitchesItselfOffWhenItsParticlesAreOverAndWatchesAgainWhenOn) {
    world->addSystem<engine::Particles>();
    // The object is built outside the world and placed only when the particle settings are
    // complete, so that the effect does not start with the default duration and looping.
    Object* sparks = Object::createUnplaced("Sparks");
    auto& settings = sparks->addComponent<engine::ParticleSystem>()->settings();
    settings.duration = 0.25f;
    settings.looping = false;
    settings.startLifetime = engine::FloatRange::constant(0.25f);
    sparks->addComponent<DisableAfterParticleSystemComplete>();
    sparks->place();
    const float start = engine::Time::time();
    const float off = timeWhen([&] { return !sparks->activeSelf(); }, start + 2);
    // One cycle emits for 0.25 s and a particle lives 0.25 s, so the last one dies at about 0.5 s.
    // Switching off at the end of the cycle would cut the late ones short.
    EXPECT_NEAR(off - start, 0.5f, 3 * FrameSeconds)
        << "the last sparks of the cycle die a quarter second after it";
    // The watch has to begin anew with each activation. Two frames later the object must still be
    // on, so the finished first run must not count for the second.
    sparks->setActive(true); // plays afresh
    frames(2);
    EXPECT_TRUE(sparks->activeSelf());
    EXPECT_GT(timeWhen([&] { return !sparks->activeSelf(); }, engine::Time::time() + 2), 0);
}

// Covers both ways of being hidden: an object behind the camera from the start, which no view ever
// held, and one that is seen first and then moved behind it.
TEST_F(Lifetimes, ObjectsNoCameraSeesAreDestroyed) {
    world->addSystem<engine::Renderer>();
    on<engine::Camera>("Camera"); // at the origin, looking along +z
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setPositions({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}});
    mesh->setIndices({0, 1, 2});
    const auto seenAt = [&](const std::string& name, engine::vec3 position) {
        Object* object = Object::create(name);
        // The position is set before the renderer is added, so the object is not drawn at the
        // origin, where it was created.
        object->transform().setPosition(position);
        object->addComponent<engine::MeshRenderer>()->setMesh(mesh);
        object->addComponent<DestroyOnBecameHidden>();
        return Ref<Object>(object);
    };
    const Ref<Object> inView = seenAt("InView", {0, 0, 10});
    const Ref<Object> behind = seenAt("Behind", {0, 0, -10});
    frames(1);
    EXPECT_FALSE(behind) << "out of every view before its first frame";
    ASSERT_TRUE(inView);
    // The same distance on the other side of the camera. The second frame allows for the loss of
    // the last view to be noticed and the destruction to follow.
    inView->transform().setPosition({0, 0, -10});
    frames(2);
    EXPECT_FALSE(inView) << "leaving the last view";
}

} // namespace
