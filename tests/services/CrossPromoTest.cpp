// The house cross-promotion's rules: the remote settings as they arrive, the view limit and the
// skip rule over readiness questions, a new remote version, and the video file on disk.
#include "ServicesFixture.h"
#include "engine/base/Log.h"
#include "engine/net/WebClient.h"
#include "engine/platform/Stores.h"
#include "services/promo/AdproviderVarnoInternal.h"
#include "services/promo/FileLoader.h"
#include "services/promo/RemoteSettingsStuff.h"
#include "services/promo/VarnoCrossPromo.h"

#include <fstream>

namespace servicestest {
namespace {

class CrossPromoTest : public ServicesTest {
protected:
    /// A provider whose settings have arrived, with a video on disk unless `withVideo` is false.
    AdproviderVarnoInternal& provider(std::map<std::string, std::string, std::less<>> settings,
                                      bool withVideo = true) {
        // This has to come before the component is made: the settings source is a factory that
        // serves only components created afterwards.
        remoteSettings(std::move(settings));
        auto* made = engine::Object::create("VarnoCrossPromo")->addComponent<AdproviderVarnoInternal>();
        // The map answers on the poll after the fetch, so the settings fields hold its values only
        // once a frame has run.
        frames(1);
        // Plain text will do, because readiness looks for the file and does not decode it. It is
        // written after the frame, as a version change handled when the settings arrive would
        // delete it.
        if (withVideo) std::ofstream(made->fileLoader->mediaPath()) << "video";
        return *made;
    }
    static int stored(const char* key) { return engine::Stores::engine().getInt(key); }
};

TEST_F(CrossPromoTest, SettingsWithoutAnyKeyReadAsTheDefaults) {
    auto& promo = provider({{"adLoadUrl", "http://127.0.0.1/single-d.mp4"}});
    const RemoteSettingsStuff& settings = *promo.settingsLoader;
    EXPECT_TRUE(settings.loaded);
    EXPECT_FALSE(settings.adEnabled);
    EXPECT_EQ(settings.adLoadUrl, "") << "the key is spelled with a double d";
    EXPECT_EQ(settings.storeUrl, "");
    EXPECT_EQ(settings.version, 0);
    EXPECT_EQ(settings.maxViews, 0);
    EXPECT_EQ(settings.skipAdsMod, 0);
    EXPECT_FALSE(promo.hasAdReady());
    // A question turned down because the promotion is off is not counted as a request.
    EXPECT_EQ(stored("requests"), 0);
}

// With a skip of n, one eligible question in n + 1 gets a yes, and refused ones are counted too.
// For a skip of 2, requests 1 and 2 are refused, 3 passes, 4 and 5 are refused and 6 passes.
TEST_F(CrossPromoTest, TheSkipRuleLetsEveryNthEligibleQuestionThrough) {
    struct Case {
        const char* skipRequest;
        std::vector<bool> answers;
    };
    const Case cases[] = {
        {"0", {true, true, true, true}},
        {"1", {false, true, false, true}},
        {"2", {false, false, true, false, false, true}},
        {"-3", {true, true, true}},            // a negative skip counts as none
        {"2147483647", {false, false, false}}, // the largest skip waits; its period does not wrap
    };
    for (const Case& c : cases) {
        // Without this the stored requests would run on from case to case: the second case would
        // end at 8 instead of 4.
        engine::Stores::engine().deleteAll();
        // A limit of 99 keeps the view rule from answering in place of the skip rule.
        auto& promo =
            provider({{"androidEnabled", "true"}, {"maxViews", "99"}, {"skipRequest", c.skipRequest}});
        std::vector<bool> answers;
        for (size_t i = 0; i < c.answers.size(); ++i)
            answers.push_back(promo.hasAdReady());
        EXPECT_EQ(answers, c.answers) << "skipRequest " << c.skipRequest;
        EXPECT_EQ(stored("requests"), static_cast<int>(c.answers.size())) << "skipRequest " << c.skipRequest;
        engine::destroy(&promo.object());
        frames(1);
    }
}

// Views go up when a promo is shown, not when readiness is asked. With a limit of 3 the questions
// at 0, 1 and 2 views pass, and the one at 3 views is refused.
TEST_F(CrossPromoTest, ShownPromosCountUpToTheLimitAndThenNothingIsCounted) {
    auto& promo = provider({{"androidEnabled", "true"}, {"maxViews", "3"}});
    for (int shown = 0; shown < 3; ++shown) {
        ASSERT_TRUE(promo.hasAdReady());
        promo.showAd(); // the player template is not in this world: the count still goes up
    }
    EXPECT_EQ(stored("adViews"), 3);
    const int asked = stored("requests");
    EXPECT_FALSE(promo.hasAdReady());
    EXPECT_EQ(stored("requests"), asked);
}

// Each half breaks one condition and keeps the others met: first only the file is missing, then
// only the switch is off. The final check covers both refusals, as the store is not emptied
// between them.
TEST_F(CrossPromoTest, AMissingVideoOrASwitchedOffPromoIsNeverReady) {
    auto& withoutVideo = provider({{"androidEnabled", "true"}, {"maxViews", "3"}}, false);
    EXPECT_FALSE(withoutVideo.hasAdReady());
    engine::destroy(&withoutVideo.object());
    frames(1);
    auto& switchedOff = provider({{"androidEnabled", "false"}, {"maxViews", "3"}});
    EXPECT_FALSE(switchedOff.hasAdReady());
    EXPECT_EQ(stored("requests"), 0);
}

TEST_F(CrossPromoTest, ANewRemoteVersionResetsTheCountersAndTheVideo) {
    // Seeded before the component exists, since the comparison with the remote version is made
    // when the settings arrive.
    engine::Stores::engine().setInt("seen", 4);
    engine::Stores::engine().setInt("adViews", 2);
    engine::Stores::engine().setInt("requests", 9);
    std::ofstream(dataFolder() / "promo.mp4") << "old video";
    auto& same = provider({{"androidVersion", "4"}, {"maxViews", "3"}}, false);
    EXPECT_EQ(same.views, 2) << "the same version keeps its counters";
    EXPECT_TRUE(same.fileLoader->hasFileLoaded());
    engine::destroy(&same.object());
    frames(1);

    // Version 5 against the stored 4 triggers the reset. The empty address starts no download, so
    // no new file can take the place of the deleted one.
    auto& changed = provider({{"androidVersion", "5"}, {"addLoadUrl", ""}}, false);
    EXPECT_EQ(stored("seen"), 5);
    EXPECT_EQ(stored("adViews"), 0);
    EXPECT_EQ(stored("requests"), 0);
    EXPECT_EQ(changed.views, 0);
    EXPECT_FALSE(changed.fileLoader->hasFileLoaded()) << "the old video is gone";
}

TEST_F(CrossPromoTest, AFailedWriteLeavesNoFileAndRaisesNothing) {
    auto* loader = engine::Object::create("Loader")->addComponent<FileLoader>();
    EXPECT_EQ(loader->mediaPath(), (dataFolder() / "promo.mp4").string());
    int raised = 0;
    struct Listener {
        int* count;
        void heard(const std::string&) { ++*count; }
    } listener{&raised};
    loader->dataLoaded.add(&listener, &Listener::heard);

    const std::vector<uint8_t> bytes = {1, 2, 3};
    // The parent folder does not exist, so the file cannot be opened for writing.
    loader->setMediaPath((dataFolder() / "no-such-folder" / "promo.mp4").string());
    EXPECT_FALSE(loader->onDataLoaded(bytes));
    EXPECT_FALSE(loader->hasFileLoaded());
    EXPECT_EQ(raised, 0);

    loader->setMediaPath((dataFolder() / "promo.mp4").string());
    EXPECT_TRUE(loader->onDataLoaded(bytes));
    EXPECT_EQ(std::filesystem::file_size(loader->mediaPath()), 3u);
    EXPECT_FALSE(std::filesystem::exists(loader->mediaPath() + ".part"));
    EXPECT_EQ(raised, 1);
    loader->clearFile();
    EXPECT_FALSE(loader->hasFileLoaded());
}

/// A web client that counts what it is asked for and leaves every request under way.
class PendingWeb final : public engine::net::WebClient {
public:
    struct Pending final : engine::net::WebRequest {
        // Never done, so the loader that asked stays busy for the rest of the test.
        bool isDone() override { return false; }
        const engine::net::WebResponse& response() const override { return none; }
        void cancel() override {}
        engine::net::WebResponse none;
    };
    std::shared_ptr<engine::net::WebRequest> get(std::string_view) override {
        ++asked;
        return std::make_shared<Pending>();
    }
    int asked = 0;
};

TEST_F(CrossPromoTest, ALoadWhileOneIsUnderWayOrWithoutAnAddressDoesNothing) {
    auto web = std::make_shared<PendingWeb>();
    ServicePlatform::setWeb(web);
    auto* loader = engine::Object::create("Loader")->addComponent<FileLoader>();
    loader->loadData("http://127.0.0.1/promo.mp4");
    frames(1);
    // If the first load had not reached the client, an unchanged count later on would say nothing.
    ASSERT_EQ(web->asked, 1);
    int lines = 0;
    // The sink counts lines of all levels, because an ignored load has to be silent as well.
    const int sink = engine::log::addSink([&lines](engine::log::Level, std::string_view) { ++lines; });
    loader->loadData("http://127.0.0.1/other.mp4");
    loader->loadData("");
    frames(2);
    // The sink refers to a local variable, so it must be gone before the test returns.
    engine::log::removeSink(sink);
    EXPECT_EQ(web->asked, 1) << "one download at a time";
    EXPECT_EQ(lines, 0);

    // A loader with nothing under way shows that the empty address alone is enough to stop a
    // download.
    auto* idle = engine::Object::create("IdleLoader")->addComponent<FileLoader>();
    idle->loadData("");
    frames(1);
    EXPECT_EQ(web->asked, 1) << "no address, no download";
}

TEST_F(CrossPromoTest, WithoutItsTemplateTheServiceIsNeverReadyAndLoadsNothing) {
    VarnoCrossPromo service;
    service.init(); // this world has no "VarnoCrossPromo"
    EXPECT_EQ(service.promoProvide(), nullptr);
    EXPECT_FALSE(service.hasAdReady(AdPlacement::CoinGift));
    // These two calls have no result to check; the test is that they return normally without a
    // provider.
    service.cacheAd(AdPlacement::CoinGift);
    service.showAd(AdPlacement::CoinGift);
    EXPECT_EQ(service.getName(), "CrossPromo");
}

} // namespace
} // namespace servicestest
