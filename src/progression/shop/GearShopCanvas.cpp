#include "progression/shop/GearShopCanvas.h"

#include "progression/roompacks/RoomPackView.h"
#include "progression/shop/GearShopTabs.h"
#include "progression/shop/ShopTutorialView.h"
#include "progression/shop/UpgradeView.h"

RoomPackView* GearShopCanvas::roomPackView() {
    GearShopCanvas* canvas = instance();
    return canvas ? canvas->m_roomPackView.get() : nullptr;
}

void GearShopCanvas::awake() {
    s_instance = this;
    if (tabs) GearShopTabs::instance = tabs;
    if (upgradeView) UpgradeView::instance = upgradeView;
    if (tutorialView) ShopTutorialView::instance = tutorialView;
    RoomPackView::setColors(labelColorActive, labelColorDisabled);
    if (engine::Object* root = RoompacksRoot.get()) m_roomPackView = root->addComponent<RoomPackView>();
}

void GearShopCanvas::start() {
    // Hidden at the start, which stores every pack's state once.
    if (RoomPackView* view = m_roomPackView.get()) view->Hide();
}

void GearShopCanvas::onDestroy() {
    if (s_instance.get() == this) s_instance = nullptr;
}

void GearShopCanvas::describe(engine::Fields& f) {
    f.add("tabs", tabs).add("upgradeView", upgradeView).add("tutorialView", tutorialView);
    f.add("RoompacksRoot", RoompacksRoot).add("labelColorActive", labelColorActive);
    f.add("labelColorDisabled", labelColorDisabled);
}
