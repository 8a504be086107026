/*
 * Enters the menu, dialog, pause, button and splash components in the engine's component types
 * under text names, then points three MenuCalls hooks at the splash title and the mute button. One
 * call to registerMenuComponents does both. The hooks let code that includes only MenuCalls.h
 * reach those two classes without their headers.
 */
#include "core/modules/MenuCalls.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/UiComponents.h"
#include "ui/back/BackStack.h"
#include "ui/back/MenuNavigationButton.h"
#include "ui/buttons/ChangeColorOnBoostToggle.h"
#include "ui/buttons/MuteButton.h"
#include "ui/buttons/SceneButtons.h"
#include "ui/buttons/T3DToggleBoostButton.h"
#include "ui/buttons/WaitSpinnerUI.h"
#include "ui/buttons/WidgetToggleButton.h"
#include "ui/dialogs/DialogViews.h"
#include "ui/dialogs/VarnoDialogUIRoot.h"
#include "ui/menu/MainMenuView.h"
#include "ui/menu/MenuRoot.h"
#include "ui/menu/VersionUI.h"
#include "ui/pause/PauseView.h"
#include "ui/splash/SplashComponents.h"
#include "ui/splash/SplashTitleSprite.h"

void registerMenuComponents() {
    using engine::ComponentTypes;
    // The string is independent of the type argument: renaming a class leaves its string as it
    // was, and the compiler does not check that the two agree. In this list each string spells its
    // class name exactly, including case.
    ComponentTypes::add<MenuRoot>("MenuRoot");
    ComponentTypes::add<MainMenuView>("MainMenuView");
    ComponentTypes::add<VersionUI>("VersionUI");
    ComponentTypes::add<QualityButton>("QualityButton");
    ComponentTypes::add<BackStack>("BackStack");
    ComponentTypes::add<MenuBackButton>("MenuBackButton");
    ComponentTypes::add<MenuForwardButton>("MenuForwardButton");
    ComponentTypes::add<VarnoDialogUIRoot>("VarnoDialogUIRoot");
    ComponentTypes::add<VarnoDialogUI>("VarnoDialogUI");
    ComponentTypes::add<VarnoInputDialogUI>("VarnoInputDialogUI");
    ComponentTypes::add<VarnoOneButtonDialogUI>("VarnoOneButtonDialogUI");
    ComponentTypes::add<VarnoWaitDialogUI>("VarnoWaitDialogUI");
    ComponentTypes::add<PauseView>("PauseView");
    ComponentTypes::add<MuteButton>("MuteButton");
    ComponentTypes::add<VarnoPEventButton>("VarnoPEventButton");
    ComponentTypes::add<VarnoKelvaneStateButton>("VarnoKelvaneStateButton");
    ComponentTypes::add<VarnoTogglePEvent>("VarnoTogglePEvent");
    ComponentTypes::add<VarnoButton>("VarnoButton");
    ComponentTypes::add<WidgetToggleButton>("WidgetToggleButton");
    // This type and the next have similar names but are registered separately; exchanging their
    // strings would still compile.
    ComponentTypes::add<ToggleColorOnToggle>("ToggleColorOnToggle");
    ComponentTypes::add<ChangeColorOnToggle>("ChangeColorOnToggle");
    ComponentTypes::add<T3DToggleBoostButton>("T3DToggleBoostButton");
    ComponentTypes::add<ChangeColorOnBoostToggle>("ChangeColorOnBoostToggle");
    ComponentTypes::add<WaitSpinnerUI>("WaitSpinnerUI");
    ComponentTypes::add<SelectSplashSize>("SelectSplashSize");
    ComponentTypes::add<SplashTitleSprite>("SplashTitleSprite");
    // Spelled with "UI", while DisableUi3DOnInGameModule below has "Ui"; each string follows its
    // own class.
    ComponentTypes::add<DisableUI>("DisableUI");
    ComponentTypes::add<BadgeSelector>("BadgeSelector");
    ComponentTypes::add<DisableUi3DOnInGameModule>("DisableUi3DOnInGameModule");
    ComponentTypes::add<NewCheevosModuleAmazon>("NewCheevosModuleAmazon");
    ComponentTypes::add<AndroidBackButton>("AndroidBackButton");

    // The functions are assigned here, not called. A hook reaches its function only once it is
    // assigned, so this has to run ahead of the first call that relies on it.
    MenuCalls::splashTitleAnimateOnceAndDestroy = &SplashTitleSprite::animateOnceAndDestroy;
    MenuCalls::muteButtonShow = &MuteButton::show;
    MenuCalls::muteButtonHide = &MuteButton::hide;
}
