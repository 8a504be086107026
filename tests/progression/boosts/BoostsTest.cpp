// Boosts: arming for coins with the first use of each boost free, too few coins, the way back
// and forward, and the countdown that uses the armed boosts up and tells the round of them.
#include "RoundFixture.h"
#include "engine/resources/Template.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/WidgetRegistration.h"
#include "progression/ProgressionComponents.h"
#include "progression/boosts/BoostButton.h"
#include "progression/boosts/BoostSelectModule.h"
#include "progression/boosts/BoostsMenu.h"
#include "round/scoring/GameScores.h"
#include "ui/UiComponents.h"
#include "ui/back/MenuNavigationButton.h"

using namespace roundtest;

namespace {

// Three boosts at 100, 200 and 300 coins, and the panel's way back and forward.
const std::string PanelTemplate = R"(
object: Panel
components:
  - UIRoot: {}
  - BoostsMenu:
      BoostsRoot: Root
      boostButtons: ["Root/BoostEndBlast#BoostButton", "Root/BoostExtraTime#BoostButton", "Root/BoostExtraMultiplier#BoostButton"]
children:
  - object: Root
    children:
      - object: BoostEndBlast
        components:
          - UISprite: { size: [100, 100] }
          - BoostButton: { boost: EndBlast, cost: 100, costLabel: "Root/BoostEndBlast/Price#UILabel", myRenderer: "Root/BoostEndBlast#UISprite", scalingTransform: Root/BoostEndBlast, selectedColor: "#FFC533", deselectedColor: "#808080" }
        children:
          - object: Price
            components: [ UILabel: {} ]
      - object: BoostExtraTime
        components:
          - UISprite: { size: [100, 100] }
          - BoostButton: { boost: ExtraTime, cost: 200, costLabel: "Root/BoostExtraTime/Price#UILabel", myRenderer: "Root/BoostExtraTime#UISprite", scalingTransform: Root/BoostExtraTime }
        children:
          - object: Price
            components: [ UILabel: {} ]
      - object: BoostExtraMultiplier
        components:
          - UISprite: { size: [100, 100] }
          - BoostButton: { boost: ExtraMultiplier, cost: 300, costLabel: "Root/BoostExtraMultiplier/Price#UILabel", myRenderer: "Root/BoostExtraMultiplier#UISprite", scalingTransform: Root/BoostExtraMultiplier }
        children:
          - object: Price
            components: [ UILabel: {} ]
)";

/// What the last countdown told the round.
std::vector<std::vector<BoostType>>& told() {
    // The list is static and outlives a single test, which is why SetUp clears it.
    static std::vector<std::vector<BoostType>> lists;
    return lists;
}
// A free function, so that the same address can be given to add and later to remove. The boosts
// are copied because a span does not own what it points at.
void hear(std::span<const BoostType> boosts) {
    told().emplace_back(boosts.begin(), boosts.end());
}

class Boosts : public RoundTest {
protected:
    // The widget and boost components are registered before the template is instantiated, since
    // the panel's YAML names them. The probe notes the amount in each coin event, so a test can
    // tell an event of 0 coins from no event.
    void SetUp() override {
        RoundTest::SetUp();
        engine::registerWidgetComponents();
        registerBoostComponents();
        told().clear();
        write("Boosts/Panel.yaml", PanelTemplate);
        panel = engine::Template::load("Boosts/Panel")->instantiate();
        theProbe().react = [this](coretest::ProbeModule&, const PEventObject& e) {
            if (const auto* coins = e.payload<CoinPEventObject>()) coinEvents.push_back(coins->coinCount);
        };
    }
    void TearDown() override {
        // The event is static, so a listener left on it would go on hearing the countdowns of
        // later tests. Removal is done for every test here, though just one of them adds the
        // listener.
        BoostSelectModule::activeBoostsSetEvent.remove(&hear);
        RoundTest::TearDown();
    }

