// The weapons tab: what each card shows, buying the next weapon with enough and too few coins,
// choosing an owned one, and the dialog's Cancel and the back key leaving everything as it was.
#include "ShopFixture.h"
#include "engine/base/Screen.h"
#include "engine/widgets/UIBoxCollider.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollView.h"
#include "progression/shop/ParticleSweep.h"
#include "progression/shop/WeaponData.h"
#include "progression/shop/WeaponManager.h"

namespace shoptest {
namespace {

using State = WeaponState;

TEST_F(ShopTest, AFreshStoreOwnsTheNerfBatAndOffersTheNextWeapon) {
    startGame();
    enterShop();
    EXPECT_EQ(title(), "WEAPONS");
    ASSERT_EQ(weapons().getWeaponCards().size(), 10u);
    EXPECT_EQ(card(0).getWeaponType(), WeaponType::NerfBat);
    EXPECT_EQ(card(0).currentState, State::Selected);
    EXPECT_EQ(costOf(0), "SELECTED");
    EXPECT_EQ(card(1).currentState, State::Purchaseable);
    EXPECT_EQ(costOf(1), "$" + std::to_string(card(1).fixedCost));
    // With one weapon owned, the card at index 1 is the one for sale. Those from index 2 on stay
    // locked and show no price until the weapon before them is bought.
    for (size_t i = 2; i < 10; ++i) {
        EXPECT_EQ(card(i).currentState, State::Locked) << i;
        EXPECT_EQ(costOf(i), "(hidden)") << i;
    }
}

TEST_F(ShopTest, WeaponNamesComeFromTheListsCards) {
    startGame();
    // Names are looked up by weapon type without opening the shop. DEFAULT belongs to no card and
    // gives "UNKNOWN".
    WeaponManager::initialize();
    EXPECT_EQ(WeaponManager::getName(WeaponType::Katana), "KATANA");
    EXPECT_EQ(WeaponManager::getName(WeaponType::NerfBat), "NERF BAT");
    EXPECT_EQ(WeaponManager::getName(WeaponType::DEFAULT), "UNKNOWN");
}

TEST_F(ShopTest, BuyingTheNextWeaponChargesItsPriceOnceAndChoosesIt) {
    startGame(3, 1000);
    enterShop();
    WeaponCard& ruler = card(1);
    // Kept from before the purchase, because the question, the sound module's record and the
    // stored coins are all checked against this one price.
    const int price = ruler.fixedCost;
    ruler.UI_OnPressed();
    ASSERT_TRUE(WeaponCard::ongoingConfirmationDialog.isOpen());
    EXPECT_EQ(WeaponCard::ongoingConfirmationDialog.dialog()->view()->titleLabel->text(),
              "Buy for " + std::to_string(price) + " Coins?");
    card(0).UI_OnPressed(); // ignored while the question is open
    EXPECT_EQ(card(0).currentState, State::Selected);
    // Until this yes, nothing has been paid. The short run after it gives the purchase time to go
    // through before the checks.
    answer(WeaponCard::ongoingConfirmationDialog, true);
    run(0.1f);

    // Comparing the whole list checks two things at once: the amount, and that the weapon was paid
    // for a single time.
    EXPECT_EQ(heard().boughtFor, std::vector<int>{price});
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), coinsAtEntry - price);
    EXPECT_NE(std::find(heard().effectSounds.begin(), heard().effectSounds.end(), "WeaponUnlock"),
              heard().effectSounds.end());
    // The bought weapon becomes the chosen one and the count goes from 1 to 2.
    EXPECT_EQ(SaveManager::loadValueString("weapondata"),
              std::to_string(static_cast<int>(ruler.getWeaponType())) + ":2");
    // A purchase changes three cards. The old choice falls back to Available, the bought one is
    // Selected, and the one after it moves from Locked to Purchaseable. The card at index 3 must
    // not move yet.
    EXPECT_EQ(card(0).currentState, State::Available);
    EXPECT_EQ(ruler.currentState, State::Selected);
    EXPECT_EQ(card(2).currentState, State::Purchaseable);
    EXPECT_EQ(card(3).currentState, State::Locked);
    EXPECT_EQ(title(), ruler.getName()) << "the bought weapon's name stands in the title";
    // The name gives way to the tab's own title again, here checked 1.4 s after the answer.
    run(1.3f);
    EXPECT_EQ(title(), "WEAPONS");
}

