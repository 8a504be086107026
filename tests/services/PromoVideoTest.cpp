// The cross-promotion end to end over a web server on this machine: the remote settings arrive
// as JSON, the video is downloaded, decoded into the full-screen player, played out and closed;
// and the faults on the way (refused connection, 404, a cut-off body, garbage settings, a
// garbage video) leave the game without a file, or with a player that still closes.
#include "LoopbackServer.h"
#include "ServicesFixture.h"
#include "TestVideo.h"
#include "engine/render/Texture.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/Widgets.h"
#include "services/ads/VarnoAdManager.h"
#include "services/platform/OnlineServices.h"
#include "services/promo/AdproviderVarnoInternal.h"
#include "services/promo/CrossPromoVideoPlayer.h"
#include "services/promo/FileLoader.h"
#include "services/promo/RemoteSettingsStuff.h"
#include "services/promo/VarnoCrossPromo.h"
#include "services/social/WWWImageDownload.h"

#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <random>
#include <thread>

namespace servicestest {
namespace {

using namespace std::chrono_literals;

// Runs the promotion against a web server on this machine, from the settings request to the closed
// player. Set-up fills a served folder with a short video and a file of noise, starts the server
// and points the online services at its settings address. A test writes the settings file first
// and only then makes the service, which fetches the settings and then the video they name.
// Transfers need real time and the game needs frames, so the waiting helpers advance both
// together.
class PromoVideoTest : public ServicesTest {
protected:
    void SetUp() override {
        // The base class goes first: it creates the folder used below and resets the service
        // platform, which would undo the online services if it ran after them.
        ServicesTest::SetUp();
        useGameContent();
        world->addSystem<engine::Widgets>();
        served = folder / "served";
        std::filesystem::create_directories(served);
        // 12 frames at 10 a second make a video of 1.2 s, the length the countdown checks rely on.
        ASSERT_TRUE(videotest::writeCountingVideo(served / "promo.mp4", 12, 10));
        std::vector<char> noise(20000);
        // The fixed seed gives the same noise on each run, so a decoder sees the same bad input.
        std::mt19937 random(3);
        for (char& b : noise)
            b = static_cast<char>(random());
        std::ofstream(served / "garbage.mp4", std::ios::binary)
            .write(noise.data(), static_cast<std::streamsize>(noise.size()));
        server = std::make_unique<nettest::LoopbackServer>(served);
        ASSERT_TRUE(server->running());

        engine::net::CurlWebClient::Options options;
        // Shorter than the 10 s limit of framesUntil, so a stalled transfer fails before the
        // waiting test gives up.
        options.stallTimeout = 5s;
        installOnlineServices(server->url("/files/settings.json"), options);
    }
    void TearDown() override {
        // The world and the web client are let go while the server still runs; the server stops
        // last.
        ServicesTest::TearDown();
        server.reset();
    }

    // An address that starts with "http" is used as it is, and a path such as "/files/promo.mp4"
    // is put on this server. The doubled braces are how fmt writes a literal brace. A skip of 0
    // and a limit of 2 views let the first question through once the video is there.
    void serveSettings(const std::string& videoPath, int version = 1) {
        std::ofstream(served / "settings.json") << fmt::format(
            R"({{"androidEnabled": true, "addLoadUrl": "{}", "androidStoreUrl": "market://details?id=kraakel.friend",
                              "androidVersion": {}, "maxViews": 2, "skipRequest": 0}})",
            videoPath.rfind("http", 0) == 0 ? videoPath : server->url(videoPath), version);
    }

    /// Frames of 1/60 s with a little real time between them, so the transfers move, until
    /// `done` or 10 s of real time.
    bool framesUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 10s;
        // The condition is tested before the clock, so one that already holds returns true without
        // running a frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frames(1);
            // At 2 ms or more a frame, the 10 s limit allows at most about 5000 frames, or some 83
            // s of game time.
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    /// A promotion source whose settings have arrived and whose download, if any, has finished.
    AdproviderVarnoInternal* settledPromo(VarnoCrossPromo& service) {
        service.init();
        AdproviderVarnoInternal* promo = service.promoProvide();
        if (!promo) return nullptr;
        // Both parts are needed: before the settings arrive the file loader is idle too, so its
        // state alone would end the wait at once.
        const bool settled =
            framesUntil([promo] { return promo->settingsLoader->loaded && !promo->fileLoader->loading(); });
        // An ASSERT macro returns without a value and cannot be used in a function that returns a
        // pointer; a timeout is recorded here and the test goes on.
        EXPECT_TRUE(settled);
        return promo;
    }

    std::filesystem::path served;
    std::unique_ptr<nettest::LoopbackServer> server;
};

