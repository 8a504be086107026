// The outfits tab of the shop: its panel comes up on the menu canvas with the tab and goes with
// it, and buying an outfit there charges once, dresses Rufus and names the outfit in the title.
#include "ShopFixture.h"
#include "engine/widgets/UIRoot.h"
#include "progression/outfits/OutfitPlayerCard.h"
#include "progression/outfits/OutfitView.h"
#include "progression/outfits/PlayerOutfit_ROVAN.h"

namespace shoptest {
namespace {

OutfitView& outfits() {
    return *Kelvane::instance()->findModule<GearShopModule>()->outfitView.get();
}

OutfitPlayerCard& outfitCard(CharacterOutfit _outfit) {
    for (OutfitPlayerCard* card : outfits().object().getComponentsInChildren<OutfitPlayerCard>(true))
        if (card->getOutfit() == _outfit) return *card;
    throw std::runtime_error("no card for the outfit");
}

void openTab(GearTabToggle& _tab) {
    _tab.UI_OnPress();
}

TEST_F(ShopTest, TheOutfitsPanelIsShownOnTheMenuCanvasWithItsTabOnly) {
    startGame();
    enterShop();
    ASSERT_TRUE(shop().outfitView) << "the shop makes the panel";
    const engine::Object* canvas = engine::World::current().find("MenuCanvas");
    ASSERT_NE(canvas, nullptr);
    bool onCanvas = false;
    for (const engine::Transform* t = outfits().transform().parent(); t; t = t->parent())
        onCanvas = onCanvas || &t->object() == canvas;
    EXPECT_TRUE(onCanvas) << "it draws with the menu's widgets";
    EXPECT_FALSE(outfits().isShown()) << "the weapons tab opens first";

    openTab(*GearShopTabs::instance->outfitsTab.get());
    run(0.1f);
    EXPECT_TRUE(outfits().isShown());
    EXPECT_TRUE(outfitCard(CharacterOutfit::Zeus).object().activeInHierarchy());
    EXPECT_EQ(title(), "OUTFITS");
    EXPECT_FALSE(weapons().object().activeSelf());

    openTab(*GearShopTabs::instance->roomsTab.get());
    run(0.1f);
    EXPECT_FALSE(outfits().isShown()) << "another tab hides it";
    openTab(*GearShopTabs::instance->outfitsTab.get());
    run(0.1f);
    pressBack();
    EXPECT_EQ(Kelvane::instance()->state(), KelvaneState::Menu);
    EXPECT_FALSE(outfits().isShown()) << "leaving the shop hides it";
}

TEST_F(ShopTest, BuyingAnOutfitOnItsTabChargesOnceWearsItAndShowsItsName) {
    startGame(3, 2000);
    enterShop();
    openTab(*GearShopTabs::instance->outfitsTab.get());
    run(0.1f);
    OutfitPlayerCard& jock = outfitCard(CharacterOutfit::Jock);
    const int price = jock.outfitCost();
    ASSERT_GT(price, 0);
    jock.onPressed();
    ASSERT_NE(OutfitPlayerCard::ongoingConfirmationDialog(), nullptr);
    ASSERT_NE(OutfitPlayerCard::ongoingConfirmationDialog()->view(), nullptr);
    OutfitPlayerCard::ongoingConfirmationDialog()->view()->UI_onPositivePress();
    run(0.1f);

    EXPECT_EQ(heard().boughtFor, std::vector<int>{price});
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), coinsAtEntry - price);
    EXPECT_EQ(PlayerOutfit_ROVAN::getCurrentOutfit(), CharacterOutfit::Jock);
    EXPECT_EQ(SaveManager::loadValueInt("OutfitNow"), static_cast<int>(CharacterOutfit::Jock));
    EXPECT_EQ(title(), jock.outfitName());
    run(1.3f);
    EXPECT_EQ(title(), "OUTFITS") << "the tab's title returns after the outfit's name";
}

} // namespace
} // namespace shoptest
