// The ad manager: the shipped game's disabled answers, and the enabled manager's choice of
// service, its once-a-second retry and calling that retry off; the main menu's coin-gift button,
// which waits for an advert.
#include "ServicesFixture.h"
#include "core/timing/Timer.h"
#include "services/ads/AdModule.h"
#include "services/ads/VarnoAdManager.h"
#include "ui/menu/MainMenuView.h"

namespace servicestest {
namespace {

/// A service whose readiness the test sets, noting what it is asked to do.
class FakeService final : public IAdService {
public:
    std::string getName() const override { return "Fake"; }
    void init() override {}
    // Counts the question whatever the answer, so a test can see that a retry or poll took place
    // even when nothing was ready.
    bool hasAdReady(AdPlacement) override {
        ++questions;
        return ready;
    }
    // Loads and shows go into one list, which lets the tests check their order too.
    void cacheAd(AdPlacement) override { calls.push_back("cache"); }
    void showAd(AdPlacement) override { calls.push_back("show"); }

    bool ready = false;
    int questions = 0;
    std::vector<std::string> calls;
};

class AdManagerTest : public ServicesTest {
protected:
    VarnoAdManager& placeManager() {
        return *engine::Object::create("AdManager")->addComponent<VarnoAdManager>();
    }
    /// An enabled manager with two fake services behind its own (which are never ready here).
    VarnoAdManager& enabledManager() {
        // Turned on before the manager is made; without it the manager stays disabled and
        // Instance() gives null, as the first test shows.
        ServicePlatform::setAdvertisingSwitchedOn(true);
        VarnoAdManager& manager = placeManager();
        // The two fakes sit in different lists, first among the rewarded services and second among
        // the standard ones, so the one that receives a call shows which list was used. The test
        // only borrows them: the pointers are good for as long as the manager's services live.
        first = &manager.loadService<FakeService>(VarnoAdManager::INCENTIVIZED_ADS,
                                                  VarnoAdManager::NORMAL_PRIORITY);
        second =
            &manager.loadService<FakeService>(VarnoAdManager::STANDARD_ADS, VarnoAdManager::LOW_PRIORITY);
        manager.shufflePriorityList();
        return manager;
    }
    // Sums both fakes, so a count of zero means that no advert was shown by either.
    int shows() const {
        return static_cast<int>(std::count(first->calls.begin(), first->calls.end(), "show") +
                                std::count(second->calls.begin(), second->calls.end(), "show"));
    }

