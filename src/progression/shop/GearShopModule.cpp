/*
 * Opens, switches and closes the shop in answer to the `EnterShop` and `ExitShop` events. Entering
 * starts timed routines that bring in the back button, the tabs with the current view, and then
 * the forward button. `currentState` names the open tab, and `changeState` hides its view before
 * showing the next one. Leaving stops whatever is still pending and hides everything. The back and
 * forward buttons just ask the game for another state.
 */
#include "progression/shop/GearShopModule.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/base/Screen.h"
#include "progression/outfits/OutfitPlayerCard.h"
#include "progression/outfits/OutfitView.h"
#include "progression/shop/GearShopTabs.h"
#include "progression/shop/ShopTutorialView.h"
#include "progression/shop/UpgradeView.h"
#include "progression/shop/WeaponCard.h"
#include "progression/shop/WeaponData.h"
#include "progression/shop/WeaponView.h"
#include "ui/back/BackStack.h"
#include "ui/back/MenuNavigationButton.h"

namespace {
constexpr float AspectReference = 1.6f;
}

void GearShopModule::awake() {
    // The screen's width-to-height ratio relative to 1.6: 1920 by 1080 gives 1.78 / 1.6, about
    // 1.11. A height of 0 leaves the factor at its initial value and avoids the division.
    if (engine::Screen::height() > 0)
        relativeScaleFactorTM = static_cast<float>(engine::Screen::width()) /
                                static_cast<float>(engine::Screen::height()) / AspectReference;
    AbstractModule::awake();
    currentState = ShopState::DEFAULT;
    outfitView = OutfitView::createPrefabInstance();
    weaponView = WeaponView::createPrefabInstance();
    WeaponData::loadWeaponData();
}

void GearShopModule::onDestroy() {
    OutfitPlayerCard::outfitCardManuallySelectedEvent.remove(this, &GearShopModule::onOutfitChanged);
    WeaponCard::manuallySelectedEvent.remove(this, &GearShopModule::onWeaponChanged);
    MenuBackButton::pressedEvent.remove(this, &GearShopModule::onBackButton);
    MenuForwardButton::pressedEvent.remove(this, &GearShopModule::onForwardButton);
    GearTabToggle::manuallySelectedEvent.remove(this, &GearShopModule::onShopStateManuallySelected);
    // 0 means that no back-key entry is held.
    if (m_backKeyEntry != 0) BackStack::removeCallback(m_backKeyEntry);
    AbstractModule::onDestroy();
}

void GearShopModule::handleEvent(const PEventObject& _thisEvent) {
    if (_thisEvent.m_event == PEvent::EnterShop)
        enterShop();
    else if (_thisEvent.m_event == PEvent::ExitShop)
        exitShop();
}

void GearShopModule::enterShop() {
    // A stored round count of exactly 1 shows the hint first; `createTutorial` then starts
    // `showShop` itself after `HintSeconds`.
    if (SaveManager::loadValueInt(DataKeys::ROUND_COUNT) == 1)
        startRoutine(createTutorial());
    else
        startRoutine(showShop());
    // Removing before adding keeps a single subscription even if the shop is entered twice without
    // an exit. The buttons and tabs below do the same.
    OutfitPlayerCard::outfitCardManuallySelectedEvent.remove(this, &GearShopModule::onOutfitChanged);
    OutfitPlayerCard::outfitCardManuallySelectedEvent.add(this, &GearShopModule::onOutfitChanged);
    WeaponCard::manuallySelectedEvent.remove(this, &GearShopModule::onWeaponChanged);
    WeaponCard::manuallySelectedEvent.add(this, &GearShopModule::onWeaponChanged);
    startRoutine(createBackButton());
}

void GearShopModule::exitShop() {
    OutfitPlayerCard::outfitCardManuallySelectedEvent.remove(this, &GearShopModule::onOutfitChanged);
    WeaponCard::manuallySelectedEvent.remove(this, &GearShopModule::onWeaponChanged);
    // The order matters: the open view is closed first, then `stopRoutines` cancels entry steps
    // still waiting, which could otherwise show tabs or buttons after the exit. `removeShop` is
    // started after that, or it would be cancelled as well.
    exitState(currentState);
    stopRoutines();
    startRoutine(removeShop());
    ShopTutorialView::hide();
    removeBackButton();
}

engine::Routine GearShopModule::createTutorial() {
    ShopTutorialView::show();
    co_await engine::seconds(HintSeconds);
    startRoutine(showShop());
}

engine::Routine GearShopModule::showShop() {
    co_await engine::seconds(TabsDelay);
    createViewSelectionTabs();
    // The first visit opens on the weapons. `exitShop` does not reset `currentState`, so later
    // visits return to the tab that was open last.
    if (currentState == ShopState::DEFAULT) currentState = ShopState::Weapons;
    if (GearShopTabs* bar = tabs.get()) {
        bar->setPersistentTitleByView(currentState);
        bar->forceSetSelected(currentState);
    }
    // Old and new state are the same here, so the view is hidden and then shown again.
    changeState(currentState);
    co_await engine::seconds(ForwardButtonDelay);
    MenuForwardButton::show();
    MenuForwardButton::pressedEvent.remove(this, &GearShopModule::onForwardButton);
    MenuForwardButton::pressedEvent.add(this, &GearShopModule::onForwardButton);
}

