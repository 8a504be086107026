/*
 * Checks tweens of transforms and plain values: where they land, how they loop, wait, pause and
 * stop, and when their callbacks run. A test starts tweens through Tween, steps the world by a
 * fixed time and reads the object or the variable that the setter writes. With the usual step of
 * 1/8 s a tween of one second takes eight frames, so four frames mean half way in most tests.
 * Shakes and punches use steps of 1/60 s instead. Time scale and the random seed are global, so
 * the fixture resets both before each test.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace engine;

namespace {

/// Exact in binary, so a play of 0.5 s ends on a whole frame.
constexpr float Frame = 0.125f;

class Tweening : public ::testing::Test {
protected:
    void SetUp() override {
        Time::reset();
        Random::seed(7);
    }
    void frames(int n, float seconds = Frame) {
        for (int i = 0; i < n; ++i)
            world->step(seconds, false);
    }
    // The angle in degrees that turns a into b. The absolute value is needed because q and -q are
    // the same rotation, and the cap at 1 keeps rounding from pushing acos out of its domain,
    // which would give NaN.
    static float angleBetween(quat a, quat b) {
        return 2 * std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))))) *
               RadToDeg;
    }
    std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_F(Tweening, MovesScalesAndTurnsLandExactlyOnTheirGoal) {
    struct Case {
        const char* what;
        std::function<TweenHandle(Object&, vec3)> start;
        std::function<vec3(Object&)> read;
        bool exact; // a world goal under a turned parent goes through its matrix and back
    };
    const Case cases[] = {
        {"move", [](Object& o, vec3 to) { return Tween::move(o, to, 1); },
         [](Object& o) { return o.transform().position(); }, false},
        {"moveLocal", [](Object& o, vec3 to) { return Tween::moveLocal(o, to, 1); },
         [](Object& o) { return o.transform().localPosition(); }, true},
        {"scale", [](Object& o, vec3 to) { return Tween::scale(o, to, 1); },
         [](Object& o) { return o.transform().localScale(); }, true},
    };
    Object* parent = Object::create("Shelf");
    parent->transform().setLocalPosition({3, 1, -2});
    // The parent is both shifted and turned, so the same numbers mean different places in world
    // and local space. A move that mixed up the two would miss its goal here.
    parent->transform().setLocalEulerAngles({0, 90, 0});
    const vec3 goal{4.1f, -2.7f, 0.3f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* o = Object::create("Desk", parent);
        o->transform().setLocalPosition({1, 2, 3});
        int completions = 0;
        c.start(*o, goal).onComplete([&] { ++completions; });
        // Four frames are half of the second, so the object must be under way and not yet at its
        // goal.
        frames(4);
        EXPECT_NE(c.read(*o), goal);
        EXPECT_TRUE(Tween::isTweening(*o));
        frames(4);
        // Local goals are written as given and must match to the bit; the world goal is rounded on
        // its way through the parent's matrix.
        if (c.exact) {
            EXPECT_EQ(c.read(*o), goal);
        } else {
            EXPECT_NEAR(glm::distance(c.read(*o), goal), 0, 1e-5f);
        }
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(Tween::isTweening(*o));
        // Two frames past the end show that the completion does not fire again.
        frames(2);
        EXPECT_EQ(completions, 1);
    }

    Object* o = Object::create("Clock");
    o->transform().setLocalEulerAngles({0, 350, 0});
    // At half way z is at 15. The tight bound of 0.01 degrees fits angles blended axis by axis; a
    // slerp between the two end rotations would be off by about two degrees.
    Tween::rotate(*o, {0, 20, 30}, 1, {.ease = Ease::Linear});
    frames(4);
    // Half way the short way round: y from 350 through 0 to 20 passes 5.
    EXPECT_LT(angleBetween(o->transform().localRotation(), eulerToQuat({0, 5, 15})), 0.01f);
    frames(4);
    EXPECT_LT(angleBetween(o->transform().localRotation(), eulerToQuat({0, 20, 30})), 1e-3f);
}

TEST_F(Tweening, LoopsRestartOrPingPongTheGivenNumberOfPlays) {
    struct Case {
        int loops;
        Loop loop;
        std::vector<float> values; // one a frame, the last one when it completes
    };
    // A play of 0.5 s has four frames. With Restart the frame on the seam already shows the next
    // play's start, 0, and only the last play shows 1. PingPong shows the turning point itself,
    // and an even number of plays ends back at 0.
    const Case cases[] = {
        {3, Loop::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1}},
        {2, Loop::PingPong, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}},
        {3, Loop::PingPong, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        std::vector<float> seen;
        int completions = 0;
        Tween::value(
            0.0f, 1.0f, 0.5f, [&](float v) { seen.push_back(v); },
            {.ease = Ease::Linear, .loops = c.loops, .loop = c.loop, .onComplete = [&] { ++completions; }});
        // All frames but the last, so completion one frame early would be caught.
        frames(static_cast<int>(c.values.size()) - 1);
        EXPECT_EQ(completions, 0);
        // The first of these brings the final value; the other two must add nothing to seen.
        frames(3);
        EXPECT_EQ(seen, c.values);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Tweening, EndlessLoopsRunUntilStoppedByName) {
    Object* letter = Object::create("LetterRoot");
    bool completed = false;
    Tween::rotate(*letter, {0, 0, 10}, 0.5f,
                  {.ease = Ease::InOutBack,
                   .loops = TweenSettings::Forever,
                   .loop = Loop::PingPong,
                   .name = "wobble",
                   .onComplete = [&] { completed = true; }});
    // 12.5 s, or 25 plays of half a second, without completing.
    frames(100);
    EXPECT_TRUE(Tween::isTweening("wobble"));
    EXPECT_FALSE(completed);
    // Stopping is not completing: onComplete must stay silent, also in the frames after it.
    Tween::stop("wobble");
    // Asks by object where the stop went by name, so both ways of looking it up must agree.
    EXPECT_FALSE(Tween::isTweening(*letter));
    frames(2);
    EXPECT_FALSE(completed);
}

TEST_F(Tweening, StopEndsTheTweensOfOneObjectOrOneNameWhereTheyAre) {
    Object* a = Object::create("A");
    Object* b = Object::create("B");
    int completions = 0;
    const auto count = [&] { ++completions; };
    Tween::move(*a, {10, 0, 0}, 1, {.name = "slide", .onComplete = count});
    Tween::scale(*a, {3, 3, 3}, 1, {.onComplete = count});
    Tween::move(*b, {0, 10, 0}, 1, {.name = "slide", .onComplete = count});
    Tween::rotateBy(*b, {0, 90, 0}, 1, {.name = "spin", .onComplete = count});
    frames(2);

    // Ends both of a's tweens, the named move and the unnamed scale, but not b's move, which
    // shares the name "slide".
    Tween::stop(*a);
    EXPECT_FALSE(Tween::isTweening(*a));
    EXPECT_TRUE(Tween::isTweening(*b));
    const vec3 aPosition = a->transform().position();
    const vec3 aScale = a->transform().localScale();
    // Comparing after two more frames shows that a holds its halted values, neither moving on nor
    // jumping back.
    frames(2);
    EXPECT_EQ(a->transform().position(), aPosition);
    EXPECT_EQ(a->transform().localScale(), aScale);

    Tween::stop("slide");
    EXPECT_FALSE(Tween::isTweening("slide"));
    EXPECT_TRUE(Tween::isTweening(*b)) << "its spin has another name";
    const vec3 bPosition = b->transform().position();
    const quat bRotation = b->transform().localRotation();
    frames(2);
    EXPECT_EQ(b->transform().position(), bPosition);
    EXPECT_NE(b->transform().localRotation(), bRotation);
    // Brings the total to 14 frames, past the full second of every tween above, so a stopped one
    // that still ran would have raised the count.
    frames(8);
    EXPECT_EQ(completions, 1) << "only the spin completed";
}

TEST_F(Tweening, RealTimeTweensKeepTheirPaceWhenTheGameIsSlowed) {
    Time::setTimeScale(0.5f);
    float scaled = -1;
    float real = -1;
    bool realDone = false;
    Tween::value(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }, {.ease = Ease::Linear});
    Tween::value(0.0f, 1.0f, 1.0f, [&](float v) { real = v; },
                 {.ease = Ease::Linear, .ignoreTimeScale = true, .onComplete = [&] { realDone = true; }});
    frames(8); // one second of real time
    EXPECT_EQ(real, 1.0f);
    EXPECT_TRUE(realDone);
    // Eight frames are 1 s of real time but only 0.5 s of game time at this scale, so the linear
    // value is half way.
    EXPECT_FLOAT_EQ(scaled, 0.5f);

    Time::setTimeScale(0);
    frames(4);
    EXPECT_FLOAT_EQ(scaled, 0.5f) << "a stopped game holds the scaled one";
}

TEST_F(Tweening, ValueTweensEaseOutExponentiallyUnlessTold) {
    float number = 0;
    vec3 vector{0};
    Color colour{0};
    Tween::value(0.0f, 2.0f, 1.0f, [&](float v) { number = v; });
    Tween::value(vec3{0}, vec3{0, 4, 0}, 1.0f, [&](vec3 v) { vector = v; });
    Tween::value(Color{0, 0, 0, 1}, Color{1, 0.5f, 0, 1}, 1.0f, [&](Color c) { colour = c; });
    frames(4);
    // OutExpo has covered 0.96875 of the way at half time, so number is 1.9375, where a linear
    // default would give 1.
    const float share = ease(Ease::OutExpo, 0.5f);
    EXPECT_FLOAT_EQ(number, 2 * share);
    EXPECT_FLOAT_EQ(vector.y, 4 * share);
    EXPECT_FLOAT_EQ(colour.g, 0.5f * share);
    // Alpha is 1 at both ends, so blending must not disturb it on the way.
    EXPECT_EQ(colour.a, 1.0f);
    frames(4);
    EXPECT_EQ(number, 2.0f);
    EXPECT_EQ(colour, (Color{1, 0.5f, 0, 1}));
}

TEST_F(Tweening, ADelayHoldsTheTweenAndItsStartIsTakenAfterwards) {
    Object* o = Object::create("Banner");
    // The delay takes two frames and the move four.
    Tween::moveLocal(*o, {10, 0, 0}, 0.5f, {.ease = Ease::Linear, .delay = 0.25f});
    frames(1);
    EXPECT_EQ(o->transform().localPosition().x, 0);
    o->transform().setLocalPosition({2, 0, 0}); // moved by something else during the delay
    frames(1);
    EXPECT_EQ(o->transform().localPosition().x, 2) << "starts from where it is when the delay ends";
    // One frame is a quarter of the move: from 2 towards 10 that is 2 + 8 / 4 = 4. A start taken
    // when the tween was created would give 10 / 4 = 2.5.
    frames(1);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 4);
}

TEST_F(Tweening, AnInactiveObjectHoldsItsTweensUntilItIsBack) {
    Object* o = Object::create("Avatar");
    Tween::moveLocal(*o, {8, 0, 0}, 0.5f, {.ease = Ease::Linear});
    frames(2);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 4);
    o->setActive(false);
    // These five frames would more than finish the tween if its clock ran on while the object is
    // inactive.
    frames(5);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 4);
    EXPECT_TRUE(Tween::isTweening(*o));
    o->setActive(true);
    // The two frames still missing from the four complete the move, so the pause neither used up
    // time nor restarted the tween.
    frames(2);
    EXPECT_EQ(o->transform().localPosition().x, 8);
}

TEST_F(Tweening, ADestroyedTargetEndsItsTweensSilently) {
    Object* o = Object::create("Chair");
    int updates = 0;
    int completions = 0;
    Tween::move(*o, {0, 5, 0}, 1).onUpdate([&] { ++updates; }).onComplete([&] { ++completions; });
    Tween::value(*o, 0.0f, 1.0f, 1.0f, [&](float) { ++updates; });
    frames(2);
    // Two tweens over two frames, counted once by onUpdate and once by the value setter.
    EXPECT_EQ(updates, 4);
    destroy(o);
    // Runs beyond the one second both tweens had, so a late completion would show.
    frames(12);
    EXPECT_EQ(updates, 4) << "nothing runs once the object is going";
    EXPECT_EQ(completions, 0);
    // The tweens must be gone from the list, not just silent.
    EXPECT_EQ(Tweens::current().count(), 0u);
}

TEST_F(Tweening, PunchesSwingAwayAndComeBackToRest) {
    struct Case {
        const char* what;
        std::function<void(Object&)> punch;
        // Gives units for position and scale but degrees for rotation; the one threshold of 0.2
        // below serves all three.
        std::function<float(const Object&)> distanceFromRest;
    };
    const vec3 restPosition{1, 2, 3};
    const vec3 restScale{2, 2, 2};
    const quat restRotation = eulerToQuat({10, 20, 30});
    const Case cases[] = {
        {"position",
         [](Object& o) {
             Tween::punchPosition(o, {0.5f, 1, 0}, 0.5f);
         },
         [&](const Object& o) { return glm::distance(o.transform().localPosition(), restPosition); }},
        {"scale",
         [](Object& o) {
             Tween::punchScale(o, {0.5f, 0.5f, 0.5f}, 0.35f, 10, 1);
         },
         [&](const Object& o) { return glm::distance(o.transform().localScale(), restScale); }},
        {"rotation",
         [](Object& o) {
             Tween::punchRotation(o, {0, 0, 30}, 0.35f, 6, 0.5f);
         },
         [&](const Object& o) { return angleBetween(o.transform().localRotation(), restRotation); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* o = Object::create("GiftBox");
        o->transform().setLocalPosition(restPosition);
        o->transform().setLocalScale(restScale);
        o->transform().setLocalRotation(restRotation);
        c.punch(*o);
        float furthest = 0;
        // Ten frames are about 0.17 s, so even the shortest punch, 0.35 s, is still swinging when
        // the next one starts.
        for (int i = 0; i < 10; ++i) {
            frames(1, 1.0f / 60);
            furthest = std::max(furthest, c.distanceFromRest(*o));
        }
        // The object is away from rest at this moment. If the new punch took the current pose as
        // its rest, the object would settle there and drift a little with every tap.
        c.punch(*o); // a second tap while the first still swings
        // 40 frames are about 0.67 s, longer than the longest punch.
        for (int i = 0; i < 40; ++i) {
            frames(1, 1.0f / 60);
            furthest = std::max(furthest, c.distanceFromRest(*o));
        }
        EXPECT_GT(furthest, 0.2f);
        EXPECT_FALSE(Tween::isTweening(*o));
        EXPECT_NEAR(c.distanceFromRest(*o), 0, 1e-3f);
    }
}

TEST_F(Tweening, ShakesJoltAroundAndComeBackToRestTheSameWayUnderTheSameSeed) {
    const auto shakeOnce = [&](bool rotation) {
        // Seeds inside the helper so that every call starts from the same random sequence; the
        // fixture's seed would cover just the first.
        Random::seed(3);
        Object* o = Object::create("Camera");
        o->transform().setLocalPosition({21, 32, -21});
        if (rotation) {
            Tween::shakeRotation(*o, {1, 1, 1}, 0.5f);
        } else {
            Tween::shakePosition(*o, {1, 1, 1}, 0.5f);
        }
        std::vector<vec4> path;
        for (int i = 0; i < 40; ++i) {
            frames(1, 1.0f / 60);
            const quat r = o->transform().localRotation();
            // Packs either kind of pose into a vec4, so one comparison serves both; a position
            // leaves w at 0.
            path.push_back(rotation ? vec4(r.x, r.y, r.z, r.w) : vec4(o->transform().localPosition(), 0));
        }
        EXPECT_FALSE(Tween::isTweening(*o));
        return path;
    };
    for (bool rotation : {false, true}) {
        SCOPED_TRACE(rotation ? "rotation" : "position");
        const std::vector<vec4> first = shakeOnce(rotation);
        // Rotation rests at the identity quaternion, in the order x, y, z, w.
        const vec4 rest = rotation ? vec4(0, 0, 0, 1) : vec4(21, 32, -21, 0);
        float furthest = 0;
        for (const vec4& p : first)
            furthest = std::max(furthest, glm::distance(p, rest));
        // The rotation distance is taken between quaternion components, where a turn of one degree
        // makes only about 0.009, hence the much lower threshold.
        EXPECT_GT(furthest, rotation ? 0.001f : 0.2f);
        EXPECT_NEAR(glm::distance(first.back(), rest), 0, 1e-4f);
        // Exact equality: the same seed and the same steps must repeat every sample of the path.
        EXPECT_EQ(shakeOnce(rotation), first);
    }
}

TEST_F(Tweening, RelativeTurnsAndMovesAddToWhatIsThere) {
    // A spinning pickup that also bobs: a full turn about its own y axis, and a move up and down.
    Object* coin = Object::create("Coin");
    const quat tilt = eulerToQuat({20, 0, 0});
    coin->transform().setLocalRotation(tilt);
    coin->transform().setLocalPosition({1, 0, 0});
    // A turn of 360 degrees ends where it began, so it must be played as an amount; heading for
    // the end rotation by the shortest way would not move at all.
    Tween::rotateBy(*coin, {0, 360, 0}, 1, {.ease = Ease::Linear, .loops = TweenSettings::Forever});
    Tween::moveBy(*coin, {0, 0.5f, 0}, 0.5f,
                  {.ease = Ease::InOutQuad, .loops = TweenSettings::Forever, .loop = Loop::PingPong});
    // After 0.5 s the bob is at its top and the turn half done.
    frames(4);
    EXPECT_NEAR(glm::distance(coin->transform().localPosition(), vec3{1, 0.5f, 0}), 0, 1e-5f);
    // Multiplying on the right applies the turn about the coin's own tilted axis, not the world's
    // y.
    EXPECT_LT(angleBetween(coin->transform().localRotation(), tilt * eulerToQuat({0, 180, 0})), 0.01f);
    // The bob's second play has brought it back down while the turn has just closed.
    frames(4);
    EXPECT_NEAR(glm::distance(coin->transform().localPosition(), vec3{1, 0, 0}), 0, 1e-5f);
    EXPECT_LT(angleBetween(coin->transform().localRotation(), tilt), 0.01f) << "a full turn, and on";
    EXPECT_TRUE(Tween::isTweening(*coin));
}

TEST_F(Tweening, HandlesChangeOptionsAndCallbacksMayStartAndStopTweens) {
    Object* o = Object::create("Rufus");
    float speed = 1;
    bool final = false;
    // The sprint ramp: on completion it sets the final speed and stops the tween by name.
    Tween::value(*o, 1.0f, 1.8f, 0.5f, [&](float v) { speed = v; })
        .name("speed")
        .ignoreTimeScale()
        .ease(Ease::Linear)
        .onComplete([&] {
            final = true;
            // Stops a tween from within its own completion, so the code that runs the callback
            // must cope with that tween being ended under it.
            Tween::stop("speed");
            // Adds a tween while the tweens are being stepped. It must neither be lost nor advance
            // in the same step.
            Tween::scale(*o, vec3{2}, 0.5f, {.ease = Ease::Linear});
        });
    frames(4);
    EXPECT_EQ(speed, 1.8f);
    EXPECT_TRUE(final);
    EXPECT_TRUE(Tween::isTweening(*o)) << "the scale started by the callback";
    EXPECT_EQ(o->transform().localScale(), vec3{1}) << "it begins with the next step";
    frames(4);
    EXPECT_EQ(o->transform().localScale(), vec3{2});

    TweenHandle h = Tween::moveLocal(*o, {1, 0, 0}, 1);
    EXPECT_TRUE(h.active());
    h.stop();
    EXPECT_FALSE(h.active());
    // Changing an ended handle must do nothing and must not bring the tween back.
    EXPECT_FALSE(h.ease(Ease::OutBounce).active()) << "an ended handle ignores changes";
}

} // namespace