    // The results of find and getComponent are used unchecked, so the name must be that of a child
    // of Root in the template.
    BoostButton& button(const std::string& name) const {
        return *panel->find("Root/" + name)->getComponent<BoostButton>();
    }
    std::string price(const std::string& name) const {
        return panel->find("Root/" + name + "/Price")->getComponent<engine::UILabel>()->text();
    }
    static int stored(std::string_view key) { return SaveManager::loadValueInt(key); }
    void enterSelection() {
        // Time is run after the change because the selection is entered a while after it is asked
        // for, and the prices are read once it is there.
        Kelvane::instance()->changeStateTo(KelvaneState::BoostSelection);
        run(0.6f);
    }

    engine::Object* panel = nullptr;
    std::vector<int> coinEvents;
};

TEST_F(Boosts, TheFirstUseOfEachBoostIsFreeAndLaterOnesCostThePriceShown) {
    SaveManager::saveValue("Coins", 250);
    // A total above 0 is what ends the free use: the multiplier shows $300 while the two boosts
    // without a saved total show FREE.
    SaveManager::saveValue("bScoreTotal", 2); // the multiplier was used before
    enterSelection();
    EXPECT_EQ(price("BoostEndBlast"), "FREE");
    EXPECT_EQ(price("BoostExtraTime"), "FREE");
    EXPECT_EQ(price("BoostExtraMultiplier"), "$300");

    button("BoostExtraTime").OnButtonPressed();
    // A coin event is sent even for a free boost, with an amount of 0, and disarming sends a
    // second one. Had the refund been the listed 200, a player could earn coins by arming and
    // disarming.
    EXPECT_EQ(coinEvents, std::vector<int>{0}) << "a free arming moves no coins";
    EXPECT_EQ(stored("addTime"), 1);
    EXPECT_TRUE(button("BoostExtraTime").selected());
    button("BoostExtraTime").OnButtonPressed();
    EXPECT_EQ(coinEvents, (std::vector<int>{0, 0})) << "and its refund is the 0 shown";
    EXPECT_EQ(stored("addTime"), 0);

    SaveManager::saveValue("bEndTotal", 1);
    // The total was changed behind the panel's back, so Show is called to have the price worked
    // out again: $100 in place of FREE. Arming then takes 250 to 150, and the second press brings
    // it back to 250.
    BoostsMenu::Show();
    EXPECT_EQ(price("BoostEndBlast"), "$100");
    button("BoostEndBlast").OnButtonPressed();
    EXPECT_EQ(stored("Coins"), 150);
    EXPECT_EQ(stored("endBlast"), 1);
    button("BoostEndBlast").OnButtonPressed();
    EXPECT_EQ(stored("Coins"), 250) << "disarming refunds the price";
    EXPECT_EQ(stored("endBlast"), 0);
}

TEST_F(Boosts, ArmingNeedsCoinsForThePriceAndTooFewLeaveItDisarmed) {
    // Without this earlier use the boost would be free and would arm with 0 coins as well.
    SaveManager::saveValue("bScoreTotal", 1);
    enterSelection();
    struct Case {
        int coins;
        bool arms;
    };
    // 299 is one coin short and 300 is exactly enough, leaving 0. A refused press keeps the coins
    // as they were and sends one NoCoins.
    for (const Case c : {Case{299, false}, Case{0, false}, Case{300, true}}) {
        SaveManager::saveValue("Coins", c.coins);
        // The last pass may have left the boost armed, and a press would then disarm it. Clearing
        // the flag and showing the panel again makes every press an attempt to arm.
        SaveManager::saveValue("scoreMultiplier", 0);
        BoostsMenu::Show();
        coretest::journal().clear();
        button("BoostExtraMultiplier").OnButtonPressed();
        EXPECT_EQ(button("BoostExtraMultiplier").selected(), c.arms) << c.coins;
        EXPECT_EQ(stored("scoreMultiplier"), c.arms ? 1 : 0) << c.coins;
        EXPECT_EQ(stored("Coins"), c.arms ? 0 : c.coins) << c.coins;
        EXPECT_EQ(seen({PEvent::NoCoins}).size(), c.arms ? 0u : 1u) << c.coins;
    }
}

