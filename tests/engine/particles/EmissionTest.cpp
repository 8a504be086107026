// How many particles a system puts out: by rate and bursts over its cycles, after a start delay,
// prewarmed, up to its limit; when its particles and its children's end; stopping and clearing.
#include "ParticleFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// Counts particles after stepping time by known amounts, with settings that start from still() and
// change just what a test is about. The counts by rate, burst, delay and prewarming come from a
// table of these cases, run through one parameterised test. The fixtures after it cover emitting
// by hand, limits, when a system counts as alive, and playback. Where a change takes hold only in
// an update, the test runs one more frame before it counts.
struct EmissionCase {
    const char* name;
    float duration;
    bool looping;
    float rate;
    std::vector<Burst> bursts;
    float startDelay;
    bool prewarm;
    float seconds; // run before counting
    int expected;
};

class EmissionCount : public ParticleTest, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(EmissionCount, MatchesRateTimesTimeAndBursts) {
    const EmissionCase& c = GetParam();
    ParticleSettings s = still();
    s.duration = c.duration;
    s.looping = c.looping;
    s.emission.rateOverTime = c.rate;
    s.emission.bursts = c.bursts;
    s.startDelay = c.startDelay;
    s.prewarm = c.prewarm;
    ParticleSystem& system = makeSystem(s);
    run(c.seconds);
    // Off by one is allowed, since the rate is taken up frame by frame and a particle due right at
    // the end may fall on either side.
    EXPECT_NEAR(system.particleCount(), c.expected, 1) << c.name;
}

// The expected counts are rate times emitting time plus the bursts reached. With the delay, 0.5 s
// of the 1 s remain: 10 × 0.5 + 6 = 11. In 1.6 s, loops of 0.5 s start at 0, 0.5, 1 and 1.5, so
// four bursts of 4 make 16. A burst at 1 s in a cycle of 1 s lies just past its end and gives 0.
// Prewarming counts a whole cycle before any time is run: 10 × 2 = 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmissionCount,
    ::testing::Values(
        EmissionCase{"rate over a second", 5, false, 20, {}, 0, false, 1.0f, 20},
        EmissionCase{"rate ends with the cycle", 0.5f, false, 20, {}, 0, false, 2.0f, 10},
        EmissionCase{"rate through three loops", 0.5f, true, 20, {}, 0, false, 1.5f, 30},
        EmissionCase{
            "two bursts, one not reached", 2, false, 0, {{0, 5}, {0.5f, 7}, {1.5f, 100}}, 0, false, 1.0f, 12},
        EmissionCase{"a burst each loop", 0.5f, true, 0, {{0, 4}}, 0, false, 1.6f, 16},
        EmissionCase{"a burst at the duration never fires", 1, false, 0, {{1, 9}}, 0, false, 2.0f, 0},
        EmissionCase{"rate and burst together", 1, false, 10, {{0.25f, 3}}, 0, false, 0.5f, 8},
        EmissionCase{"nothing during the start delay", 5, false, 10, {{0, 6}}, 0.5f, false, 1.0f, 11},
        EmissionCase{"prewarmed by a whole cycle", 2, true, 10, {}, 0, true, 0.0f, 20}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "rate over a
        // second" becomes rate_over_a_second. The case names must stay distinct after this change.
        // The cast matters because isalnum is undefined for a negative char.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

class OnDemand : public ParticleTest {};

TEST_F(OnDemand, EmitNeedsNoPlayingAndDisabledEmissionPutsOutNothing) {
    ParticleSettings s = still();
    s.playOnAwake = false;
    s.emission.enabled = false;
    s.emission.bursts = {{0, 50}};
    ParticleSystem& system = makeSystem(s);
    system.play();
    run(0.5f);
    EXPECT_EQ(system.particleCount(), 0);
    // Emitting by hand passes by the emission settings, so it works although they are switched
    // off.
    system.emit(3);
    EXPECT_EQ(system.particleCount(), 3);
}

class ParticleLimit : public ParticleTest {};

TEST_F(ParticleLimit, EmissionBeyondTheLimitIsDroppedAndALowerLimitRemovesTheOldest) {
    ParticleSettings s = still();
    s.maxParticles = 40;
    // In half a second this would put out about 500 particles, far over the limit of 40.
    s.emission.rateOverTime = 1000;
    ParticleSystem& system = makeSystem(s);
    run(0.5f);
    EXPECT_EQ(system.particleCount(), 40);
    // The limit binds emitting by hand as well.
    system.emit(25);
    EXPECT_EQ(system.particleCount(), 40);

    system.stop();
    system.settings().maxParticles = 10;
    // A limit lowered on a live system is applied at its next update, not when the setting is
    // written.
    run(Frame);
    EXPECT_EQ(system.particleCount(), 10);
}

TEST_F(ParticleLimit, ASharedBudgetRemovesTheOldestOfAllTheSystemsFirst) {
    ParticleSystem& first = makeSystem(still());
    ParticleSystem& second = makeSystem(still());
    ParticleSystem& third = makeSystem(still());
    first.emit(10);
    run(0.5f);
    second.emit(10);
    run(0.3f);
    third.emit(5);
    run(Frame);
    // The order is deliberately not that of age, and one entry is null: the null is skipped, and
    // what goes depends on the particles' ages alone.
    ParticleSystem* const systems[] = {&third, nullptr, &first, &second};

    ParticleSystem::keepYoungest(systems, 25); // within the budget: nothing goes
    EXPECT_EQ(first.particleCount() + second.particleCount() + third.particleCount(), 25);
    // Of 25 particles 13 must go: the 10 of the first system, then 3 of the second, which leaves
    // it 7.
    ParticleSystem::keepYoungest(systems, 12); // all of the first, then the three oldest of the second
    EXPECT_EQ(first.particleCount(), 0);
    EXPECT_EQ(second.particleCount(), 7);
    EXPECT_EQ(third.particleCount(), 5);
    // A budget below zero acts as zero.
    ParticleSystem::keepYoungest(systems, -3);
    EXPECT_EQ(second.particleCount() + third.particleCount(), 0);
}

class Lifetime : public ParticleTest {};

TEST_F(Lifetime, ASystemIsAliveUntilItsOwnAndItsChildrensParticlesAreGone) {
    ParticleSettings parentSettings = still();
    parentSettings.duration = 0.5f;
    parentSettings.looping = false;
    parentSettings.startLifetime = FloatRange::constant(0.3f);
    parentSettings.emission.bursts = {{0, 3}};
    ParticleSystem& parent = makeSystem(parentSettings);

    ParticleSettings childSettings = parentSettings;
    childSettings.playOnAwake = false; // the parent's play starts it
    childSettings.startLifetime = FloatRange::constant(1.5f);
    childSettings.emission.bursts = {{0, 2}};
    ParticleSystem& child = makeSystem(childSettings, &parent.object());
    // The parent was made before its child, so both are started again together and the times below
    // count from one moment.
    parent.stop(StopMode::Clear);
    parent.play();
    EXPECT_TRUE(child.isPlaying());

    run(0.2f);
    EXPECT_EQ(parent.particleCount(), 3);
    EXPECT_EQ(child.particleCount(), 2);

    run(0.6f); // 0.8 s: the parent's cycle is over and its particles gone, the child's not
    EXPECT_EQ(parent.particleCount(), 0);
    EXPECT_FALSE(parent.isPlaying());
    // With false only the system itself is asked; by default its children count too, so the parent
    // stays alive while the child has particles.
    EXPECT_FALSE(parent.isAlive(false));
    EXPECT_TRUE(parent.isAlive());

    run(0.8f); // 1.6 s
    // The child's particles were born at 0 and live 1.5 s.
    EXPECT_EQ(child.particleCount(), 0);
    EXPECT_FALSE(parent.isAlive());
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(Lifetime, ALoopingSystemStaysAliveWithoutParticles) {
    ParticleSettings s = still();
    s.duration = 0.2f;
    ParticleSystem& system = makeSystem(s);
    run(1);
    EXPECT_EQ(system.particleCount(), 0);
    // A looping system goes on emitting, so having no particles at the moment does not mean it has
    // ended. Code that removes effects once they are no longer alive would never remove this one
    // by itself.
    EXPECT_TRUE(system.isAlive());
    EXPECT_TRUE(system.isEmitting());
}

class Playback : public ParticleTest {
protected:
    ParticleSystem& fountain() {
        ParticleSettings s = still();
        s.startLifetime = FloatRange::constant(1);
        s.emission.rateOverTime = 30;
        return makeSystem(s);
    }
};

TEST_F(Playback, StopLetsParticlesLiveOutWhileStopAndClearRemovesThem) {
    ParticleSystem& system = fountain();
    run(0.5f);
    system.stop();
    // About 15: half a second at 30 a second.
    const int left = system.particleCount();
    EXPECT_GT(left, 10);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.isAlive());
    // Now 1.2 s in, so the particles born in the first 0.2 s have passed their life of 1 s.
    run(0.7f);
    EXPECT_LT(system.particleCount(), left); // none come, the oldest go
    // At 1.7 s even the last ones, born at 0.5 s, are gone.
    run(0.5f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isAlive());

    system.play();
    run(0.5f);
    system.stop(StopMode::Clear);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isAlive());
}

