// The outfits tab of the shop: its panel comes up on the menu canvas with the tab and goes with
// it, buying an outfit there charges once, dresses Rufus and names the outfit in the title, and
// the menu avatar and Rufus in the round wear the outfit's head and glasses.
#include "ShopFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/UIRoot.h"
#include "progression/avatar/AvatarAccessoryModule.h"
#include "progression/avatar/AvatarHead.h"
#include "progression/outfits/AvatarOutfit_ROVAN.h"
#include "progression/outfits/OutfitPlayerCard.h"
#include "progression/outfits/OutfitView.h"
#include "progression/outfits/PlayerOutfit_ROVAN.h"

namespace shoptest {
namespace {

// Follows both pointers without a check, so it needs a running game whose shop has made the panel;
// the first test asserts outfitView before it calls this.
OutfitView& outfits() {
    return *Kelvane::instance()->findModule<GearShopModule>()->outfitView.get();
}

// Searches below the outfits panel only, so the precondition of outfits() applies here too. An
// outfit without a card throws and ends the test.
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
    // Climbs from the panel's parent to the root, so the canvas counts at whatever depth the panel
    // hangs below it.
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
    // The tab is opened again so that the panel is showing when the back key is pressed; otherwise
    // the last check would pass just because the rooms tab had already hidden it.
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
    // A price of 0 would leave the balance unchanged and prove nothing about the charge.
    ASSERT_GT(price, 0);
    // The press only raises the question; the purchase waits for the dialog's positive button.
    // Both pointers are asserted before the call that goes through them.
    jock.onPressed();
    ASSERT_NE(OutfitPlayerCard::ongoingConfirmationDialog(), nullptr);
    ASSERT_NE(OutfitPlayerCard::ongoingConfirmationDialog()->view(), nullptr);
    OutfitPlayerCard::ongoingConfirmationDialog()->view()->UI_onPositivePress();
    run(0.1f);

    // Comparing the whole list demands exactly one BoughtItem event with this price; a second
    // charge would add an entry. enterShop emptied the record, so nothing from the start of the
    // game is counted.
    EXPECT_EQ(heard().boughtFor, std::vector<int>{price});
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), coinsAtEntry - price);
    // The outfit worn now and the stored one are checked separately, since either could change
    // without the other.
    EXPECT_EQ(PlayerOutfit_ROVAN::getCurrentOutfit(), CharacterOutfit::Jock);
    EXPECT_EQ(SaveManager::loadValueInt("OutfitNow"), static_cast<int>(CharacterOutfit::Jock));
    EXPECT_EQ(title(), jock.outfitName());
    // Together with the 0.1 s above, the title is read again 1.4 s after the purchase.
    run(1.3f);
    EXPECT_EQ(title(), "OUTFITS") << "the tab's title returns after the outfit's name";
}

// Returns the mesh's address, so the comparisons below ask for the very same mesh as the outfit's
// template, not one that merely looks alike.
const engine::Mesh* avatarHead() {
    return AvatarHead::instance()->headTransform->getComponent<engine::MeshRenderer>()->mesh().get();
}

// An empty accessory slot yields "(none)", so a mismatch prints readable text and no null pointer
// is followed.
std::string avatarGlasses() {
    const auto* accessories = Kelvane::instance()->findModule<AvatarAccessoryModule>();
    const engine::Object* glasses = accessories->getCurrentAccessory(AccessoryCategory::Glasses);
    return glasses ? glasses->name() : "(none)";
}

TEST_F(ShopTest, TheAvatarAndRufusWearTheHeadAndGlassesOfTheWornOutfit) {
    presets = {{"OutfitNow", static_cast<int>(CharacterOutfit::Disco)}};
    textPresets = {{"Outfits", "5?2?1"}};
    startGame();
    EXPECT_EQ(avatarHead(), AvatarOutfit_ROVAN::headOfTemplate(CharacterOutfit::Disco).get());
    EXPECT_EQ(avatarGlasses(), "EyewearDisco");
    // Shows that heads differ between outfits; if templates shared one mesh, the equality checks
    // here would hold whatever was worn.
    const engine::Mesh* nerdHead = AvatarOutfit_ROVAN::headOfTemplate(CharacterOutfit::Nerd).get();
    EXPECT_NE(avatarHead(), nerdHead);

    enterShop();
    openTab(*GearShopTabs::instance->outfitsTab.get());
    run(0.1f);
    // No frame runs between the press and the check, so the head has to change within onPressed
    // itself.
    outfitCard(CharacterOutfit::Jock).onPressed();
    EXPECT_EQ(avatarHead(), AvatarOutfit_ROVAN::headOfTemplate(CharacterOutfit::Jock).get())
        << "the avatar changes heads at once";
    pressBack();
    EXPECT_EQ(avatarGlasses(), "EyewearJock") << "and glasses at the next menu entry";

    Kelvane::instance()->changeStateTo(KelvaneState::Game);
    run(1);
    // at(0) throws when the round holds no such component, where plain indexing would be
    // undefined.
    const PlayerOutfit_ROVAN* rufus = engine::World::current().findAll<PlayerOutfit_ROVAN>().at(0);
    // The path starts at the object carrying the outfit component and must lead to an object that
    // has a MeshRenderer.
    const engine::Object* head = rufus->object().find("Model/Hips/Head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getComponent<engine::MeshRenderer>()->mesh().get(),
              AvatarOutfit_ROVAN::headOfTemplate(CharacterOutfit::Jock).get())
        << "Rufus wears the same head in the round";
}

} // namespace
} // namespace shoptest