// The end blast is saved first but ExtraTime is told first, so the order does not come from the
// order of arming. For each boost used, the armed flag goes from 1 to 0 and its total from 0 to 1;
// the multiplier was not armed and its total stays 0.
TEST_F(Boosts, TheCountdownUsesUpTheArmedBoostsAndTellsTheRoundWhichInOrder) {
    BoostSelectModule::activeBoostsSetEvent.add(&hear);
    SaveManager::saveValue("endBlast", 1);
    SaveManager::saveValue("addTime", 1);
    send(PEvent::StartCountdown);
    ASSERT_EQ(told().size(), 1u);
    EXPECT_EQ(told()[0], (std::vector<BoostType>{BoostType::ExtraTime, BoostType::EndBlast}));
    EXPECT_EQ(stored("endBlast"), 0);
    EXPECT_EQ(stored("addTime"), 0);
    EXPECT_EQ(stored("bEndTotal"), 1);
    EXPECT_EQ(stored("bTimeTotal"), 1);
    EXPECT_EQ(stored("bScoreTotal"), 0);

    // The flags were used up by the first countdown. The event still fires with an empty list,
    // which lets listeners drop what they kept from the round before.
    send(PEvent::StartCountdown);
    ASSERT_EQ(told().size(), 2u);
    EXPECT_TRUE(told()[1].empty()) << "nothing armed is told as no boosts";

    SaveManager::saveValue("scoreMultiplier", 1);
    send(PEvent::StartCountdown);
    EXPECT_EQ(GameScores::boostMultiplier, GameScores::ExtraMultiplierBoostBonus)
        << "the score's boost term hears of the round's boosts";
    // Nothing is armed any more, so this countdown must put the bonus back to 0 and not carry it
    // into another round.
    send(PEvent::StartCountdown);
    EXPECT_EQ(GameScores::boostMultiplier, 0);
}

TEST_F(Boosts, ThePanelShowsForTheSelectionAndTheWayOnAMomentLater) {
    registerMenuComponents();
    write("Menu/Nav.yaml", R"(
object: Nav
components:
  - MenuRoot: { backButton: "Back#MenuBackButton", forwardButton: "Forward#MenuForwardButton" }
children:
  - object: Back
    active: false
    components: [ MenuBackButton: {} ]
  - object: Forward
    active: false
    components: [ MenuForwardButton: {} ]
)");
    // Both buttons start inactive in the template, so if they show later it is the selection that
    // turned them on.
    engine::Object* nav = engine::Template::load("Menu/Nav")->instantiate();
    engine::Object* root = panel->find("Root");
    engine::Object* forward = nav->find("Forward");
    EXPECT_FALSE(root->activeSelf());
    Kelvane::instance()->changeStateTo(KelvaneState::BoostSelection);
    // Time runs just until the state is entered, to catch the moment when the panel is up but the
    // forward button is not. Running a fixed time could step over it.
    ASSERT_GT(timeOf("probe", PEvent::EnterBoostSelection), 0);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(forward->activeSelf());
    run(0.3f);
    EXPECT_TRUE(forward->activeSelf());
    EXPECT_TRUE(nav->find("Back")->activeSelf());

    // No time is run after the press: the state has changed and the panel and button are hidden by
    // the time the call returns.
    nav->find("Forward")->getComponent<MenuForwardButton>()->UI_onPress();
    EXPECT_EQ(Kelvane::instance()->state(), KelvaneState::Game);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(forward->activeSelf());
    // The event belongs to the class and not to one button, so a listener left behind would also
    // answer presses meant for another screen.
    EXPECT_TRUE(MenuForwardButton::pressedEvent.empty()) << "the selection stops listening as it goes";
}

} // namespace
