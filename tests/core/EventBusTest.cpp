// The bus: every registered module is handed every event at once, last registered first, with
// nested deliveries complete before the outer one goes on; delayed events belong to their module.
#include "CoreFixture.h"
#include "progression/postgame/PostGameModule.h"
#include "round/game/GameModule.h"

using namespace coretest;

namespace {

// Codes no module acts on, so the probes alone react to them.
constexpr PEvent Outer = PEvent::ReportAchievements;
constexpr PEvent Inner = PEvent::ScreenShotTrigger;

// Runs with a full controller, so the probes join a bus that already holds the game's own modules.
// The journal is emptied last, which leaves only what the test itself causes.
class EventBus : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        makeController();
        journal().clear();
    }
    // Keeps the journal's order across all probes and the label of each entry, which seenBy, asked
    // for one probe, cannot show. Other codes sent by real modules are left out.
    std::vector<Seen> seenOf(std::initializer_list<PEvent> codes) const {
        std::vector<Seen> picked;
        for (const Seen& seen : journal())
            if (std::find(codes.begin(), codes.end(), seen.event) != codes.end()) picked.push_back(seen);
        return picked;
    }
};

// The positions are part of the behaviour: delivery runs from the end of the list to its start, so
// moving a module changes who reacts first. The count of 25 is also built into the tests below, as
// 26 with one probe and 28 with three.
TEST_F(EventBus, ModulesAreRegisteredInTheirOrderAndTheLastIsHandedEventsFirst) {
    const auto& modules = Kelvane::instance()->modules();
    ASSERT_EQ(modules.size(), 25u);
    EXPECT_NE(dynamic_cast<GameModule*>(modules[9].get()), nullptr) << "the round module is the 10th";
    EXPECT_NE(dynamic_cast<PostGameModule*>(modules[24].get()), nullptr);
    for (const auto& module : modules)
        EXPECT_EQ(&module->object(), Kelvane::gameObjectInstance());

    probe("low");
    probe("high");
    Kelvane::dispatchEvent(PEventObject{Outer});
    EXPECT_EQ(journal(), (std::vector<Seen>{{"high", Outer}, {"low", Outer}}));
}

// Delivery goes high, sender, low. The sender raises the inner event from within its handler, and
// that call returns only when all modules have had it; so low sees the inner event before the
// outer one that caused it.
TEST_F(EventBus, ANestedDeliveryReachesEveryModuleBeforeTheOuterGoesOn) {
    probe("low");
    probe("sender").react = [](ProbeModule&, const PEventObject& e) {
        if (e.m_event == Outer) Kelvane::dispatchEvent(PEventObject{Inner});
    };
    probe("high");
    Kelvane::dispatchEvent(PEventObject{Outer});
    EXPECT_EQ(seenOf({Outer, Inner}), (std::vector<Seen>{{"high", Outer},
                                                         {"sender", Outer},
                                                         {"high", Inner},
                                                         {"sender", Inner},
                                                         {"low", Inner},
                                                         {"low", Outer}}));
}

TEST_F(EventBus, AModuleRegisteredDuringADeliveryWaitsForTheNextEvent) {
    probe("adder").react = [this](ProbeModule&, const PEventObject& e) {
        // The count of 26 is the 25 game modules and the adder itself. Together with the check of
        // the journal it keeps the probe from being added twice.
        if (e.m_event == Outer && seenBy("late").empty() && Kelvane::instance()->modules().size() == 26)
            probe("late");
    };
    Kelvane::dispatchEvent(PEventObject{Outer});
    EXPECT_TRUE(seenBy("late").empty());
    Kelvane::dispatchEvent(PEventObject{Inner});
    EXPECT_EQ(seenBy("late"), (std::vector<PEvent>{Inner}));
}