TEST_F(ShopTest, TooFewCoinsAsksNothingAndChangesNothing) {
    // Ten coins are fewer than the second card costs, so the press ends in NoCoins before any
    // question is asked.
    startGame(3, 10);
    enterShop();
    card(1).UI_OnPressed();
    EXPECT_FALSE(WeaponCard::ongoingConfirmationDialog.isOpen());
    EXPECT_TRUE(heardEvent(PEvent::NoCoins));
    EXPECT_TRUE(heard().boughtFor.empty());
    EXPECT_EQ(card(1).currentState, State::Purchaseable);
    EXPECT_EQ(SaveManager::loadValueString("weapondata"), "");
}

TEST_F(ShopTest, CancelAndTheBackKeyCloseTheQuestionAndLeaveTheShopAsItWas) {
    startGame(3, 1000);
    enterShop();
    card(1).UI_OnPressed();
    answer(WeaponCard::ongoingConfirmationDialog, false);
    run(0.1f);
    EXPECT_FALSE(WeaponCard::ongoingConfirmationDialog.isOpen());

    // The question is opened a second time, which also shows that Cancel left the card ready to be
    // pressed again.
    card(1).UI_OnPressed();
    ASSERT_TRUE(WeaponCard::ongoingConfirmationDialog.isOpen());
    // The same key has two meanings, and the open question comes first. This press closes it and
    // leaves the state at Shop; the later one, with nothing open, goes on to Menu.
    pressBack();
    EXPECT_FALSE(WeaponCard::ongoingConfirmationDialog.isOpen()) << "back answers the question";
    EXPECT_EQ(Kelvane::instance()->state(), KelvaneState::Shop) << "and only the question";

    EXPECT_TRUE(heard().boughtFor.empty());
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), coinsAtEntry);
    EXPECT_EQ(SaveManager::loadValueString("weapondata"), "");
    EXPECT_EQ(card(1).currentState, State::Purchaseable);
    pressBack();
    EXPECT_EQ(Kelvane::instance()->state(), KelvaneState::Menu)
        << "with no question open, back leaves the shop";
}

TEST_F(ShopTest, ChoosingAnOwnedWeaponStoresOnlyTheChoice) {
    // Weapon number 4 chosen and three weapons owned. Ownership follows the order of the cards, so
    // those at index 0 to 2 are owned and the one at index 3 is for sale.
    textPresets = {{"weapondata", "4:3"}};
    startGame(3, 1000);
    enterShop();
    ASSERT_EQ(card(2).currentState, State::Available);
    card(2).UI_OnPressed();
    // The number before the colon changes and the 3 stays: choosing is free and adds nothing to
    // the count.
    EXPECT_EQ(SaveManager::loadValueString("weapondata"),
              std::to_string(static_cast<int>(card(2).getWeaponType())) + ":3");
    EXPECT_EQ(card(0).currentState, State::Available);
    EXPECT_EQ(card(3).currentState, State::Purchaseable);
    EXPECT_TRUE(heard().boughtFor.empty());
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), coinsAtEntry);
    // The card is now the chosen one, so another press has nothing to change. Exactly one more
    // sound, the plain click, shows that it was not taken for a new choice.
    const size_t presses = heard().played.size();
    card(2).UI_OnPressed();
    ASSERT_EQ(heard().played.size(), presses + 1);
    EXPECT_EQ(heard().played.back(), "ButtonPress") << "the chosen card only clicks";
}

