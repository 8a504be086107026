// The hit volumes on real physics: each kind finds the right props, damages them with its
// falloff and pushes them, and sends its signals.
#include "WorldFixture.h"
#include "round/starmode/StarMode.h"
#include "world/damage/DamagePointKinds.h"

#include <functional>

using namespace worldtest;
using engine::Object;
using engine::vec3;

namespace {

/// A health that writes down every change it is handed.
class RecordingHealth : public AbstractHealth {
public:
    std::vector<int> changes;
    // The change is written down and not applied, so a target cannot die and can take repeated
    // blows. Damage arrives as a negative number.
    void changeHealthBy(int change) override { changes.push_back(change); }
};

// The helpers are public because the case tables call them through a DamagePointTest reference
// from inside the tests' lambdas, where protected members could not be reached.
class DamagePointTest : public WorldTest {
public:
    void SetUp() override {
        WorldTest::SetUp();
        Object* floor = Object::create("Floor");
        // The box is one unit thick and centred half a unit down, which puts its top at y = 0,
        // where the props stand.
        floor->transform().setPosition({0, -0.5f, 0});
        floor->addComponent<engine::BoxCollider>()->setSize({60, 1, 60});
    }

    /// A damage point of kind T, its transform set before it wakes, with a "ForcePoint" child.
    template <class T> T& volume(vec3 at, vec3 scale, const std::function<void(T&)>& tune = {}) {
        // Created unplaced so that nothing wakes yet: the kind reads its transform, weapon values
        // and force point on waking, and all of them are set by the time place is called.
        Object* o = Object::createUnplaced("DamagePoint");
        o->transform().setLocalPosition(at);
        o->transform().setLocalScale(scale);
        Object* point = Object::createUnplaced("ForcePoint");
        // The child joins its parent before the parent enters the world, so the damage point finds
        // it there when it wakes.
        point->place(o);
        T* kind = o->addComponent<T>();
        kind->massOfweapon = 5; // a blow of 13 units a second on a chair
        kind->velocityOfWeapon = 20;
        // The tuning is optional, and calling an empty function would throw.
        if (tune) tune(*kind);
        o->place();
        return *kind;
    }

    /// A unit box body on a hit layer whose health records what it is handed.
    RecordingHealth& target(vec3 at, int layer = 13, int colliders = 1) {
        Object* o = Object::createUnplaced("Target");
        o->transform().setLocalPosition(at);
        o->setLayer(layer);
        // Extra colliders are identical and share one body, which allows a single target to be
        // found more than once.
        for (int i = 0; i < colliders; ++i)
            o->addComponent<engine::BoxCollider>();
        // Without gravity the body stays at the height it was given, so distances to the volume
        // are exact.
        o->addComponent<engine::Rigidbody>()->setUseGravity(false);
        auto* health = o->addComponent<RecordingHealth>();
        o->place();
        return *health;
    }
};

} // namespace

