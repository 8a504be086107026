// The 3D shop items of the older layout, which no scene uses: what they show at their start
// from the stored ownership.
#include "ShopFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "progression/shop/GearShopItems.h"
#include "toolkit/buttons/T3DEventButtons.h"
#include "toolkit/strings/T2DString.h"

namespace shoptest {
namespace {

TEST_F(ShopTest, AnUpgradeItemAtItsLastLevelShowsOnlyItsLevel) {
    // The keys equal the names of the objects created below, the only link between an item and its
    // stored level.
    presets = {{"OldMagnet", 3}, {"OldDisco", 1}};
    startGame();
    std::vector<GearShopUpgrade*> items;
    for (const char* name : {"OldMagnet", "OldDisco"}) {
        engine::Object* object = engine::Object::create(name);
        // The object stays inactive until its costs are set, so the item starts with them in
        // place.
        object->setActive(false);
        auto* item = object->addComponent<GearShopUpgrade>();
        item->costOfLevelUp = {100, 200, 300};
        object->setActive(true);
        items.push_back(item);
    }
    run(0.2f);
    // Stored level 3 equals the number of costs, so nothing is left to buy: no button, no price,
    // only the level.
    const GearShopUpgrade& maxed = *items[0];
    EXPECT_EQ(maxed.myButton.get(), nullptr);
    EXPECT_EQ(maxed.priceTag.get(), nullptr);
    ASSERT_NE(maxed.levelTag.get(), nullptr);
    EXPECT_EQ(maxed.levelTag->getText(), "LEVEL 3/3");
    // At stored level 1 the next step costs costOfLevelUp[1], which is 200.
    const GearShopUpgrade& next = *items[1];
    EXPECT_NE(next.myButton.get(), nullptr);
    ASSERT_NE(next.priceTag.get(), nullptr);
    EXPECT_EQ(next.priceTag->getText(), "$200");
}

TEST_F(ShopTest, AWeaponItemAlreadyOwnedStartsInItsUnlockedColourWithoutATag) {
    // Only the katana is stored; the guitar has no entry and so plays the item not yet owned.
    presets = {{"OldKatana", 1}};
    startGame();
    std::vector<GearShopWeapon*> items;
    for (const char* name : {"OldKatana", "OldGuitar"}) {
        engine::Object* object = engine::Object::create(name);
        object->setActive(false);
        // The visual and its renderer exist before the item is activated. The test never sets
        // m_renderer, so the item has to fill it in by itself.
        engine::Object* visual = engine::Object::create("Visual", object);
        visual->addComponent<engine::MeshRenderer>();
        auto* item = object->addComponent<GearShopWeapon>();
        item->visualObject = visual;
        // 12000 is expected as "12K", while the upgrade price of 200 above is shown in full.
        item->prize = 12000;
        item->unlockedColor = engine::Color(0.2f, 0.9f, 0.3f, 1);
        object->setActive(true);
        items.push_back(item);
    }
    run(0.2f);
    EXPECT_EQ(items[0]->itemName, "OldKatana");
    EXPECT_EQ(items[0]->prizeTag.get(), nullptr);
    EXPECT_EQ(items[0]->m_renderer->material().color(), items[0]->unlockedColor);
    ASSERT_NE(items[1]->prizeTag.get(), nullptr);
    EXPECT_EQ(items[1]->prizeTag->getText(), "12K") << "long prices shortened";
    // lockedColor is not set here, so the comparison uses the item's own default.
    EXPECT_EQ(items[1]->m_renderer->material().color(), items[1]->lockedColor);
}

} // namespace
} // namespace shoptest