TEST_F(PromoVideoTest, ThePromoIsDownloadedPlayedToItsEndAndClosed) {
    serveSettings("/files/promo.mp4");
    ServicePlatform::setAdvertisingSwitchedOn(true);
    engine::Object::create("AdManager")->addComponent<VarnoAdManager>();
    ASSERT_NE(VarnoAdManager::Instance(), nullptr);
    // The file is looked for under its final name, and the size check that follows shows that it
    // arrived there whole.
    ASSERT_TRUE(
        framesUntil([] { return std::filesystem::exists(engine::Device::dataFolder() / "promo.mp4"); }));
    EXPECT_EQ(std::filesystem::file_size(engine::Device::dataFolder() / "promo.mp4"),
              std::filesystem::file_size(served / "promo.mp4"));

    ASSERT_TRUE(VarnoAdManager::hasAnyInterstitialsReady(AdPlacement::CoinGift));
    ASSERT_EQ(VarnoAdManager::show(AdPlacement::CoinGift, AdDisplayResult::NormalShown),
              AdDisplayResult::NormalShown);
    CrossPromoVideoPlayer* player = CrossPromoVideoPlayer::instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->storeUrl, "market://details?id=kraakel.friend");
    // A weak pointer, so that the test does not itself keep the texture alive and spoil the check
    // after closing.
    std::weak_ptr<engine::Texture> frames0 = player->renderImage->texture();
    ASSERT_FALSE(frames0.expired());
    EXPECT_EQ(frames0.lock()->width(), engine::Screen::width());

    engine::Object& root = player->object();
    auto* seconds = root.find("TopRight/Countdown")->getComponent<engine::UILabel>();
    // About 0.03 s has been played, which leaves 1.17 s; the label shows whole seconds, rounded
    // down.
    frames(2);
    EXPECT_EQ(seconds->text(), "1") << "1.2 s of video";
    const engine::Color early =
        frames0.lock()->pixel(engine::Screen::width() / 2, engine::Screen::height() / 2);
    // 47 frames are about 0.78 s, so some 0.42 s remains and the label reads 0 while the video
    // still plays.
    frames(45);
    EXPECT_EQ(seconds->text(), "0") << "its last second";
    const engine::Color late =
        frames0.lock()->pixel(engine::Screen::width() / 2, engine::Screen::height() / 2);
    EXPECT_GT(late.r, early.r + 0.3f) << "later frames are redder";
    EXPECT_FALSE(root.find("EndPanel")->activeSelf());

    int ended = 0;
    struct Count {
        int* n;
        void heard() { ++*n; }
    } onEnd{&ended};
    // Added while the video still has time left, so the end cannot have been raised already.
    player->endedEvent.add(&onEnd, &Count::heard);
    ASSERT_TRUE(framesUntil([&] { return ended > 0; }));
    EXPECT_TRUE(root.find("EndPanel")->activeSelf());
    EXPECT_FALSE(seconds->object().activeSelf());

    int closed = 0;
    Count onClose{&closed};
    player->promoClosedEvent.add(&onClose, &Count::heard);
    player->Ui_click_Hide();
    // The second click finds the player already closed and must not raise the event again. The
    // object can still be used here because it is removed in a later frame.
    player->Ui_click_Hide();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(CrossPromoVideoPlayer::instance(), nullptr);
    EXPECT_EQ(player->renderImage->texture(), nullptr);
    frames(2);
    EXPECT_EQ(engine::World::current().find("PromoVideoRoot(Clone)"), nullptr);
    EXPECT_TRUE(frames0.expired()) << "the frame texture is let go on closing";
    EXPECT_EQ(engine::Stores::engine().getInt("adViews"), 1);
}

TEST_F(PromoVideoTest, AFailedDownloadLeavesNoFile) {
    // In turn: nobody listens at the address, the server has no such file, and the body breaks off
    // before its end.
    const std::string cases[] = {nettest::refusedAddress("/promo.mp4"), server->url("/files/none.mp4"),
                                 server->url("/cut/promo.mp4")};
    for (const std::string& url : cases) {
        serveSettings(url);
        // Clears the counters and the seen version, so each address starts from the same state.
        engine::Stores::engine().deleteAll();
        VarnoCrossPromo service;
        AdproviderVarnoInternal* promo = settledPromo(service);
        ASSERT_NE(promo, nullptr);
        // The settings did arrive and switch the promotion on, so the refusal below comes from the
        // missing file.
        EXPECT_TRUE(promo->settingsLoader->adEnabled) << url;
        EXPECT_FALSE(promo->fileLoader->hasFileLoaded()) << url;
        EXPECT_FALSE(std::filesystem::exists(promo->fileLoader->mediaPath() + ".part")) << url;
        EXPECT_FALSE(service.hasAdReady(AdPlacement::CoinGift)) << url;
        engine::destroy(&promo->object());
        frames(1);
    }
}

