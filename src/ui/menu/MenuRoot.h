/// The hub of the menu canvas `MenuCanvas`: at creation it hands the canvas's shared widgets
/// (the dimmer, the flashers, the arrow buttons, the sound toggle) to the classes that use them,
/// and it opens and closes the panels that come up over the main menu. Destroying it takes the
/// whole canvas with it.
#pragma once

#include "core/events/PEventObject.h"
#include "engine/base/Maths.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "toolkit/effects/ScreenBorderFlasher.h"
#include "toolkit/effects/ScreenDimmer.h"
#include "toolkit/effects/ScreenFlasher.h"
#include "ui/back/MenuNavigationButton.h"
#include "ui/buttons/MuteButton.h"
#include "ui/coinview/CoinView.h"
#include "ui/menu/MenuPanel.h"

class MenuRoot : public engine::Component {
public:
    engine::Ref<MenuPanel> missionsView;
    /// The coin counter of the menus, handed to `CoinView` at creation.
    engine::Ref<CoinView> coinView;
    engine::Ref<ScreenDimmer> screenDimmer;
    engine::Ref<ScreenFlasher> screenFlasher;
    engine::Ref<ScreenBorderFlasher> screenBorderFlasher;
    /// Label colours of the room-pack list's buttons, active and disabled.
    engine::Color labelColorActive{1};
    engine::Color labelColorDisabled{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<MenuBackButton> backButton;
    engine::Ref<MenuForwardButton> forwardButton;
    /// Where the room-pack list goes.
    engine::Ref<engine::Object> RoompacksRoot;
    engine::Ref<MenuPanel> dailyWordView;
    engine::Ref<MuteButton> muteButtonInstance;

    static MenuRoot* instanceObject() { return s_instanceObject.get(); }
    /// The camera of the menu canvas.
    static engine::Camera* getCamera() { return s_menuCamera.get(); }
    static MenuBackButton* getBackButtonCachedInstance();
    static MenuForwardButton* getForwardButtonCachedInstance();
    MuteButton* getMuteButtonInstance() const { return muteButtonInstance.get(); }

    static bool isMissionsViewShown();
    static bool isDailyWordViewShown();

    /// Closes every panel.
    void HideAll();
    /// Opens the missions view (with the coin counter outside a round).
    void ShowMissions();
    void HideMissions();
    void ShowDailyWord();
    void HideDailyWordView();

    void awake() override;
    void start() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    void eventDelivered(const PEventObject& e);

    static inline engine::Ref<MenuRoot> s_instanceObject;
    static inline engine::Ref<engine::Camera> s_menuCamera;
};