// The probes are handed the event in the order d, c, b, a. Removing a during c takes out one still
// to come, d during c one already served, c during c the one now running, and b during d one two
// places further on.
TEST_F(EventBus, AModuleLeavingMidDeliveryMakesNoneSkipRepeatOrOverrun) {
    // Cases: who leaves, while which probe handles the event; the others are each handed it once.
    struct Case {
        const char* leaver;
        const char* remover;
    };
    for (const Case c : {Case{"a", "c"}, Case{"d", "c"}, Case{"c", "c"}, Case{"b", "d"}}) {
        journal().clear();
        // The pointers are still read after a removal, since removeModule takes a module off the
        // bus but leaves the component itself alive.
        ProbeModule* byLabel[4] = {};
        for (int i = 0; i < 4; ++i)
            byLabel[i] = &probe(std::string(1, static_cast<char>('a' + i)));
        ProbeModule* leaver = byLabel[c.leaver[0] - 'a'];
        byLabel[c.remover[0] - 'a']->react = [leaver](ProbeModule&, const PEventObject& e) {
            if (e.m_event != Outer) return;
            Kelvane::instance()->removeModule(leaver);
            Kelvane::dispatchEvent(PEventObject{Inner}); // a nested delivery sees the gap too
        };
        Kelvane::dispatchEvent(PEventObject{Outer});

        const std::string name = std::string(c.leaver) + " leaves while " + c.remover + " handles";
        for (ProbeModule* module : byLabel) {
            const auto seen = seenBy(module->label);
            const auto outer = std::count(seen.begin(), seen.end(), Outer);
            const bool handledBefore = module->label > c.remover || module->label == c.remover;
            // A leaver gets the outer event only if its turn came no later than the remover's.
            // With d leaving while c handles, "d" is greater than "c", so 1 is expected; with b
            // leaving while d handles, 0.
            const bool expected = module != leaver || handledBefore;
            EXPECT_EQ(outer, expected ? 1 : 0) << name << ": " << module->label;
        }
        // The inner event is sent after the removal, so even a leaver that had the outer event
        // must not get this one.
        EXPECT_EQ(std::count(journal().begin(), journal().end(), Seen{c.leaver, Inner}), 0) << name;
        EXPECT_EQ(Kelvane::instance()->modules().size(), 25u + 3u)
            << name << ": the gap is closed afterwards";
        // The leaver is removed here a second time, which must change nothing: the next case again
        // counts 25 game modules and three probes.
        for (ProbeModule* module : byLabel)
            Kelvane::instance()->removeModule(module);
    }
}

TEST_F(EventBus, ADestroyedModuleLeavesTheRegistry) {
    ProbeModule& gone = probe("gone");
    // Only the component is destroyed, not the controller's object. The frame lets the destruction
    // happen, and with it the module's leaving of the registry.
    engine::destroy(&gone);
    frames(1);
    journal().clear();
    EXPECT_EQ(Kelvane::instance()->modules().size(), 25u);
    Kelvane::dispatchEvent(PEventObject{Outer});
    EXPECT_TRUE(seenBy("gone").empty());
}

// The stray module lives on another object and so outlasts the controller. Both its delayed event
// and a direct one must then end quietly with no controller to deliver them.
TEST_F(EventBus, AfterTheControllerGoesEventsReachNobody) {
    engine::Object* elsewhere = engine::Object::create("Elsewhere");
    ProbeModule* stray = elsewhere->addComponent<ProbeModule>(); // a module, but never registered
    stray->label = "stray";
    engine::destroy(Kelvane::gameObjectInstance());
    frames(1);
    EXPECT_EQ(Kelvane::instance(), nullptr);
    EXPECT_EQ(Kelvane::gameObjectInstance(), nullptr);
    Kelvane::dispatchEvent(PEventObject{Outer});
    stray->dispatchDelayedEvent(0.1f, PEventObject{Inner});
    frames(10);
    EXPECT_TRUE(journal().empty());
}

TEST_F(EventBus, ADelayedEventKeepsItsPayloadAndWaitsInScaledTime) {
    ProbeModule& sender = probe("sender");
    int32_t carried = 0;
    sender.react = [&carried](ProbeModule&, const PEventObject& e) {
        // The payload call gives null for an event of another class, so the class is tested before
        // the number is read.
        if (const auto* tick = e.payload<IntPEventObject>(); tick && e.m_event == PEvent::TimerTick)
            carried = tick->m_int;
    };
    // At half speed the 0.25 s of game time take 0.5 s of unscaled time.
    engine::Time::setTimeScale(0.5f);
    const float start = engine::Time::time();
    sender.dispatchDelayedEvent(0.25f, IntPEventObject{PEvent::TimerTick, 7}); // a temporary, copied
    const float at = timeOf("sender", PEvent::TimerTick);
    EXPECT_NEAR(at - start, 0.25f, FrameSeconds);
    EXPECT_NEAR(engine::Time::unscaledTime(), 0.5f + start * 2, 2 * FrameSeconds)
        << "scaled time runs at half speed";
    EXPECT_EQ(carried, 7);
}

// A delayed event waits as a routine of the module that sent it. Stopping the routines ends the
// wait while the module lives on; destroying the module ends it as well. Three frames pass first,
// so both waits are under way when they are cut off.
TEST_F(EventBus, ADelayedEventIsDroppedWhenItsModuleStopsItsRoutinesOrGoes) {
    ProbeModule& stopper = probe("stopper");
    ProbeModule& doomed = probe("doomed");
    stopper.dispatchDelayedEvent(0.2f, PEventObject{Outer});
    doomed.dispatchDelayedEvent(0.2f, PEventObject{Inner});
    frames(3);
    stopper.stopRoutines();
    engine::destroy(&doomed);
    frames(30);
    EXPECT_TRUE(seenOf({Outer, Inner}).empty());
}

} // namespace