TEST_F(PromoVideoTest, GarbageSettingsReadAsTheDefaults) {
    // An answer that is not JSON still has to mark the settings as loaded, or the wait in
    // settledPromo would time out.
    std::ofstream(served / "settings.json") << "<html><body>Service unavailable</body></html>";
    VarnoCrossPromo service;
    AdproviderVarnoInternal* promo = settledPromo(service);
    ASSERT_NE(promo, nullptr);
    EXPECT_FALSE(promo->settingsLoader->adEnabled);
    EXPECT_TRUE(promo->settingsLoader->adLoadUrl.empty());
    EXPECT_FALSE(promo->fileLoader->hasFileLoaded());
    EXPECT_FALSE(service.hasAdReady(AdPlacement::CoinGift));
}

TEST_F(PromoVideoTest, AVideoThatCannotBeDecodedStillCloses) {
    serveSettings("/files/garbage.mp4");
    VarnoCrossPromo service;
    AdproviderVarnoInternal* promo = settledPromo(service);
    ASSERT_NE(promo, nullptr);
    // The noise downloads like any other file, and readiness does not look inside it; the failure
    // shows only when the player tries to decode it.
    ASSERT_TRUE(service.hasAdReady(AdPlacement::CoinGift));
    service.showAd(AdPlacement::CoinGift);
    CrossPromoVideoPlayer* player = CrossPromoVideoPlayer::instance();
    ASSERT_NE(player, nullptr);
    frames(2);
    // With no decoded video there is no time to count down, and -1 stands for that.
    EXPECT_EQ(player->timeLeft(), -1);
    EXPECT_TRUE(player->object().find("EndPanel")->activeSelf()) << "the way on is offered at once";
    EXPECT_FALSE(player->object().find("TopRight/Countdown/Disc")->activeSelf()) << "no number, no disc";
    std::weak_ptr<engine::Texture> frameTexture = player->renderImage->texture();
    player->Ui_click_Hide();
    EXPECT_EQ(CrossPromoVideoPlayer::instance(), nullptr);
    frames(2);
    EXPECT_TRUE(frameTexture.expired());
}

TEST_F(PromoVideoTest, ASlowServerHoldsUpNoFrame) {
    // Were a frame to wait for the answer (5 s away), the first frame would come back with it.
    installOnlineServices(server->url("/slow"));
    VarnoCrossPromo service;
    service.init();
    AdproviderVarnoInternal* promo = service.promoProvide();
    ASSERT_NE(promo, nullptr);
    // The settings never arrive in this test, so no video address is known and the download is
    // started by hand.
    promo->fileLoader->loadData(server->url("/slow"));
    frames(10);
    EXPECT_FALSE(promo->settingsLoader->loaded);
    EXPECT_TRUE(promo->fileLoader->loading());
    EXPECT_FALSE(service.hasAdReady(AdPlacement::CoinGift));
}

TEST_F(PromoVideoTest, APictureDownloadHandsOverThePictureOrNone) {
    ASSERT_TRUE(engine::Image(5, 3, engine::Color{1, 0, 0, 1}).writePng(served / "face.png"));
    struct Case {
        std::string url;
        int width; // 0: none is handed over
    };
    // One good picture and three ways to fail: no such file, a file that is no picture, and a
    // refused connection.
    const Case cases[] = {{server->url("/files/face.png"), 5},
                          {server->url("/files/none.png"), 0},
                          {server->url("/files/garbage.mp4"), 0},
                          {nettest::refusedAddress("/face.png"), 0}};
    for (const Case& c : cases) {
        int calls = 0;
        // Starts at -1 to tell "never called" from 0, which means called without a picture.
        int width = -1;
        WWWImageDownload::fetch(c.url, [&](std::shared_ptr<engine::Texture> picture) {
            ++calls;
            width = picture ? picture->width() : 0;
        });
        EXPECT_NE(engine::World::current().find("WWWDownload"), nullptr) << c.url;
        ASSERT_TRUE(framesUntil([&] { return calls > 0; })) << c.url;
        // One more frame lets the download object be removed and would bring to light a second
        // call.
        frames(1);
        EXPECT_EQ(calls, 1) << c.url;
        EXPECT_EQ(width, c.width) << c.url;
        EXPECT_EQ(engine::World::current().find("WWWDownload"), nullptr) << c.url << ": its object goes";
    }
}

} // namespace
} // namespace servicestest
