// The small services: the picture cache of the golden board, the one-time login reward, the
// screenshot request, the API level, store links, and the sound around a network video advert.
#include "ServicesFixture.h"
#include "core/persistence/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/UILabel.h"
#include "services/ads/AdServiceVideoMulti.h"
#include "services/platform/ExternalLink.h"
#include "services/platform/ServiceSettings.h"
#include "services/platform/VarnoAndroidTools.h"
#include "services/social/FacebookRewardModule.h"
#include "services/social/FbImageCache.h"
#include "services/social/ScreenshotModule.h"
#include "ui/banners/InGameMessage.h"
#include "ui/chalkboard/ChalkBoards.h"

#include <set>

namespace servicestest {
namespace {

using Picture = FbImageCache::Picture;

// Checks a set of small services, each through its public calls or through the events it answers
// to. The picture cache is shared by the whole program, so the fixture empties it after each test.
// The reward, screenshot and video tests first make the controller, then send events through it
// and let probe modules record what comes back. A scripted video network takes the place of a real
// one, so that a test decides the result and the moment of the answer.
Picture picture() {
    return std::make_shared<engine::Texture>(2, 2);
}

class SmallServicesTest : public ServicesTest {
protected:
    void TearDown() override {
        // The cache is static and would otherwise carry its pictures and loaded fallbacks into the
        // next test. It is emptied before the base class takes the world down.
        FbImageCache::ClearImages();
        ServicesTest::TearDown();
    }
};

// Both storing and fetching count as use. After the five stores and the uses of id1 and id0, the
// order from oldest to newest is id2, id3, id4, id1, id0, so storing id5 pushes out id2.
TEST_F(SmallServicesTest, TheCacheKeepsTheFiveMostRecentlyUsedPictures) {
    std::vector<Picture> pictures;
    for (int i = 0; i < 6; ++i)
        pictures.push_back(picture());
    for (int i = 0; i < 5; ++i)
        FbImageCache::cacheTexture("id" + std::to_string(i), pictures[i]);
    // A different picture under a known id does not replace the first; it only renews the entry.
    FbImageCache::cacheTexture("id1", picture()); // already there: the first picture stays, used now
    EXPECT_EQ(FbImageCache::getCached("id1"), pictures[1]);
    EXPECT_EQ(FbImageCache::getCached("id0"), pictures[0]); // fetched: used now too
    FbImageCache::cacheTexture("id5", pictures[5]);
    EXPECT_EQ(FbImageCache::cachedCount(), 5u);
    EXPECT_EQ(FbImageCache::getCached("id2"), nullptr) << "the least recently used goes";
    for (const char* kept : {"id0", "id1", "id3", "id4", "id5"})
        EXPECT_NE(FbImageCache::getCached(kept), nullptr) << kept;
    FbImageCache::cacheTexture("", picture());
    FbImageCache::cacheTexture("id9", nullptr);
    EXPECT_EQ(FbImageCache::cachedCount(), 5u) << "calls without an id or a picture are ignored";
}

// A cached profile picture takes precedence; the fallbacks are drawn on only while the cache is
// empty.
TEST_F(SmallServicesTest, ARandomPictureComesFromTheCacheElseTheFallbacks) {
    EXPECT_EQ(FbImageCache::getRandom(), nullptr) << "nothing cached, no fallback folder";
    // Loading from a folder without pictures still counts as loaded.
    FbImageCache::loadFakeCache();
    EXPECT_TRUE(FbImageCache::fallbacksLoaded());
    EXPECT_EQ(FbImageCache::getRandom(), nullptr) << "an empty fallback folder";
    // Clears the loaded mark as well; otherwise the load below would read nothing and the count
    // would stay at 0.
    FbImageCache::ClearImages();

    useGameContent();
    FbImageCache::loadFakeCache();
    ASSERT_EQ(FbImageCache::fallbackCount(), 3u) << "each shipped picture once, not its low size too";
    const Picture fallback = FbImageCache::getRandom();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->width(), 256);

