/// The hub of the menu canvas `MenuCanvas`: at creation it hands the canvas's shared widgets
/// (the dimmer, the flashers, the arrow buttons, the sound toggle) to the classes that use them,
/// and it opens and closes the panels that come up over the main menu. Destroying it takes the
/// whole canvas with it. It does not show or hide the main menu itself: the menu avatar's
/// disc module does that with the menu state.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "toolkit/effects/ScreenBorderFlasher.h"
#include "toolkit/effects/ScreenDimmer.h"
#include "toolkit/effects/ScreenFlasher.h"
#include "ui/back/MenuNavigationButton.h"
#include "ui/buttons/MuteButton.h"
#include "ui/coinview/CoinView.h"
#include "ui/menu/MenuPanel.h"

class RoomPackView;

class MenuRoot : public engine::Component {
public:
    engine::Ref<MenuPanel> missionsView;
    /// The coin counter of the menus, handed to `CoinView` at creation.
    engine::Ref<CoinView> coinView;
    engine::Ref<ScreenDimmer> screenDimmer;
    engine::Ref<ScreenFlasher> screenFlasher;
    engine::Ref<ScreenBorderFlasher> screenBorderFlasher;
    // The shop's views (the tab bar, the upgrade list, the shop hint and the room-pack list with
    // its label colours) live on the shop's own canvas, a template apart from this one that the
    // menu canvas cannot point into: `GearShopCanvas` hands them out and adds the room-pack list.
    engine::Ref<MenuBackButton> backButton;
    engine::Ref<MenuForwardButton> forwardButton;
    engine::Ref<MenuPanel> dailyWordView;
    engine::Ref<MuteButton> muteButtonInstance;

    static MenuRoot* instanceObject() { return s_instanceObject.get(); }
    /// The camera of the menu canvas.
    static engine::Camera* getCamera() { return s_menuCamera.get(); }
    static MenuBackButton* getBackButtonCachedInstance();
    static MenuForwardButton* getForwardButtonCachedInstance();
    MuteButton* getMuteButtonInstance() const { return muteButtonInstance.get(); }

    /// The room-pack list of the shop, none before the shop's canvas woke.
    static RoomPackView* roompackController();

    static bool isMissionsViewShown();
    static bool isDailyWordViewShown();

    /// Closes every panel.
    void HideAll();
    /// Opens the missions view (with the coin counter outside a round).
    void ShowMissions();
    void HideMissions();
    void ShowDailyWord();
    void HideDailyWordView();
    /// The room-pack list's own show and hide. The room-pack module drives the list itself.
    void ShowRoompacks();
    void HideRoompacks();

    void awake() override;
    void start() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    static inline engine::Ref<MenuRoot> s_instanceObject;
    static inline engine::Ref<engine::Camera> s_menuCamera;
};
