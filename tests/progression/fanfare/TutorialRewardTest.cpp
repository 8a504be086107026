// The one-time gifts of the menu: the tutorial's 100 coins on the first menu after it, the
// veteran's 10000 for a player already at mission set 30, each paid when its banner shows and
// never twice.
#include "CoreFixture.h"
#include "core/persistence/SaveManager.h"
#include "engine/widgets/UILabel.h"
#include "ui/banners/InGameMessage.h"

using namespace engine;

namespace {

class Gifts : public coretest::CoreTest {
protected:
    /// A launch with a banner in the scene, up to its first menu.
    void launch(int roundCount, int setsCompleted) {
        SaveManager::saveValue("RoundCount", roundCount);
        SaveManager::saveValue("SetsCompleted", setsCompleted);
        Object* holder = Object::create("Banner");
        Object* root = Object::create("MessageRoot", holder);
        banner = holder->addComponent<InGameMessage>();
        banner->MessageRoot = root;
        banner->Message_label_long = root->addComponent<UILabel>();
        makeController();
        probe("probe").react = [this](coretest::ProbeModule&, const PEventObject& e) {
            if (const auto* coins = e.payload<CoinPEventObject>();
                coins && e.m_event == PEvent::CoinsReceived)
                paid.push_back({coins->coinCount, banner->Message_label_long->text()});
        };
        ASSERT_GT(timeOf("probe", PEvent::EnterMenu), 0);
    }
    void menuAgain() {
        Kelvane::instance()->changeStateTo(KelvaneState::Shop);
        frames(60);
        Kelvane::instance()->changeStateTo(KelvaneState::Menu);
        frames(200);
    }
    struct Paid {
        int coins;
        std::string banner;
        friend bool operator==(const Paid&, const Paid&) = default;
    };
    std::vector<Paid> paid;
    InGameMessage* banner = nullptr;
};

TEST_F(Gifts, TheTutorialGiftIsPaidOnceAsItsBannerShows) {
    launch(1, 0);
    ASSERT_EQ(paid, (std::vector<Paid>{{100, "TUTORIAL COMPLETED\n$100 BONUS"}}));
    EXPECT_TRUE(SaveManager::loadValueBool("TutorialsRewarder"));
    EXPECT_TRUE(SaveManager::loadValueBool("MissionBugGift")) << "the veteran check is made once, due or not";
    menuAgain();
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(Gifts, AVeteranGetsBothBannersInTurnAndNothingLater) {
    launch(1, 29);
    frames(90);
    ASSERT_EQ(paid,
              (std::vector<Paid>{{100, "TUTORIAL COMPLETED\n$100 BONUS"}, {10000, "VETERAN BONUS 10000$"}}));
    menuAgain();
    EXPECT_EQ(paid.size(), 2u);
}

} // namespace