    FakeService* first = nullptr;
    FakeService* second = nullptr;
};

TEST_F(AdManagerTest, TheShippedGameAnswersThatNoAdvertShowsFromTheFirstFrame) {
    // No frame is stepped after this, so the answers must already hold before the manager's first
    // update.
    placeManager();
    EXPECT_TRUE(VarnoAdManager::adsDisabled());
    EXPECT_EQ(VarnoAdManager::Instance(), nullptr);
    EXPECT_EQ(VarnoAdManager::show(AdPlacement::CoinGuy, AdDisplayResult::IncentivizedShown),
              AdDisplayResult::Fail);
    EXPECT_FALSE(VarnoAdManager::hasAnyInterstitialsReady(AdPlacement::CoinGift));
    VarnoAdManager::cacheInterstitials(AdPlacement::CoinGift);
    VarnoAdManager::abortIncomingAdDisplay();
    EXPECT_EQ(engine::World::current().find("Timer"), nullptr) << "no retry timer is made";
    EXPECT_TRUE(VarnoAdManager::advertisingId.empty());
}

TEST_F(AdManagerTest, TheCoinGuyAdvertFailsAndTakesThePopUpAway) {
    makeController();
    // Advertising has not been switched on, so the advert that the event asks for cannot show.
    placeManager();
    frames(1);
    AdModule* module = Kelvane::instance()->findModule<AdModule>();
    ASSERT_NE(module, nullptr);
    engine::Object* popUp = engine::Object::create("CoinGuy");
    module->clippyObject = popUp;
    Kelvane::dispatchEvent(PEventObject(PEvent::OpenCoinGuyAdvert));
    EXPECT_FALSE(module->clippyObject) << "the pop-up is told to go and let go of";
    EXPECT_FALSE(AdModule::needToShowStartupAd);
}

// Walks through the choice of service by changing which fake is ready. No frame is stepped,
// because the manager's own first loading round could add "cache" entries and spoil the exact
// lists compared here.
TEST_F(AdManagerTest, TheFirstReadyServiceShowsAndLoadsTheNext) {
    VarnoAdManager& manager = enabledManager();
    ASSERT_EQ(VarnoAdManager::Instance(), &manager);

    // A rewarded advert comes from the rewarded list.
    first->ready = true;
    EXPECT_EQ(VarnoAdManager::show(AdPlacement::CoinGift, AdDisplayResult::IncentivizedShown),
              AdDisplayResult::IncentivizedShown);
    // The advert shows first and the load comes after it, so the next one is being fetched once
    // this one is used.
    EXPECT_EQ(first->calls, (std::vector<std::string>{"show", "cache"}));

    // A normal advert from whichever service of the current order is ready.
    first->ready = false;
    second->ready = true;
    EXPECT_EQ(VarnoAdManager::show(AdPlacement::CoinGift, AdDisplayResult::NormalShown),
              AdDisplayResult::NormalShown);
    EXPECT_EQ(second->calls, (std::vector<std::string>{"show", "cache"}));

    // Rewarded preferred but only a standard service ready: a normal advert.
    EXPECT_EQ(VarnoAdManager::show(AdPlacement::CoinGift, AdDisplayResult::IncentivizedShown),
              AdDisplayResult::NormalShown);

    // The start-up placement loads nothing after it.
    second->calls.clear();
    EXPECT_EQ(VarnoAdManager::show(AdPlacement::Startup, AdDisplayResult::NormalShown),
              AdDisplayResult::NormalShown);
    EXPECT_EQ(second->calls, (std::vector<std::string>{"show"}));
    // The two fakes and the manager's own two.
    EXPECT_EQ(manager.adServices().size(), 4u);
}

TEST_F(AdManagerTest, NothingReadyRetriesEverySecondUntilAnAdvertShows) {
    enabledManager();
    frames(2); // past the manager's first loading round, which asks every service too
    EXPECT_EQ(VarnoAdManager::show(AdPlacement::CoinGift, AdDisplayResult::NormalShown),
              AdDisplayResult::Fail);
    // Taken after the failed show, which asked the services itself, so any further question must
    // come from the retry.
    const int asked = second->questions;
    const float start = engine::Time::time();
    EXPECT_NEAR(timeWhen([&] { return second->questions > asked; }) - start, 1.0f, 0.05f)
        << "the first retry waits a second";
    // At 2.5 s the retries at 1 and 2 s have passed without an advert. Readiness set now is first
    // noticed by the one at 3 s.
    timeWhen([start] { return engine::Time::time() >= start + 2.5f; });
    EXPECT_EQ(shows(), 0);
    second->ready = true;
    const float shownAt = timeWhen([&] { return shows() > 0; });
    EXPECT_NEAR(shownAt - start, 3.0f, 0.1f) << "the third retry shows it";
    EXPECT_FALSE(VarnoAdManager::Instance()->retryTimer()->running());
    // Three more seconds, room for three further retries if the timer had not stopped.
    frames(180);
    EXPECT_EQ(shows(), 1);
}

TEST_F(AdManagerTest, CallingTheRetryOffStopsIt) {
    makeController();
    enabledManager();
    EXPECT_EQ(VarnoAdManager::show(AdPlacement::CoinGift, AdDisplayResult::IncentivizedShown),
              AdDisplayResult::Fail);
    // Half a second, so the retry is still waiting for its first turn when it is called off.
    frames(30);
    // Both are made ready, so any retry that survived would show an advert during the four seconds
    // below and be counted.
    first->ready = second->ready = true;
    Kelvane::dispatchEvent(PEventObject(PEvent::ExitMenu)); // the ad module calls the retry off
    frames(240);
    EXPECT_EQ(shows(), 0);
}

TEST_F(AdManagerTest, TheCoinGiftButtonShowsOnceAnAdvertForItIsReadyAndThenTheAskingStops) {
    enabledManager();
    Kelvane& controller = makeController();
    controller.changeStateTo(KelvaneState::Menu);
    // Lets the manager's first loading round pass, so its loads are not counted as the view's.
    frames(60);
    engine::Object* menu = engine::Object::create("MainMenuView");
    MainMenuView* view = menu->addComponent<MainMenuView>();
    engine::Object* button = engine::Object::create("CoinGift", menu);
    // Starts hidden, so that only the view's poll can bring the button up.
    button->setActive(false);
    view->coinGiftButton = button;
    const auto caches = [&] { return std::count(second->calls.begin(), second->calls.end(), "cache"); };
    const auto cachedBefore = caches();
    view->ShowView();
    EXPECT_FALSE(button->activeSelf());
    // 160 frames are about 2.67 s, just past the third poll. The next is due at 3.5 s and falls
    // inside the 60 frames stepped after first becomes ready, which end at about 3.67 s.
    frames(160); // polls at 0.5, 1.5 and 2.5 s
    EXPECT_FALSE(button->activeSelf()) << "no advert ready";
    EXPECT_EQ(caches() - cachedBefore, 3) << "each poll asks for one";
    first->ready = true;
    frames(60);
    EXPECT_TRUE(button->activeSelf());
    const int asked = first->questions;
    // Three seconds would hold three more polls, and each would raise the count of questions.
    frames(180);
    EXPECT_EQ(first->questions, asked) << "the poll has stopped";
}

// Readiness is judged service by service: first has an advert and is left alone, while second is
// told to load one.
TEST_F(AdManagerTest, TheCacheQuestionLoadsOnlyWhereNothingIsReady) {
    enabledManager();
    first->ready = true;
    VarnoAdManager::cacheInterstitials(AdPlacement::CoinGift);
    EXPECT_TRUE(first->calls.empty());
    EXPECT_EQ(second->calls, (std::vector<std::string>{"cache"}));
    EXPECT_TRUE(VarnoAdManager::hasAnyInterstitialsReady(AdPlacement::CoinGift));
    // Disabling outweighs readiness: first is still ready, yet both the question and the show are
    // refused from here on.
    VarnoAdManager::disableAds();
    EXPECT_FALSE(VarnoAdManager::hasAnyInterstitialsReady(AdPlacement::CoinGift));
    EXPECT_EQ(VarnoAdManager::show(AdPlacement::CoinGift, AdDisplayResult::NormalShown),
              AdDisplayResult::Fail);
}

} // namespace
} // namespace servicestest
