// The placeholders that choose by tier, platform or chance: the choice is made once a run.
#include "EffectsFixture.h"
#include "world/placeholders/TierPrefabReplacers.h"

using namespace effectstest;
using engine::Object;

namespace {

class Placeholders : public EffectsTest {
protected:
    // Each template's root object carries its file's name, so the name of the loaded root tells
    // which one a loader picked.
    void SetUp() override {
        EffectsTest::SetUp();
        for (const char* name :
             {"ob_window_super_lowquality", "ob_window_lowquality", "ob_window_highquality", "ob_keyboard",
              "ob_mouse_highquality", "ob_mousemat_highquality", "ob_monitor_on", "ob_monitor_off"})
            write(std::string("OfficeProps/") + name + ".yaml", std::string("object: ") + name + "\n");
    }
    // Makes a new loader on each call. An answer that stays the same after a tier change is
    // therefore remembered for the run, not by one object. "none" stands for an empty prefab.
    template <class T> std::string chosen() {
        auto* loader = Object::create("Placeholder")->addComponent<T>();
        const auto prefab = loader->getPrefab();
        return prefab ? prefab->root().name() : "none";
    }
    // The frame lets the old device go before tier() sets up the next one.
    void changeTier(int performanceTier) {
        engine::destroy(world->find("TheDevice"));
        frames(1);
        tier(performanceTier);
    }
};

TEST_F(Placeholders, AFirstPlacementOnTheLowestTierHoldsForTheWholeRun) {
    tier(1);
    EXPECT_EQ(chosen<WindowLoader>(), "ob_window_super_lowquality");
    EXPECT_EQ(chosen<KeyboardLoader>(), "none");
    EXPECT_EQ(chosen<MouseLoader>(), "none");
    EXPECT_EQ(chosen<MousePadLoader>(), "none");
    changeTier(3);
    // On tier 3 a first choice would be a better window and a visible keyboard; the old answers
    // show that the first placement decided.
    EXPECT_EQ(chosen<WindowLoader>(), "ob_window_super_lowquality");
    EXPECT_EQ(chosen<KeyboardLoader>(), "none");
}

// Each loader chooses once a run, so each platform has a test (a process) of its own.
TEST_F(Placeholders, OnAndroidAboveTheLowestTierTheDeskThingsShowAndTheWindowIsCheaper) {
    engine::Device::setPlatform(engine::PlatformKind::Android);
    tier(2);
    EXPECT_EQ(chosen<WindowLoader>(), "ob_window_lowquality");
    EXPECT_EQ(chosen<KeyboardLoader>(), "ob_keyboard");
    EXPECT_EQ(chosen<MouseLoader>(), "ob_mouse_highquality");
    EXPECT_EQ(chosen<MousePadLoader>(), "ob_mousemat_highquality");
}

TEST_F(Placeholders, OnADesktopTheWindowIsTheFullOne) {
    engine::Device::setPlatform(engine::PlatformKind::Desktop);
    tier(3);
    EXPECT_EQ(chosen<WindowLoader>(), "ob_window_highquality");
}

// Unlike the other loaders, this one chooses afresh for each monitor. At even odds 400 monitors
// give 200 lit with a standard deviation of 10, so the limits of 160 and 240 lie four deviations
// away and chance alone will hardly ever fail the test.
TEST_F(Placeholders, AboutHalfTheMonitorsAreOn) {
    tier(3);
    int on = 0;
    constexpr int Monitors = 400;
    for (int i = 0; i < Monitors; ++i)
        on += chosen<MonitorLoader>() == "ob_monitor_on" ? 1 : 0;
    EXPECT_GT(on, Monitors * 4 / 10);
    EXPECT_LT(on, Monitors * 6 / 10);
}

} // namespace
