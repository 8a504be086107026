/// The gear shop's screens ("ShopCanvas"), which it does for them what the menu root does for the
/// menus: at its creation it publishes the tab bar, the upgrade list and the hint (all stored
/// inactive) to their statics and puts the room-pack row on its root object; at its start it
/// moves the screens, the weapon list among them, onto the menu canvas when there is one (so
/// they draw between its dimmer and its dialogs), hangs the outfits panel on its centre anchor,
/// and hides the row. Without a menu canvas they stay on this object's own canvas.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <string_view>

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
    /// The object the shop's screens hang under: the menu canvas, else this one.
    static engine::Object* host();
    /// Puts `_screen` under the host, keeping its local pose, on the host canvas's layer.
    static void adopt(engine::Object& _screen);

    void awake() override;
    void start() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    static constexpr std::string_view MenuCanvasName = "MenuCanvas";
    engine::Ref<RoomPackView> m_roomPackView;
    static inline engine::Ref<GearShopCanvas> s_instance;
};
