// The upgrades tab (levels read from the store each visit, bought one at a time up to the last)
// and the hint of the visits after the tutorial round.
#include "ShopFixture.h"
#include "core/persistence/DataKeys.h"
#include "engine/widgets/UILabel.h"
#include "progression/shop/ShopTutorialView.h"
#include "progression/shop/UpgradeView.h"
#include "round/powerups/UpgradeLevel.h"

namespace shoptest {
namespace {

// Walks the view's cards and returns the first of the wanted type. The view exists only once the
// game is up, so call startGame first. A type without a card throws, which ends the test with a
// message instead of handing back a reference to nothing.
UpgradeCard& upgrade(PowerupType type) {
    for (const auto& card : UpgradeView::instance->upgrades)
        if (card->upgradeType == type) return *card.get();
    throw std::runtime_error("no such upgrade card");
}

// Looks at activeInHierarchy, so a label under a switched-off parent counts as hidden too. Folding
// that into the returned string lets one comparison check both the text and whether the player can
// see it.
std::string shown(const engine::Ref<engine::UILabel>& label) {
    return label->object().activeInHierarchy() ? label->text() : "(hidden)";
}

TEST_F(ShopTest, UpgradeLevelsReadAsStoredWithFaultyOnesHeldInRange) {
    // Three kinds of stored level: 2 is in range and is shown as it is, -3 is below the range and
    // reads as 0, 99 is above it and reads as the last level. Disco is left out on purpose of the
    // list, so its card shows the level of an upgrade with nothing preset.
    presets = {{"PowSpeed", 2}, {"PowFreeze", -3}, {"PowTime", 99}};
    startGame();
    enterShop();
    GearTabToggle& tab = *GearShopTabs::instance->upgradesTab.get();
    tab.UI_OnPress();
    run(0.1f);
    EXPECT_EQ(title(), "UPGRADES");
    struct Case {
        PowerupType type;
        std::string level;
        bool costShown;
    };
    for (const Case& c :
         {Case{PowerupType::Disco, "LEVEL 0/", true}, Case{PowerupType::Speed, "LEVEL 2/", true},
          Case{PowerupType::Freeze, "LEVEL 0/", true}, Case{PowerupType::ExtraTime, "MAX LEVEL", false}}) {
        UpgradeCard& card = upgrade(c.type);
        // The number after the slash is taken from the card, so the test holds however many levels
        // a card has. A maxed card shows its text without a number.
        const std::string expected =
            c.level == "MAX LEVEL" ? c.level : c.level + std::to_string(card.maxLevel);
        EXPECT_EQ(shown(card.levelLabel), expected) << static_cast<int>(c.type);
        // The price at index currentLevel is that of the next level: at level 2 it is the third
        // entry. A maxed card has no next entry, hence the hidden label.
        if (c.costShown)
            EXPECT_EQ(shown(card.costLabel), "$" + std::to_string(card.costOfLevelup.at(card.currentLevel)));
        else
            EXPECT_EQ(shown(card.costLabel), "(hidden)");
    }
    const size_t sounds = heard().played.size();
    upgrade(PowerupType::ExtraTime).UI_onPressed();
    EXPECT_EQ(heard().played.size(), sounds) << "a maxed card ignores presses silently";
    EXPECT_FALSE(UpgradeCard::ongoingConfirmationDialog.isOpen());
}

TEST_F(ShopTest, TheRoundTopsEachUpgradeAtTheLevelItsCardSellsUpTo) {
    startGame();
    // A card has one price for each level it sells, so the number of prices is its top level. The
    // round keeps its own top for the same key, and the two must change together.
    for (const auto& card : UpgradeView::instance->upgrades) {
        const std::string_view key = DataKeys::getKeyForUpgrade(card->upgradeType).value_or("");
        EXPECT_EQ(highestUpgradeLevel(key), static_cast<int>(card->costOfLevelup.size())) << key;
    }
}

TEST_F(ShopTest, BuyingTheLastLevelMaxesTheCardAndStoresIt) {
    startGame(3, 100000);
    enterShop();
    GearShopTabs::instance->upgradesTab->UI_OnPress();
    run(0.1f);
    UpgradeCard& magnet = upgrade(PowerupType::Magnet);
    int spent = 0;
    for (int level = 0; level < magnet.maxLevel; ++level) {
        // Read before the press, while it is still the price of the level about to be bought. The
        // sum is later compared with the coins gone from the store.
        spent += magnet.nextLevelupCost;
        magnet.UI_onPressed();
        upgrade(PowerupType::Disco).UI_onPressed(); // ignored: one question at a time
        answer(UpgradeCard::ongoingConfirmationDialog, true);
        run(0.05f);
        EXPECT_EQ(SaveManager::loadValueInt("PowMagnet"), level + 1);
    }
    EXPECT_EQ(shown(magnet.levelLabel), "MAX LEVEL");
    EXPECT_EQ(magnet.levelLabel->color(), magnet.colorTextMaxed);
    EXPECT_EQ(shown(magnet.costLabel), "(hidden)");
    EXPECT_EQ(heard().boughtFor.size(), static_cast<size_t>(magnet.maxLevel));
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), coinsAtEntry - spent);
    EXPECT_EQ(SaveManager::loadValueInt("PowDisco"), 0);
}

TEST_F(ShopTest, TheHintComesBeforeTheTabsAndEveryRunStartsFromItsPlace) {
    startGame(1);
    ShopTutorialView& hint = *ShopTutorialView::instance.get();
    engine::Object& label = hint.label->object();
    // Where the label stands before its first run. Both runs are compared with this place, so an
    // offset left over from the first would show in the second.
    const engine::vec3 rest = label.transform().localPosition();

    Kelvane::instance()->changeStateTo(KelvaneState::Shop);
    run(0.8f + 1.5f);
    EXPECT_TRUE(hint.object().activeInHierarchy());
    EXPECT_FALSE(GearShopTabs::instance->object().activeInHierarchy()) << "no tabs during the hint";
    EXPECT_EQ(label.transform().localPosition(), rest);
    run(1.5f); // 3.0 s in: the hint is gone and the tabs are up
    EXPECT_FALSE(hint.object().activeInHierarchy());
    EXPECT_TRUE(GearShopTabs::instance->object().activeInHierarchy());

    pressBack();
    run(1);
    Kelvane::instance()->changeStateTo(KelvaneState::Shop);
    run(0.8f + 1);
    EXPECT_TRUE(hint.object().activeInHierarchy()) << "still the first visits";
    EXPECT_EQ(label.transform().localPosition(), rest) << "the second run starts where the first did";

    pressBack(); // leaving during the hold: hidden at once, and no tabs later
    EXPECT_FALSE(hint.object().activeInHierarchy());
    // The player left 1 s into the hint, so these 3 s reach past the 3.0 s at which the tabs came
    // up in the first visit.
    run(3);
    EXPECT_FALSE(GearShopTabs::instance->object().activeInHierarchy());
}

} // namespace
} // namespace shoptest
