/*
 * Gathers the shop's screens under one host object and gives other code static access to the
 * room-pack row. `awake` fills the statics and creates the row, so both exist by the time `start`
 * reparents the screens through `adopt`. The host is looked up again on each call, and `adopt`
 * does nothing when there is none.
 */
#include "progression/shop/GearShopCanvas.h"

#include "core/controller/Kelvane.h"
#include "engine/scene/World.h"
#include "engine/widgets/UIRoot.h"
#include "progression/outfits/OutfitView.h"
#include "progression/roompacks/RoomPackView.h"
#include "progression/shop/GearShopModule.h"
#include "progression/shop/GearShopTabs.h"
#include "progression/shop/ShopTutorialView.h"
#include "progression/shop/UpgradeView.h"
#include "progression/shop/WeaponView.h"

RoomPackView* GearShopCanvas::roomPackView() {
    GearShopCanvas* canvas = instance();
    return canvas ? canvas->m_roomPackView.get() : nullptr;
}

engine::Object* GearShopCanvas::host() {
    // An object with the menu's name counts as the host when it also carries a `UIRoot`; otherwise
    // the shop's own object serves.
    if (engine::World::exists())
        if (engine::Object* menu = engine::World::current().find(MenuCanvasName);
            menu && menu->getComponent<engine::UIRoot>())
            return menu;
    GearShopCanvas* canvas = instance();
    return canvas ? &canvas->object() : nullptr;
}

void GearShopCanvas::adopt(engine::Object& _screen) {
    engine::Object* target = host();
    if (!target || _screen.parent() == target) return;
    _screen.transform().setParent(&target->transform(), false);
    if (const engine::UIRoot* root = target->getComponent<engine::UIRoot>())
        _screen.setLayerRecursively(root->layer());
}

void GearShopCanvas::awake() {
    s_instance = this;
    if (tabs) GearShopTabs::instance = tabs;
    if (upgradeView) UpgradeView::instance = upgradeView;
    if (tutorialView) ShopTutorialView::instance = tutorialView;
    // The colours are static and are set before the row is added, so they are in place when it
    // builds its buttons.
    RoomPackView::setColors(labelColorActive, labelColorDisabled);
    if (engine::Object* root = RoompacksRoot.get()) m_roomPackView = root->addComponent<RoomPackView>();
}

void GearShopCanvas::start() {
    // The children are copied into a list first, because `adopt` reparents them and would change
    // the child list during the walk.
    std::vector<engine::Object*> screens;
    for (engine::Transform* child : transform().children())
        screens.push_back(&child->object());
    if (const Kelvane* game = Kelvane::instance())
        if (const GearShopModule* shop = game->findModule<GearShopModule>()) {
            if (WeaponView* weapons = shop->weaponView.get()) screens.push_back(&weapons->object());
            if (OutfitView* outfits = shop->outfitView.get()) outfits->placeOnMenuCanvas();
        }
    for (engine::Object* screen : screens)
        adopt(*screen);
    // Hidden at the start, which stores every pack's state once.
    if (RoomPackView* view = m_roomPackView.get()) view->Hide();
}

void GearShopCanvas::onDestroy() {
    // Clears the pointer only if it still names this canvas, so a late destruction cannot wipe out
    // a newer one.
    if (s_instance.get() == this) s_instance = nullptr;
}

void GearShopCanvas::describe(engine::Fields& f) {
    f.add("tabs", tabs).add("upgradeView", upgradeView).add("tutorialView", tutorialView);
    f.add("RoompacksRoot", RoompacksRoot).add("labelColorActive", labelColorActive);
    f.add("labelColorDisabled", labelColorDisabled);
}
