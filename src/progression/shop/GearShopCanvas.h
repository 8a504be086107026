/// The canvas of the gear shop ("ShopCanvas"), which does for the shop's screens what the menu
/// root does for the menus: at its creation it publishes the tab bar, the upgrade list and the
/// hint (all stored inactive) to their statics, puts the room-pack row on its root object and
/// hides it, so the shop module finds everything ready on its first visit.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

class GearShopTabs;
class RoomPackView;
class ShopTutorialView;
class UpgradeView;

class GearShopCanvas : public engine::Component {
public:
    engine::Ref<GearShopTabs> tabs;
    engine::Ref<UpgradeView> upgradeView;
    engine::Ref<ShopTutorialView> tutorialView;
    engine::Ref<engine::Object> RoompacksRoot;
    engine::Color labelColorActive{1};
    engine::Color labelColorDisabled{0.5f, 0.5f, 0.5f, 1};

    static GearShopCanvas* instance() { return s_instance.get(); }
    static RoomPackView* roomPackView();

    void awake() override;
    void start() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    engine::Ref<RoomPackView> m_roomPackView;
    static inline engine::Ref<GearShopCanvas> s_instance;
};