TEST_F(DamagePointTest, EachKindDamagesAndPushesWhatIsInItsShapeAndNothingElse) {
    struct Case {
        const char* kind;
        std::function<DamagePoint&(DamagePointTest&)> make;
        // The dormant prop stands where the shape would reach it, so that its layer and not its
        // place is what spares it.
        vec3 inside, outside, dormant;
    };
    const Case cases[] = {
        {"sphere",
         [](DamagePointTest& t) -> DamagePoint& {
             // Scale 6 means a radius of 3. The inside chair is 1.8 across and 1 down from the
             // centre, about 2.06 away; the outside one is more than 8 away.
             return t.volume<SphericalDamagePoint>({0, 1, 0}, vec3(6));
         },
         {1.8f, 0, 0},
         {8, 0, 0},
         {0, 0, 1.8f}},
        {"half sphere",
         [](DamagePointTest& t) -> DamagePoint& {
             // Both chairs are equally far from the centre, on opposite sides, so only the choice
             // of half decides: negative x is hit and positive x is not.
             return t.volume<HalfSphereDamagePoint>({0, 1, 0}, vec3(6));
         },
         {-1.8f, 0, 0},
         {1.8f, 0, 0},
         {-1.8f, 0, 2}},
        {"directional sphere",
         [](DamagePointTest& t) -> DamagePoint& {
             return t.volume<DirectionalSphereDamagePoint>({0, 1, 0}, vec3(6));
         },
         {0, 0, 1.8f},
         {0, 0, 8},
         {1.8f, 0, 0}},
        {"explosion",
         [](DamagePointTest& t) -> DamagePoint& {
             return t.volume<ExplosionDamagePoint>({0, 1, 0}, vec3(6));
         },
         {1.8f, 0, 0},
         {-8, 0, 0},
         {0, 0, 1.8f}},
        {"vertical line",
         [](DamagePointTest& t) -> DamagePoint& {
             // The point hangs at y = 4 and strikes down ahead of itself. Hit and missed chair
             // share the same z and differ only in x, which tests the width of the blow.
             return t.volume<VerticalLineDamagePoint>({0, 4, 0}, {2, 2, 2});
         },
         {0, 0, 2.5f},
         {5, 0, 2.5f},
         {0, 0, 0.9f}},
        {"horizontal line",
         [](DamagePointTest& t) -> DamagePoint& {
             // Here the reach along z decides: a chair at z = 2 is struck and one at z = 9 is too
             // far.
             return t.volume<HorizontalLineDamagePoint>({0, 1, 0}, {2, 2, 2});
         },
         {-2, 0, 2},
         {0, 0, 9},
         {-2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Object& hit = prop("Chair", c.inside);
        Object& missed = prop("Chair", c.outside);
        Object& dormant = prop("Chair", c.dormant, false); // a hidden room's prop, off the hit layers
        // The positions are noted before the blow, since the push is measured as distance
        // travelled from here.
        const vec3 hitStart = hit.transform().position();
        const vec3 missedStart = missed.transform().position();
        DamagePoint& point = c.make(*this);

        // A constant falloff takes the full 10 from a chair's 20, wherever in the shape it stands.
        point.ApplyForces(10, FallofType::Constant);
        EXPECT_EQ(health(hit), 10);
        EXPECT_EQ(health(missed), 20);
        EXPECT_EQ(health(dormant), 20);
        // The damage is there at once, but the push shows only after physics has run; 12 frames
        // are 0.2 s. The missed chair is allowed 0.05 units for settling.
        frames(12);
        EXPECT_GT(glm::length(hit.transform().position() - hitStart), 0.2f);
        EXPECT_LT(glm::length(missed.transform().position() - missedStart), 0.05f);

        // The chairs are removed so that the next shape cannot strike those of this one.
        for (Object* o : {&hit, &missed, &dormant, &point.object()})
            engine::destroy(o);
        frames(1);
    }
}

TEST_F(DamagePointTest, DamageFallsOffLinearlyAndRoundsHalvesToEven) {
    // Radius 2: a unit box at x = 1.5 is one unit away (f = 0.25), at 2.5 two (f = 1), at 6 beyond.
    SphericalDamagePoint& sphere = volume<SphericalDamagePoint>({0, 0, 0}, vec3(4));
    struct Case {
        float x;
        int maxDamage;
        FallofType falloff;
        int damage;
    };
    // The share f is the distance over the radius, squared. Linear50 takes off half of it: 100 at
    // f = 0.25 gives 87.5, rounded to 88. Linear0 takes off all of it: 10 gives 7.5 and 8, while 6
    // gives 4.5 and 4, the case that tells rounding to even from rounding up.
    const Case cases[] = {
        {1.5f, 100, FallofType::Constant, 100}, {2.5f, 100, FallofType::Constant, 100},
        {1.5f, 100, FallofType::Linear50, 88},  {2.5f, 100, FallofType::Linear50, 50},
        {2.5f, 100, FallofType::Linear0, 0},    {1.5f, 10, FallofType::Linear0, 8}, // 7.5
        {1.5f, 6, FallofType::Linear0, 4},                                          // 4.5
        {0.2f, 100, FallofType::Linear0, 100}, // the box holds the force point
    };
    for (const Case& c : cases) {
        RecordingHealth& health = target({c.x, 0, 0});
        // The damage is applied to the body directly, without a search of the volume, so just the
        // falloff is tested.
        sphere.ApplyDamage(*health.getComponent<engine::Rigidbody>(), c.falloff, c.maxDamage);
        // The health is called exactly once even when the damage comes to 0, as for x = 2.5 with
        // Linear0.
        EXPECT_EQ(health.changes, std::vector<int>{-c.damage}) << c.x << " " << static_cast<int>(c.falloff);
        engine::destroy(&health.object());
    }
}

TEST_F(DamagePointTest, ABodyIsHitOncePerColliderInTheVolume) {
    SphericalDamagePoint& sphere = volume<SphericalDamagePoint>({0, 0, 0}, vec3(4));
    RecordingHealth& twoColliders = target({1, 0, 0}, 13, 2);
    sphere.ApplyForces(30, FallofType::Constant);
    // The two colliders are not merged into one hit: the health receives -30 twice, 60 in all.
    EXPECT_EQ(twoColliders.changes, (std::vector<int>{-30, -30}));
}

TEST_F(DamagePointTest, BlastStrengthFollowsTheLayer) {
    struct Case {
        int layer;
        float force, strength;
    };
    // Layer 13 passes the force on unchanged and layer 14 turns 10 into 1. On layer 20 a force of
    // 5000 comes down to 1000, while 400 is below that limit and stays.
    for (const Case& c : {Case{13, 10, 10}, Case{14, 10, 1}, Case{20, 5000, 1000}, Case{20, 400, 400}}) {
        RecordingHealth& health = target({0, 0, 0}, c.layer);
        EXPECT_FLOAT_EQ(DamagePoint::getForce(*health.getComponent<engine::Rigidbody>(), c.force),
                        c.strength);
        engine::destroy(&health.object());
    }
}

TEST_F(DamagePointTest, StarModeDoublesReachButNotTheSweep) {
    VerticalLineDamagePoint& chop = volume<VerticalLineDamagePoint>({0, 3, 0}, {2, 2, 1.5f});
    HorizontalLineDamagePoint& sweep = volume<HorizontalLineDamagePoint>({0, 1, 0}, {2, 2, 1.5f});
    SphericalDamagePoint& ball = volume<SphericalDamagePoint>({0, 1, 0}, vec3(3));
    // The three points are already awake when the bonus begins, so this checks that the signal
    // changes existing ones. The ball's scale of 3 gives a radius of 1.5, which becomes 3.
    StarMode::BonusSizeStarted.raise();
    EXPECT_FLOAT_EQ(ball.radius, 3);
    EXPECT_FLOAT_EQ(chop.lenght, 6);
    EXPECT_FLOAT_EQ(chop.height, 3);
    EXPECT_FLOAT_EQ(sweep.lenght, 6);
    EXPECT_FLOAT_EQ(sweep.width, 5);
    StarMode::BonusSizeEnded.raise();
    // The end of the bonus must restore the first values exactly, or the reach would grow with
    // each bonus.
    EXPECT_FLOAT_EQ(ball.radius, 1.5f);
    EXPECT_FLOAT_EQ(chop.lenght, 3);
}

TEST_F(DamagePointTest, SoundAndAfterBlastSignalsPerKind) {
    listenToBus();
    struct Case {
        const char* kind;
        std::function<DamagePoint&(DamagePointTest&)> make;
        int soundsOnHit, soundsOnMiss, blasts; // blasts over one hit and one miss
    };
    const Case cases[] = {
        {"sphere",
         [](DamagePointTest& t) -> DamagePoint& {
             return t.volume<SphericalDamagePoint>({0, 1, 0}, vec3(4));
         },
         1, 0, 2},
        {"half sphere (hit on the other half)",
         [](DamagePointTest& t) -> DamagePoint& {
             // The target stands at x = 1, on the side this shape does not damage, yet the hit
             // sound is still expected.
             return t.volume<HalfSphereDamagePoint>({0, 1, 0}, vec3(4));
         },
         1, 0, 0},
        {"directional",
         [](DamagePointTest& t) -> DamagePoint& {
             return t.volume<DirectionalSphereDamagePoint>({0, 1, 0}, vec3(4));
         },
         1, 0, 0},
        {"explosion",
         [](DamagePointTest& t) -> DamagePoint& {
             return t.volume<ExplosionDamagePoint>({0, 1, 0}, vec3(4));
         },
         1, 0, 2},
        {"vertical",
         [](DamagePointTest& t) -> DamagePoint& {
             return t.volume<VerticalLineDamagePoint>({0, 3, 0}, {2, 2, 2});
         },
         1, 0, 2},
        {"horizontal",
         [](DamagePointTest& t) -> DamagePoint& {
             // The horizontal line is the one kind here that is silent even on a hit, and it
             // raises no blast signal either.
             return t.volume<HorizontalLineDamagePoint>({0, 1, 0}, {2, 2, 2});
         },
         0, 0, 0},
    };
    struct Counter {
        int raised = 0;
        void onBlast() { ++raised; }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        DamagePoint& point = c.make(*this);
        point.setAttackAudioWeaponName("AttackHit_Ruler");
        // A new counter for each case, so the raises of one kind do not add to the next.
        Counter blasts;
        point.ApplyingDamage.add(&blasts, &Counter::onBlast);

        // The target is about 1.8 from the centre of a sphere of radius 2, so it lies within
        // reach.
        RecordingHealth& health = target({1, 1, 1.5f});
        heardSounds().clear();
        point.ApplyForces(5, FallofType::Constant);
        EXPECT_EQ(heardSounds().size(), static_cast<size_t>(c.soundsOnHit));
        // The silent kind leaves the list empty, and reading the front of an empty list is
        // undefined.
        if (!heardSounds().empty()) {
            EXPECT_EQ(heardSounds().front(), "AttackHit_Ruler");
        }
        // Moving the same target far away turns the second blow into a miss, with everything else
        // unchanged.
        health.object().transform().setPosition({30, 0, 30});
        heardSounds().clear();
        point.ApplyForces(5, FallofType::Constant);
        EXPECT_EQ(heardSounds().size(), static_cast<size_t>(c.soundsOnMiss));
        // The counter was not cleared between the blows, so 2 means that the signal is also raised
        // on a miss.
        EXPECT_EQ(blasts.raised, c.blasts);

        engine::destroy(&health.object());
        engine::destroy(&point.object());
    }
}