TEST_F(ShopTest, LeavingTheTabMidSweepLetsTheGlowFollowTheCardAgain) {
    startGame(3, 1000);
    enterShop();
    card(1).UI_OnPressed();
    answer(WeaponCard::ongoingConfirmationDialog, true);
    ParticleSweep& sweep = *card(1).particleEffects.get();
    // Makes sure the effect has really begun. Without it, the check after hide() would also pass
    // if no sweep had ever started.
    ASSERT_TRUE(sweep.isUnlockEffectPlaying);
    // Hiding has to clear the flag at once, as no time runs between here and the check. If it
    // stayed set, the glow would not go back to following whether the card is chosen.
    weapons().hide();
    EXPECT_FALSE(sweep.isUnlockEffectPlaying);
    weapons().show();
    EXPECT_TRUE(sweep.particleObject->activeSelf()) << "the bought ruler is chosen and glows as it";
    card(0).UI_OnPressed(); // choose the Nerf bat again: the ruler's glow goes out
    EXPECT_FALSE(sweep.particleObject->activeSelf());
    card(1).UI_OnPressed();
    EXPECT_TRUE(sweep.particleObject->activeSelf());
}

/// The left and right edges of a card in its row's window, and the window's own, in the window's
/// units, with the soft fade taken off the window's.
struct RowSpan {
    float cardLeft, cardRight, windowLeft, windowRight;
};

// Brings the card's centre into the row's own space, where the window's clip edges are given too,
// so the four numbers can be compared directly. Half the collider's width goes to either side: a
// card centred at 100 and 80 wide spans 60 to 140. The fade narrows the window from both sides, so
// -400 to 400 with a fade of 10 becomes -390 to 390.
RowSpan spanOf(const WeaponView& view, size_t index) {
    const engine::UIScrollView& row = *view.scrollView.get();
    const engine::UIPanel& window = *row.panel();
    const engine::Object& c = view.getWeaponCards().at(index)->object();
    const float x = row.transform().inverseTransformPoint(c.transform().position()).x;
    const float half = c.getComponent<engine::UIBoxCollider>()->size().x * 0.5f;
    const float fade = window.clipSoftness().x;
    return {x - half, x + half, window.clipMin().x + fade, window.clipMax().x - fade};
}

// The view measures its row once it is on screen: measured any earlier, the ten cards counted as
// none, the row "fitted" and could never be dragged to the last four weapons.
TEST_F(ShopTest, TheWeaponRowScrollsFromItsFirstCardToItsLastAndWidensWithTheScreen) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{800, 480}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Set before startGame, so the shop is built and the row measured on a screen of this
        // size.
        engine::Screen::setSize(width, height);
        startGame();
        enterShop();
        engine::UIScrollView& row = *weapons().scrollView.get();
        ASSERT_TRUE(row.isActiveAndEnabled());
        EXPECT_TRUE(row.takesDrags());
        EXPECT_TRUE(row.shouldMove());
        // Two bounds pin the row's start: the card may not reach into the fade, and may stand at
        // most 40 units away from it. The end of the row is held to the same limits further down.
        const RowSpan first = spanOf(weapons(), 0);
        EXPECT_GE(first.cardLeft, first.windowLeft) << "the first card stands clear of the fade";
        EXPECT_LT(first.cardLeft, first.windowLeft + 40) << "and the row starts at it";
        const float window = first.windowRight - first.windowLeft;
        if (width == 2400) {
            EXPECT_GT(window, 1400) << "a wide screen shows a wider row";
        }

        row.scrollTo(card(9).object());
        run(0.5f);
        const RowSpan last = spanOf(weapons(), 9);
        EXPECT_LE(last.cardRight, last.windowRight) << "the last card stands clear of the fade";
        EXPECT_GT(last.cardRight, last.windowRight - 40) << "at the row's end";
        // Ends this pass's game so the next startGame begins afresh. The framework calls SetUp
        // once before the loop and TearDown once more after it, so the fixture's TearDown has to
        // bear a second call and startGame has to manage without a new SetUp.
        TearDown();
    }
}

} // namespace
} // namespace shoptest
