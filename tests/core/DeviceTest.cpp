// The performance tier, the build's information and the suspension events.
#include "engine/platform/Device.h"

#include "CoreFixture.h"
#include "core/device/AppSuspension.h"
#include "core/device/TheDevice.h"
#include "core/device/VarnoBuildInfo.h"
#include "core/persistence/SaveManager.h"
#include "core/startup/StartupObjects.h"
#include "engine/base/Log.h"
#include "engine/resources/Scenes.h"

using namespace coretest;

namespace {

// The memory size set by a test is state of the platform layer, shared by whatever runs next, so
// it is put back before the base fixture takes the world down.
class Devices : public CoreTest {
protected:
    void TearDown() override {
        engine::Device::reset();
        CoreTest::TearDown();
    }
    // Each call needs a device component of its own, because the tier is settled by the time the
    // component has been added. The object is destroyed and a frame is run so that the next call
    // does not find the old one still there.
    int tierOn(int memoryMB) {
        engine::Device::setMemoryMB(memoryMB);
        auto* device = engine::Object::create("Device")->addComponent<TheDevice>();
        const int tier = TheDevice::performanceTier();
        engine::destroy(&device->object());
        frames(1);
        return tier;
    }
};

// The bounds are exclusive from below: 721 MB gives tier 3, 513 to 720 give tier 2, and 512 gives
// tier 1. A tier found from memory must not be written to "opt"; if it were, the second call would
// already read a stored 3 and the call with 720 could not give 2.
TEST_F(Devices, TheTierComesFromTheStoredChoiceOrElseFromMemory) {
    EXPECT_EQ(tierOn(2048), 3);
    EXPECT_EQ(tierOn(721), 3);
    EXPECT_EQ(tierOn(720), 2);
    EXPECT_EQ(tierOn(600), 2);
    EXPECT_EQ(tierOn(513), 2);
    EXPECT_EQ(tierOn(512), 1);
    SaveManager::saveValue("opt", 1);
    // From memory alone 4096 MB would be tier 3, so a 1 can come only from the stored value.
    EXPECT_EQ(tierOn(4096), 1) << "a stored choice wins";
}

TEST_F(Devices, TogglingStoresTheNewTierAndReloadsTheGame) {
    // The reload ends in this scene, and its one object serves below as the proof that the scene
    // was really replaced.
    write("scenes/SceneReloader.scene.yaml", "objects:\n  - object: Reloader\n");
    int reloads = 0;
    // Reloads are counted by the log line each toggle writes. The sink holds a reference to a
    // local counter, so it has to be removed before the test returns.
    const int listener = engine::log::addSink([&](engine::log::Level, std::string_view text) {
        if (text.starts_with("Save tier ")) ++reloads;
    });
    TheDevice::toggleTier();
    EXPECT_EQ(reloads, 0) << "nothing without a device object";

    // Starting from 2, the toggles run 2 to 1, 1 to 3 and 3 to 1: the middle tier is left at the
    // first toggle and not entered again.
    SaveManager::saveValue("opt", 2);
    engine::Object::create("Device")->addComponent<TheDevice>();
    for (const int expected : {1, 3, 1}) {
        TheDevice::toggleTier();
        EXPECT_EQ(TheDevice::performanceTier(), expected);
        EXPECT_EQ(SaveManager::loadValueInt("opt"), expected) << "stored before the reload";
        frames(1); // the reload replaces the scene, the device object with it
        ASSERT_NE(world->find("Reloader"), nullptr);
        // The device object went with the old scene, and without one a toggle does nothing. The
        // new one takes up the stored tier, from which the next toggle starts.
        engine::Object::create("Device")->addComponent<TheDevice>();
    }
    EXPECT_EQ(reloads, 3);
    engine::log::removeSink(listener);
}

TEST_F(Devices, TheVersionTextIsMadeFromReleaseAndBuildWhenEmpty) {
    write("VarnoBuildInfo.build.yaml", "build: 42\nrelease: \"1.3\"\nversion: \"\"\n");
    // The first call loads the asset, so the file has to be written before it. The text is then
    // release, a dot and the build number: "1.3" and 42 give "1.3.42".
    VarnoBuildInfo& info = VarnoBuildInfo::getInstance();
    EXPECT_EQ(info.getVersion(), "1.3.42");
    EXPECT_EQ(info.version, "1.3.42") << "and kept";
    EXPECT_EQ(&VarnoBuildInfo::getInstance(), &info) << "loaded once";
    // The asset carries no date, so a placeholder of the same ten-character shape is returned
    // until a stamp is set.
    EXPECT_EQ(info.getBuildDateString(), "20xx-xx-xx");
    info.setDateStampNow();
    // Only the length is compared, as the day itself changes: 10 characters, or 11 when the stored
    // stamp begins with Z.
    EXPECT_EQ(info.getBuildDateString().size(),
              std::string("yyyy-MM-dd").size() + (info.dateString[0] == 'Z' ? 1 : 0));
}

// No asset is written here, so the load fails. That must give exactly one logged error and a
// usable instance, not a null or a crash.
TEST_F(Devices, AMissingBuildAssetIsToldAndReadsAsTheDefaultVersion) {
    int errors = 0;
    const int sink = engine::log::addSink([&](engine::log::Level level, std::string_view) {
        if (level == engine::log::Level::Error) ++errors;
    });
    EXPECT_EQ(VarnoBuildInfo::getInstance().getVersion(), "1.0");
    EXPECT_EQ(errors, 1);
    engine::log::removeSink(sink);
}

TEST_F(Devices, OneSwitchToTheBackgroundRaisesOneSuspension) {
    // The counters are static because the handlers are plain function pointers, made by the unary
    // plus from lambdas that cannot capture locals.
    static int suspended = 0;
    static int resumed = 0;
    AppSuspension::suspendingAppEvent.add(+[] { ++suspended; });
    AppSuspension::resumingAppEvent.add(+[] { ++resumed; });
    auto* watcher = engine::Object::create("Watcher")->addComponent<AppSuspension>();
    world->applicationPaused(true); // focus lost
    world->applicationPaused(true); // then the pause
    EXPECT_EQ(suspended, 1);
    EXPECT_FALSE(watcher->appIsActive());
    world->applicationQuitting(); // quitting while away raises nothing more
    EXPECT_EQ(suspended, 1);
    world->applicationPaused(false);
    world->applicationPaused(false);
    EXPECT_EQ(resumed, 1);
    // The application is active again at this point, so quitting counts as a suspension of its own
    // and brings the total to 2.
    world->applicationQuitting();
    EXPECT_EQ(suspended, 2);
}

TEST_F(Devices, StartUpObjectsReadTheStoreChainScenesAndSurviveLoads) {
    // The fixture's store is closed and the data folder moved, so that the boot object in the
    // first scene has to open the store itself.
    engine::Stores::close(); // as at launch: nothing read yet
    engine::Device::setDataFolder(folder / "save");
    write("scenes/First.scene.yaml", "objects:\n"
                                     "  - object: Boot\n    components: [RunBeforeAnyPlugins: {}]\n"
                                     "  - object: Chain\n    components: [SceneLoader: {}]\n"
                                     "  - object: Keeper\n    components: [KeepBetweenScenes: {}]\n");
    write("scenes/MainScene.scene.yaml", "objects:\n  - object: Controller\n");
    write("scenes/SceneReloader.scene.yaml",
          "objects:\n  - object: Reloader\n    components: [ReloadMainScene: {}]\n");
    // The scene loader goes to the scene that follows its own in this list, so First leads to
    // MainScene.
    SceneLoader::setBuildOrder({"First", "MainScene", "SceneReloader"});
    ASSERT_NE(engine::Scenes::loadNow("First"), nullptr);
    EXPECT_TRUE(engine::Stores::isOpen());
    EXPECT_EQ(engine::Stores::preferences().file(), folder / "save" / engine::Stores::PreferencesFile);
    frames(1);
    EXPECT_EQ(world->find("Boot"), nullptr) << "the boot object lives one frame";
    EXPECT_EQ(world->find("Controller"), nullptr) << "the next scene waits a frame";
    frames(2);
    EXPECT_NE(world->find("Controller"), nullptr);
    // The reloader scene is a mere stopover: its component loads the main scene again, which is
    // why the controller is back and the reloader gone three frames later.
    engine::Scenes::load("SceneReloader");
    frames(3);
    EXPECT_NE(world->find("Controller"), nullptr) << "the reloader brought the game scene back";
    EXPECT_EQ(world->find("Reloader"), nullptr);
    EXPECT_NE(world->find("Keeper"), nullptr);

    // The value 40 exists only in memory now. If the boot object of the reloaded first scene read
    // the file again, the coins would be lost.
    SaveManager::saveValue("Coins", 40); // not flushed yet
    ASSERT_NE(engine::Scenes::loadNow("First"), nullptr);
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), 40)
        << "a second boot object must not read the store over it";
}

} // namespace