    const Picture profile = picture();
    FbImageCache::cacheTexture("friend", profile);
    // The draw is random, so one match could be luck. With a single cached picture, all five draws
    // must return it.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(FbImageCache::getRandom(), profile);
    FbImageCache::logoutCleanup();
    EXPECT_EQ(FbImageCache::cachedCount(), 0u);
    EXPECT_EQ(FbImageCache::fallbackCount(), 3u) << "logging out brings the fallbacks back";
}

TEST_F(SmallServicesTest, TheFallbackFolderIsReadOnceUntilUnloaded) {
    const auto folder = resources() / FbImageCache::FallbackFolder;
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(engine::Image(2, 2).writePng(folder / "a.png"));
    FbImageCache::loadFakeCache();
    ASSERT_EQ(FbImageCache::fallbackCount(), 1u);
    // Added while the folder counts as loaded, so this picture is seen only after an unload: the
    // count stays at 1 and then becomes 2.
    ASSERT_TRUE(engine::Image(2, 2).writePng(folder / "b.png"));
    FbImageCache::loadFakeCache();
    EXPECT_EQ(FbImageCache::fallbackCount(), 1u) << "a second load reads nothing";
    FbImageCache::unloadFakeCache();
    FbImageCache::loadFakeCache();
    EXPECT_EQ(FbImageCache::fallbackCount(), 2u);
}

TEST_F(SmallServicesTest, TheGoldenBoardShowsAFallbackPictureElseKeepsItsOwn) {
    const Picture own = picture();
    // Builds a board by hand, with a picture of its own and the renderer wired to the component.
    // The board chooses its picture when it starts, so a frame has to run before the texture is
    // checked.
    const auto board = [&own] {
        engine::Object* object = engine::Object::create("GoldenBoard");
        auto* renderer = object->addComponent<engine::MeshRenderer>();
        renderer->setTexture(own);
        object->addComponent<GameObjectKultainentaulu>()->FB_taulu = renderer;
        return renderer;
    };
    engine::MeshRenderer* bare = board();
    frames(1);
    EXPECT_EQ(bare->material().mainTexture(), own) << "no pictures at all";

    useGameContent();
    FbImageCache::loadFakeCache();
    std::set<Picture> fallbacks;
    // Collects the distinct fallbacks by drawing. If the three are equally likely, missing one of
    // them in 200 draws is practically impossible.
    for (int i = 0; i < 200; ++i)
        fallbacks.insert(FbImageCache::getRandom());
    ASSERT_EQ(fallbacks.size(), 3u);
    engine::MeshRenderer* shown = board();
    frames(1);
    EXPECT_TRUE(fallbacks.contains(shown->material().mainTexture()));
    EXPECT_EQ(bare->material().mainTexture(), own) << "a board that started earlier stays as it was";
}

TEST_F(SmallServicesTest, TheLoginRewardIsPaidOnceWhenItsBannerShows) {
    // The controller must exist before the probe is added and the login events are dispatched.
    makeController();
    engine::Object* bannerObject = engine::Object::create("Banner");
    auto* banner = bannerObject->addComponent<InGameMessage>();
    banner->Message_label_long =
        engine::Object::create("Text", bannerObject)->addComponent<engine::UILabel>();
    std::vector<std::string> warnings;
    // Keeps the warnings for the coin rain check near the end, since the missing prefab is the
    // only trace of that request here.
    const int sink = engine::log::addSink([&warnings](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(text);
    });
    auto& coins = probe("coins");
    int paid = 0;
    int payments = 0;
    // Counts the payments as well as their sum, so two smaller payments could not pass for one.
    // The coins must also be marked as not earned in play.
    coins.react = [&](coretest::ProbeModule&, const PEventObject& event) {
        if (const auto* received = event.payload<CoinPEventObject>()) {
            EXPECT_FALSE(received->isInGameEarnedCoin);
            paid += received->coinCount;
            ++payments;
        }
    };
    Kelvane::dispatchEvent(PEventObject(PEvent::LoggedinToFacebook));
    // The flag is saved during the dispatch, not when the banner shows. That order is what stops
    // the second login, sent before any payment, from earning the reward again.
    EXPECT_TRUE(SaveManager::loadValueBool("fbLoginOneTime")) << "stored before a second login arrives";
    Kelvane::dispatchEvent(PEventObject(PEvent::LoggedinToFacebook));
    // The payment comes with the banner, so game time has to run on before anything can be
    // counted.
    timeWhen([] { return engine::Time::time() > 4; });
    engine::log::removeSink(sink);
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(paid, FacebookRewardModule::rewardAmount);
    EXPECT_EQ(banner->Message_label_long->text(), "Facebook login \n$500 BONUS");
    // This world has no prefabs, so the coin rain it asks for shows as a missing one, once.
    EXPECT_EQ(
        std::count_if(warnings.begin(), warnings.end(),
                      [](const std::string& line) { return line.find("\"CoinRain\"") != std::string::npos; }),
        1);

    // By now the first reward has been paid, so this covers a login after the payment, where the
    // one above came before it.
    Kelvane::dispatchEvent(PEventObject(PEvent::LoggedinToFacebook));
    timeWhen([] { return engine::Time::time() > 8; });
    EXPECT_EQ(payments, 1) << "a later login gives nothing";
}

// The first trigger is answered and the second ignored; entering the menu allows one more, so the
// third is answered and the fourth ignored. That makes 2 requests for 4 triggers.
TEST_F(SmallServicesTest, OneScreenshotRequestPerMenuVisit) {
    makeController();
    Kelvane::instance()->addModule<ScreenshotModule>();
    probe("seen");
    for (PEvent event : {PEvent::ScreenShotTrigger, PEvent::ScreenShotTrigger, PEvent::EnterMenu,
                         PEvent::ScreenShotTrigger, PEvent::ScreenShotTrigger})
        Kelvane::dispatchEvent(PEventObject(event));
    const auto events = seenBy("seen");
    EXPECT_EQ(std::count(events.begin(), events.end(), PEvent::PreScreenShotEffects), 2);
}

TEST_F(SmallServicesTest, TheApiLevelIsAskedForOnce) {
    EXPECT_EQ(VarnoAndroidTools::apiLevel(), VarnoAndroidTools::UNKNOWN_ANDROID_API_LEVEL) << "off Android";
    int asked = 0;
    // Counting the calls shows whether the level is remembered, since a reader that always returns
    // 33 would give the same answer either way.
    ServicePlatform::setAndroidApiReader([&asked] {
        ++asked;
        return 33;
    });
    // Puts back the "not asked yet" value, without which the level remembered from the first check
    // would be returned and the reader never called.
    VarnoAndroidTools::setApiLevel(VarnoAndroidTools::ANDROID_API_UNINITIALIZED);
    EXPECT_EQ(VarnoAndroidTools::apiLevel(), 33);
    EXPECT_EQ(VarnoAndroidTools::apiLevel(), 33);
    EXPECT_EQ(asked, 1);
    // A level set by hand is returned as it is, without asking the reader.
    VarnoAndroidTools::setApiLevel(21);
    EXPECT_EQ(VarnoAndroidTools::apiLevel(), 21);
}

TEST_F(SmallServicesTest, OnlyWebAndStoreLinksAreOpened) {
    for (const char* allowed :
         {"https://example.invalid/game", "http://example.invalid", "market://details?id=x"})
        EXPECT_TRUE(ExternalLink::mayOpen(allowed)) << allowed;
    for (const char* refused :
         {"", "file:///etc/passwd", "javascript:alert(1)", "intent://x", "market:", "https://x.invalid/a b",
          "https://x.invalid/\n--flag", "-https://x", "sh -c reboot"})
        EXPECT_FALSE(ExternalLink::mayOpen(refused)) << refused;
    // Opening applies the same rule and reports the refusal through its return value.
    EXPECT_FALSE(ExternalLink::open("file:///etc/passwd"));
}

/// A video-ad network that is ready and hands back the result the test chose, at once or, when
/// asked to answer later, whenever the test calls the kept answer.
class ScriptedNetwork final : public VideoAdNetwork {
public:
    void initialise(std::string_view id) override { gameId = std::string(id); }
    void setDebugMode(bool on) override { debug = on; }
    bool isReady() const override { return true; }
    void show(ResultCallback onResult) override {
        // Read at the moment the video would start, which is when the game must already be silent.
        muteWhilePlaying = SaveManager::loadValueBool("AudioMute");
        if (answerLater)
            kept = std::move(onResult);
        else
            onResult(result);
    }
    bool answerLater = false;
    ResultCallback kept;
    std::string gameId;
    // Starts as true, so a later false can only come from a call to setDebugMode.
    bool debug = true;
    VideoAdResult result = VideoAdResult::Finished;
    bool muteWhilePlaying = false;
};

// Reads the game's own baked settings, whereas the next test writes a settings file of its own.
TEST_F(SmallServicesTest, TheShippedServiceSettingsNameTheGameOnTheVideoNetwork) {
    useGameContent();
    EXPECT_EQ(ServiceSettings::get().gameId, "4802951");
}

TEST_F(SmallServicesTest, ANetworkVideoMutesTheGameAndGivesBackWhatWasThere) {
    write("Services/ServiceSettings.yaml",
          "components:\n  - ServiceSettings: { gameId: \"4802951\", advertiserId: \"12345\", advertiserKey: "
          "\"0123456789abcdef0123456789abcdef\" }\n");
    makeController();
    auto network = std::make_shared<ScriptedNetwork>();
    // Installed before the service is set up, because set-up passes the game id to the network
    // that is in place then.
    ServicePlatform::setVideoAds(network);
    AdServiceVideoMulti service;
    service.init();
    EXPECT_EQ(network->gameId, "4802951");
    timeWhen([] { return engine::Time::time() > 2.1f; });
    EXPECT_FALSE(network->debug) << "debug mode goes off 2 s after set-up";

    struct Case {
        bool mutedBefore;
        VideoAdResult result;
    };
    // The three results with the sound on show that each ending restores it, failure included. The
    // case with the sound already off shows that the earlier state is put back, not simply
    // switched on.
    for (const Case c : {Case{false, VideoAdResult::Finished}, Case{false, VideoAdResult::Skipped},
                         Case{false, VideoAdResult::Failed}, Case{true, VideoAdResult::Finished}}) {
        SaveManager::saveValue("AudioMute", c.mutedBefore);
        network->result = c.result;
        // The network answers inside this call, so the mute state is already restored when it
        // returns.
        service.showAd(AdPlacement::CoinGift);
        EXPECT_TRUE(network->muteWhilePlaying) << "silent while the video plays";
        EXPECT_EQ(SaveManager::loadValueBool("AudioMute"), c.mutedBefore) << static_cast<int>(c.result);
    }
}

TEST_F(SmallServicesTest, AVideoAnswerAfterTheServiceIsGoneDoesNothing) {
    makeController();
    auto network = std::make_shared<ScriptedNetwork>();
    network->answerLater = true;
    ServicePlatform::setVideoAds(network);
    probe("seen");
    SaveManager::saveValue("AudioMute", false);
    {
        // The inner block ends the service's life while its callback is still held by the network.
        AdServiceVideoMulti service;
        service.showAd(AdPlacement::CoinGift);
    }
    ASSERT_TRUE(network->kept);
    // The answer reaches a callback whose service no longer exists; it must return without
    // touching that service or sending an event.
    network->kept(VideoAdResult::Finished);
    const auto events = seenBy("seen");
    // The one switch-off came from showAd, before the service went away.
    EXPECT_EQ(std::count(events.begin(), events.end(), PEvent::ToggleAudioOff), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), PEvent::ToggleAudioOn), 0) << "nobody to give it back";
}

} // namespace
} // namespace servicestest
