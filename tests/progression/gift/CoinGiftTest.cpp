// The coin gift: taps during the first two seconds only shake the box, the fifth tap after them
// opens it for 20 to 50 coins (or the fixed amount, once), the sound is off until it opens unless
// the player had muted it, and the view closes only at a tap a second after opening.
#include "progression/gift/CoinGift.h"

#include "RoundFixture.h"
#include "engine/audio/AudioManager.h"
#include "engine/resources/Template.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/WidgetRegistration.h"
#include "progression/ProgressionComponents.h"

using namespace roundtest;

namespace {

// Builds the gift view from a small template and taps it through the component's own tap handler.
// The template ties the component's fields to the box and the two labels by name, so a renamed
// child must be renamed in both places. Opening the box pays into the stored coins and touches the
// global volume, and these are what the cases read back. The fixed reward is static state of the
// class, which must be used up before random rewards can be drawn.
const std::string ViewTemplate = R"(
object: CoinGiftView
components:
  - UIRoot: {}
  - CoinGift: { giftBoxObject: Box, giftBoxSprite: "Box#UISprite", Prize_label: "Prize#UILabel", Action_label: "Action#UILabel" }
children:
  - object: Box
    components: [ UISprite: { size: [100, 100] } ]
  - object: Prize
    components: [ UILabel: {} ]
  - object: Action
    components: [ UILabel: {} ]
)";

class Gift : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        // The component types must be registered before the view is created, since the template
        // refers to them by name.
        engine::registerWidgetComponents();
        registerBoostComponents();
        write("Views/CoinGiftView.yaml", ViewTemplate);
        SaveManager::saveValue("Coins", 10);
    }
    static float volume() { return engine::AudioManager::instance()->globalVolume(); }
    static std::string label(engine::Object* view, const char* name) {
        return view->find(name)->getComponent<engine::UILabel>()->text();
    }
};

TEST_F(Gift, TheFifthTapAfterTheWaitOpensTheBoxForTheRewardAndALaterTapClosesTheView) {
    CoinGift::setFixedRewardAmount(35);
    CoinGift* gift = CoinGift::createPrefabInstance();
    ASSERT_NE(gift, nullptr);
    // The reference turns null once the view is destroyed, which lets the end of the case check
    // for it. The raw gift pointer would not tell.
    engine::Ref<engine::Object> view(&gift->object());
    EXPECT_EQ(volume(), 0) << "silent while the box is shut";
    // Six taps are one more than opening takes, so the box would be open if these counted.
    for (int i = 0; i < 6; ++i)
        gift->UI_GiftTap();
    EXPECT_FALSE(gift->isOpened()) << "taps in the first two seconds do not count";
    run(2.1f);
    for (int i = 0; i < 4; ++i)
        gift->UI_GiftTap();
    EXPECT_FALSE(gift->isOpened());
    gift->UI_GiftTap();
    ASSERT_TRUE(gift->isOpened());
    // The 10 coins of the set-up and the fixed 35.
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), 45);
    EXPECT_EQ(label(view.get(), "Prize"), "$35");
    EXPECT_EQ(label(view.get(), "Action"), "NICE!");
    EXPECT_EQ(volume(), 1);
    EXPECT_LE(CoinGift::nextReward(), 0) << "the fixed reward is used once";

    gift->UI_GiftTap();
    run(0.1f);
    EXPECT_NE(view.get(), nullptr) << "a tap within a second of opening keeps the view";
    // With the 0.1 s before, 1.1 s have passed since the opening, so the next tap closes the view.
    run(1);
    gift->UI_GiftTap();
    run(0.1f);
    EXPECT_EQ(view.get(), nullptr);
}

TEST_F(Gift, RewardsAreDrawnFrom20To50AndAMutedGameStaysMuted) {
    SaveManager::saveValue("AudioMute", true);
    // A shut box sets the volume to 0 and an opened one to 1, so 0.5 can remain only if neither
    // happened.
    engine::AudioManager::instance()->setGlobalVolume(0.5f); // tells whether the gift touched it
    for (int round = 0; round < 40; ++round) {
        SaveManager::saveValue("Coins", 0);
        CoinGift* gift = CoinGift::createPrefabInstance();
        // Read before the box opens, so that the payment can be compared with the amount
        // announced. Forty rounds give the range check a spread of draws.
        const int reward = CoinGift::nextReward();
        EXPECT_GE(reward, CoinGift::REWARD_MIN);
        EXPECT_LE(reward, CoinGift::REWARD_MAX);
        run(2.1f);
        for (int i = 0; i < CoinGift::TapsToBreak; ++i)
            gift->UI_GiftTap();
        EXPECT_EQ(SaveManager::loadValueInt("Coins"), reward);
        // Removes the view directly, without the wait for a closing tap, and runs some frames so
        // it is gone before the next one is made.
        engine::destroy(&gift->object());
        run(0.1f);
    }
    EXPECT_EQ(volume(), 0.5f);
}

} // namespace
