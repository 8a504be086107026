// The start-up chain on the bus: the game, the rooms and the sounds load from the entry of the
// splash, then the game goes to the menu, or on the very first launch straight into a round.
#include "CoreFixture.h"
#include "core/lifetime/NotifiedEnds.h"
#include "core/modules/MenuCalls.h"
#include "core/persistence/SaveManager.h"
#include "core/startup/SplashModule.h"
#include "round/coins/CoinSpawner.h"
#include "round/powerups/PowerupSpawner.h"

using namespace coretest;

namespace {

struct Moment {
    PEvent event;
    int64_t frame;
    float time;
};

class LoadingChain : public CoreTest {
protected:
    /// Starts the game with the stored round count (none when empty) and notes what the bus
    /// carries until `last` is handed on, or 5 s have gone.
    void run(std::optional<int> roundCount, PEvent last) {
        if (roundCount) SaveManager::saveValue("RoundCount", *roundCount);
        makeController();
        probe("probe").react = [this](ProbeModule&, const PEventObject& e) {
            moments.push_back({e.m_event, engine::Time::frameCount(), engine::Time::time()});
        };
        timeOf("probe", last, 5);
    }
    /// The codes in order, without the frenzy's build-up reports (a new first room resets it).
    std::vector<PEvent> events() const {
        std::vector<PEvent> codes;
        for (const Moment& m : moments)
            if (m.event != PEvent::SetFrenzyBuildup) codes.push_back(m.event);
        return codes;
    }
    const Moment& at(PEvent event) const {
        for (const Moment& m : moments)
            if (m.event == event) return m;
        static const Moment none{PEvent::None, -1, -1};
        return none;
    }
    std::vector<Moment> moments;
};

class LaterLaunch : public LoadingChain, public ::testing::WithParamInterface<int> {};

TEST_P(LaterLaunch, EndsInTheMenuAfterTheSoundsAndTheTitle) {
    run(GetParam(), PEvent::EnterMenu);
    EXPECT_EQ(events(),
              (std::vector<PEvent>{PEvent::ToggleAudioOn, PEvent::EnterSplash, PEvent::LoadStateGameComplete,
                                   PEvent::LoadStateRooms, PEvent::LoadStateRoomsComplete,
                                   PEvent::LoadStateAudio, PEvent::LoadStateAudioComplete,
                                   PEvent::SplashEndingWithAd, PEvent::ExitSplash, PEvent::EnterMenu}));
    EXPECT_NEAR(at(PEvent::LoadStateRooms).time - at(PEvent::EnterSplash).time, SplashModule::RoomsDelay,
                1.5f * FrameSeconds);
    EXPECT_NEAR(at(PEvent::ExitSplash).time - at(PEvent::LoadStateAudioComplete).time,
                SplashModule::TitleSeconds, 1.5f * FrameSeconds);
    EXPECT_NEAR(at(PEvent::EnterMenu).time - at(PEvent::ExitSplash).time, 0.5f, 1.5f * FrameSeconds);
}

// Any stored count but 0, even a negative one, means the game has been played.
INSTANTIATE_TEST_SUITE_P(RoundCounts, LaterLaunch, ::testing::Values(3, -1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param < 0 ? std::string("Negative") : std::to_string(info.param);
                         });

TEST_F(LoadingChain, TheRoomsAndTheSoundsLoadWithinOneFrame) {
    run(1, PEvent::LoadStateAudioComplete);
    const int64_t frame = at(PEvent::LoadStateRooms).frame;
    for (PEvent e : {PEvent::LoadStateRoomsComplete, PEvent::LoadStateAudio, PEvent::LoadStateAudioComplete})
        EXPECT_EQ(at(e).frame, frame) << static_cast<int>(e);
    EXPECT_EQ(at(PEvent::EnterSplash).frame, at(PEvent::LoadStateGameComplete).frame);
}

TEST_F(LoadingChain, TheTitleShrinksAsTheSoundsFinishLoading) {
    static int64_t shrunkAt;
    shrunkAt = -1;
    MenuCalls::splashTitleAnimateOnceAndDestroy = +[] { shrunkAt = engine::Time::frameCount(); };
    run(1, PEvent::EnterMenu);
    MenuCalls::splashTitleAnimateOnceAndDestroy = nullptr;
    EXPECT_EQ(shrunkAt, at(PEvent::LoadStateAudioComplete).frame);
}

TEST_F(LoadingChain, TheFirstLaunchGoesStraightIntoARoundWithPowerupsAndCoins) {
    PowerupSpawner::powerupsEnabled = false;
    CoinSpawner::setCoinsAllowed(false);
    run(std::nullopt, PEvent::EnterGame);
    EXPECT_TRUE(PowerupSpawner::powerupsEnabled);
    EXPECT_TRUE(CoinSpawner::areCoinsAllowed);
    const auto seen = events();
    // The splash hands over to the round; what the round sends from its entry may follow.
    const auto exit = std::find(seen.begin(), seen.end(), PEvent::ExitSplash);
    ASSERT_NE(exit, seen.end());
    ASSERT_NE(exit + 1, seen.end());
    EXPECT_EQ(*(exit + 1), PEvent::EnterGame);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), PEvent::EnterMenu), 0);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), PEvent::SplashEndingWithAd), 0);
    EXPECT_EQ(Kelvane::instance()->state(), KelvaneState::Game);
}

TEST_F(LoadingChain, TheSplashSignalComesAfterTheGameHasLoaded) {
    // Raised by the first module, the last one handed EnterSplash: the game's load, nested inside
    // the round module's handling, is over by then.
    static std::vector<PEvent>* seenWhenRaised;
    static std::vector<PEvent> snapshot;
    seenWhenRaised = &snapshot;
    SplashModule::KelvaneLoadToSplashComplete.add(+[] {
        for (const Seen& s : journal())
            seenWhenRaised->push_back(s.event);
    });
    engine::Object* splashOnly = engine::Object::create("Holder");
    engine::Object* loader = engine::Object::create("SplashArt", splashOnly);
    loader->addComponent<DestroyOnKelvaneSplashEvent>();
    EXPECT_EQ(loader->parent(), nullptr) << "it stands at the top of the scene";
    const engine::Ref<engine::Object> art(loader);

    run(1, PEvent::LoadStateGameComplete);
    EXPECT_EQ(snapshot, (std::vector<PEvent>{PEvent::ToggleAudioOn, PEvent::EnterSplash,
                                             PEvent::LoadStateGameComplete}));
    EXPECT_FALSE(art) << "gone with the splash";
}

} // namespace