TEST_F(Playback, ClearRemovesParticlesButEmissionGoesOn) {
    ParticleSystem& system = fountain();
    run(0.5f);
    system.clear();
    EXPECT_EQ(system.particleCount(), 0);
    run(0.5f);
    // The count starts again from nothing: 30 × 0.5 = 15.
    EXPECT_NEAR(system.particleCount(), 15, 1);
    EXPECT_TRUE(system.isPlaying());
}

TEST_F(Playback, RewindingTheTimeFiresTheBurstsAgain) {
    ParticleSettings s = still();
    s.duration = 1;
    s.looping = false;
    s.emission.bursts = {{0, 4}};
    ParticleSystem& system = makeSystem(s);
    run(0.5f);
    EXPECT_EQ(system.particleCount(), 4);
    // Setting the time keeps the living particles, so the burst at 0 adds 4 to the 4 already
    // there.
    system.setTime(0);
    run(Frame);
    EXPECT_EQ(system.particleCount(), 8);
}

TEST_F(Playback, SwitchingTheObjectOffClearsItAndOnAgainPlaysItAfresh) {
    ParticleSettings s = still();
    s.duration = 1;
    s.looping = false;
    s.emission.bursts = {{0, 4}};
    ParticleSystem& system = makeSystem(s);
    // Past the end of the single cycle, so only a fresh start can fire the burst again.
    run(1.5f);
    EXPECT_EQ(system.particleCount(), 4);
    system.object().setActive(false);
    // The particles go within setActive itself, with no frame run in between.
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isAlive());
    system.object().setActive(true);
    run(Frame);
    EXPECT_EQ(system.particleCount(), 4);
}

} // namespace
