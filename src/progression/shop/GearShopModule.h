/// The gear shop, the screen of the Shop state between the main menu and the boost selection. It
/// answers EnterShop and ExitShop: builds the screen in timed steps (back button at 0.25 s, then
/// the tab bar with the open tab's view, then the forward button; after the tutorial round a hint
/// first), switches between the four tabs, and takes it all down when the state is left. The tab
/// that was open is kept for the next visit while the game runs.
#pragma once

#include "core/modules/AbstractModule.h"
#include "progression/shop/ShopState.h"

#include <cstdint>
#include <string>

class GearShopTabs;
class OutfitPlayerCard;
class OutfitView;
class WeaponCard;
class WeaponView;

class GearShopModule : public AbstractModule {
public:
    /// The main camera's aspect ratio divided by 1.6: the 3D items' price tags scale their height
    /// offset by it.
    static inline float relativeScaleFactorTM = 1;
    static constexpr float PRICE_TAG_FONT_SIZE = 0.27f;
    /// The weapon of a player who owns nothing else: the `NerfBat`.
    static constexpr int DEFAULT_WEAPON_TYPE = 4;

    static constexpr const char* CONFIRMATION_TITLE_WITH_PRICE = "Buy for {0} Coins?";
    static constexpr const char* CONFIRMATION_MESSAGE_NAME_PRICE =
        "Do you want to buy the {0} for {1} Coins?";
    static constexpr const char* CONFIRMATION_MESSAGE_HATS_NAME = "{0} (visual effect only)";
    static constexpr const char* CONFIRMATION_POSITIVE = "BUY";

    // Seconds after EnterShop (scaled time).
    static constexpr float HintSeconds = 2.5f;
    static constexpr float BackButtonDelay = 0.25f;
    static constexpr float TabsDelay = 0.4f;
    static constexpr float ForwardButtonDelay = 0.1f; // after the tabs
    static constexpr float RemoveShopSeconds = 0.1f;

    engine::Ref<GearShopTabs> tabs;
    ShopState currentState = ShopState::DEFAULT;
    engine::Ref<OutfitView> outfitView;
    engine::Ref<WeaponView> weaponView;

    void awake() override;
    void onDestroy() override;
    void handleEvent(const PEventObject& _thisEvent) override;

    void enterState(ShopState _state);
    void exitState(ShopState _state);
    void changeState(ShopState _state);
    void onShopStateManuallySelected(ShopState _selected);
    void onWeaponChanged(WeaponCard* _selectedWeapon);
    void onOutfitChanged(OutfitPlayerCard* _outfit);
    void onBackButton();
    void onForwardButton();

    void createRoomPackButtons();
    void removeRoomPackButtons();
    /// Empty, and nothing calls it.
    void removeTutorial() {}

private:
    void enterShop();
    void exitShop();
    engine::Routine createTutorial();
    engine::Routine showShop();
    engine::Routine createBackButton();
    engine::Routine removeShop();
    void createViewSelectionTabs();
    void removeTabs();
    void removeBackButton();

    uint64_t m_backKeyEntry = 0;
};
