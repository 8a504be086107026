// The weapons tab: what each card shows, buying the next weapon with enough and too few coins,
// choosing an owned one, and the dialog's Cancel and the back key leaving everything as it was.
#include "ShopFixture.h"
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
    for (size_t i = 2; i < 10; ++i) {
        EXPECT_EQ(card(i).currentState, State::Locked) << i;
        EXPECT_EQ(costOf(i), "(hidden)") << i;
    }
}

TEST_F(ShopTest, WeaponNamesComeFromTheListsCards) {
    startGame();
    WeaponManager::initialize();
    EXPECT_EQ(WeaponManager::getName(WeaponType::Katana), "KATANA");
    EXPECT_EQ(WeaponManager::getName(WeaponType::NerfBat), "NERF BAT");
    EXPECT_EQ(WeaponManager::getName(WeaponType::DEFAULT), "UNKNOWN");
}

TEST_F(ShopTest, BuyingTheNextWeaponChargesItsPriceOnceAndChoosesIt) {
    startGame(3, 1000);
    enterShop();
    WeaponCard& ruler = card(1);
    const int price = ruler.fixedCost;
    ruler.UI_OnPressed();
    ASSERT_TRUE(WeaponCard::ongoingConfirmationDialog.isOpen());
    EXPECT_EQ(WeaponCard::ongoingConfirmationDialog.dialog()->view()->titleLabel->text(),
              "Buy for " + std::to_string(price) + " Coins?");
    card(0).UI_OnPressed(); // ignored while the question is open
    EXPECT_EQ(card(0).currentState, State::Selected);
    answer(WeaponCard::ongoingConfirmationDialog, true);
    run(0.1f);

    EXPECT_EQ(heard().boughtFor, std::vector<int>{price});
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), coinsAtEntry - price);
    EXPECT_NE(std::find(heard().effectSounds.begin(), heard().effectSounds.end(), "WeaponUnlock"),
              heard().effectSounds.end());
    EXPECT_EQ(SaveManager::loadValueString("weapondata"),
              std::to_string(static_cast<int>(ruler.getWeaponType())) + ":2");
    EXPECT_EQ(card(0).currentState, State::Available);
    EXPECT_EQ(ruler.currentState, State::Selected);
    EXPECT_EQ(card(2).currentState, State::Purchaseable);
    EXPECT_EQ(card(3).currentState, State::Locked);
    EXPECT_EQ(title(), ruler.getName()) << "the bought weapon's name stands in the title";
    run(1.3f);
    EXPECT_EQ(title(), "WEAPONS");
}

TEST_F(ShopTest, TooFewCoinsAsksNothingAndChangesNothing) {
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

    card(1).UI_OnPressed();
    ASSERT_TRUE(WeaponCard::ongoingConfirmationDialog.isOpen());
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
    textPresets = {{"weapondata", "4:3"}};
    startGame(3, 1000);
    enterShop();
    ASSERT_EQ(card(2).currentState, State::Available);
    card(2).UI_OnPressed();
    EXPECT_EQ(SaveManager::loadValueString("weapondata"),
              std::to_string(static_cast<int>(card(2).getWeaponType())) + ":3");
    EXPECT_EQ(card(0).currentState, State::Available);
    EXPECT_EQ(card(3).currentState, State::Purchaseable);
    EXPECT_TRUE(heard().boughtFor.empty());
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), coinsAtEntry);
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
    ASSERT_TRUE(sweep.isUnlockEffectPlaying);
    weapons().hide();
    EXPECT_FALSE(sweep.isUnlockEffectPlaying);
    weapons().show();
    EXPECT_TRUE(sweep.particleObject->activeSelf()) << "the bought ruler is chosen and glows as it";
    card(0).UI_OnPressed(); // choose the Nerf bat again: the ruler's glow goes out
    EXPECT_FALSE(sweep.particleObject->activeSelf());
    card(1).UI_OnPressed();
    EXPECT_TRUE(sweep.particleObject->activeSelf());
}

} // namespace
} // namespace shoptest