engine::Routine GearShopModule::createBackButton() {
    co_await engine::seconds(BackButtonDelay);
    MenuBackButton::show();
    MenuBackButton::pressedEvent.remove(this, &GearShopModule::onBackButton);
    MenuBackButton::pressedEvent.add(this, &GearShopModule::onBackButton);
    // An entry left from an earlier visit is dropped first, so the shop holds one at a time.
    if (m_backKeyEntry != 0) BackStack::removeCallback(m_backKeyEntry);
    // The callback keeps a `Ref` and checks it, so a back key pressed after the module has gone
    // does nothing.
    engine::Ref<GearShopModule> self(this);
    m_backKeyEntry = BackStack::addCallback([self] {
        if (GearShopModule* shop = self.get()) shop->onBackButton();
    });
}

engine::Routine GearShopModule::removeShop() {
    // Hides every view, whichever tab was open. With the room packs open, `exitState` has already
    // sent their exit event, so its receivers get it a second time and must tolerate that.
    removeTabs();
    UpgradeView::hide();
    if (WeaponView* view = weaponView.get()) view->hide();
    if (OutfitView* view = outfitView.get()) view->hideView();
    removeRoomPackButtons();
    MenuForwardButton::pressedEvent.remove(this, &GearShopModule::onForwardButton);
    MenuForwardButton::hide();
    co_await engine::seconds(RemoveShopSeconds);
}

void GearShopModule::createViewSelectionTabs() {
    // Fetched when first needed, because the tab bar is published by `GearShopCanvas::awake`,
    // which may run after this module's own `awake`.
    if (!tabs) tabs = GearShopTabs::instance;
    if (GearShopTabs* bar = tabs.get()) bar->show();
    GearTabToggle::manuallySelectedEvent.remove(this, &GearShopModule::onShopStateManuallySelected);
    GearTabToggle::manuallySelectedEvent.add(this, &GearShopModule::onShopStateManuallySelected);
}

void GearShopModule::removeTabs() {
    if (GearShopTabs* bar = tabs.get()) bar->hide();
    GearTabToggle::manuallySelectedEvent.remove(this, &GearShopModule::onShopStateManuallySelected);
}

void GearShopModule::removeBackButton() {
    MenuBackButton::pressedEvent.remove(this, &GearShopModule::onBackButton);
    MenuBackButton::hide();
    // Only the shop's own entry goes: a pop of the top could take a dialog's.
    if (m_backKeyEntry != 0) BackStack::removeCallback(m_backKeyEntry);
    // Cleared so that a later removal does not use an old handle.
    m_backKeyEntry = 0;
}

void GearShopModule::enterState(ShopState _state) {
    // Recorded even for a state without a view, so that the next `changeState` exits the right
    // one.
    currentState = _state;
    switch (_state) {
    case ShopState::Weapons:
        if (WeaponView* view = weaponView.get()) view->show();
        break;
    case ShopState::Upgrades:
        UpgradeView::show();
        break;
    case ShopState::Accessories:
        if (OutfitView* view = outfitView.get()) view->showView();
        break;
    case ShopState::RoomPacks:
        createRoomPackButtons();
        break;
    default:
        break;
    }
}

void GearShopModule::exitState(ShopState _state) {
    switch (_state) {
    case ShopState::Weapons:
        if (WeaponView* view = weaponView.get()) view->hide();
        break;
    case ShopState::Upgrades:
        UpgradeView::hide();
        break;
    case ShopState::Accessories:
        if (OutfitView* view = outfitView.get()) view->hideView();
        break;
    case ShopState::RoomPacks:
        removeRoomPackButtons();
        break;
    default:
        break;
    }
}

void GearShopModule::changeState(ShopState _state) {
    // Must come first, since `enterState` overwrites `currentState`. Choosing the tab that is
    // already open closes and reopens its view.
    exitState(currentState);
    enterState(_state);
}

void GearShopModule::onShopStateManuallySelected(ShopState _selected) {
    changeState(_selected);
}

void GearShopModule::onWeaponChanged(WeaponCard* _selectedWeapon) {
    // The name of the chosen weapon replaces the tab's title for a while; without a bar or a card
    // nothing happens.
    if (GearShopTabs* bar = tabs.get(); bar && _selectedWeapon)
        bar->setViewTitleTemporary(_selectedWeapon->getName());
}

void GearShopModule::onOutfitChanged(OutfitPlayerCard* _outfit) {
    if (GearShopTabs* bar = tabs.get(); bar && _outfit) bar->setViewTitleTemporary(_outfit->outfitName());
}

void GearShopModule::onBackButton() {
    // Nothing is closed here: the shop comes down when `ExitShop` reaches `handleEvent`.
    if (Kelvane* game = Kelvane::instance()) game->changeStateTo(KelvaneState::Menu);
}

void GearShopModule::onForwardButton() {
    if (Kelvane* game = Kelvane::instance()) game->changeStateTo(KelvaneState::BoostSelection);
}

void GearShopModule::createRoomPackButtons() {
    // The row is not touched directly as the other views are; whoever handles this event shows it.
    Kelvane::dispatchEvent(PEventObject{PEvent::EnterRoomPackSelection});
}

void GearShopModule::removeRoomPackButtons() {
    Kelvane::dispatchEvent(PEventObject{PEvent::ExitRoomPackSelection});
}
