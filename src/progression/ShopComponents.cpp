// The gear shop's and the room packs' components under their content names, and the room
// chain pointed at the packs.
#include "engine/scene/ComponentTypes.h"
#include "progression/ProgressionComponents.h"
#include "progression/roompacks/RoomPackData.h"
#include "progression/roompacks/RoomPackView.h"
#include "progression/roompacks/T3DToggleRoomPackButton.h"
#include "progression/shop/GearShopCanvas.h"
#include "progression/shop/GearShopItems.h"
#include "progression/shop/GearShopTabs.h"
#include "progression/shop/ParticleSweep.h"
#include "progression/shop/ShopRowWindow.h"
#include "progression/shop/ShopTutorialView.h"
#include "progression/shop/UpgradeView.h"
#include "progression/shop/WeaponCard.h"
#include "progression/shop/WeaponView.h"

// Fills the type table first and then makes one call of another kind, so running this function
// does more than register names. A tool that wants only the types still gets the room chain
// connected.
void registerShopComponents() {
    using engine::ComponentTypes;
    // Some types below have no include of their own, such as GearTabToggle, UpgradeCard and
    // RoomPackLock; they come in through the headers of their neighbours. Dropping an include that
    // seems to serve one class can therefore break several of these lines.
    ComponentTypes::add<GearShopCanvas>("GearShopCanvas");
    ComponentTypes::add<GearShopTabs>("GearShopTabs");
    ComponentTypes::add<GearTabToggle>("GearTabToggle");
    ComponentTypes::add<GearShopSharedTitle>("GearShopSharedTitle");
    ComponentTypes::add<WeaponView>("WeaponView");
    ComponentTypes::add<WeaponCard>("WeaponCard");
    ComponentTypes::add<ParticleSweep>("ParticleSweep");
    ComponentTypes::add<UpgradeView>("UpgradeView");
    ComponentTypes::add<UpgradeCard>("UpgradeCard");
    ComponentTypes::add<PowerUpUpgradeBounce>("PowerUpUpgradeBounce");
    ComponentTypes::add<ShopTutorialView>("ShopTutorialView");
    ComponentTypes::add<ShopRowWindow>("ShopRowWindow");
    ComponentTypes::add<GearShopWeapon>("GearShopWeapon");
    ComponentTypes::add<GearShopAccessory>("GearShopAccessory");
    ComponentTypes::add<GearShopUpgrade>("GearShopUpgrade");
    ComponentTypes::add<SelectionEffect>("SelectionEffect");
    ComponentTypes::add<GearModule>("GearModule");
    ComponentTypes::add<RoomPackData>("RoomPackData");
    ComponentTypes::add<RoomPackView>("RoomPackView");
    ComponentTypes::add<RoomPackToggleButton>("RoomPackToggleButton");
    ComponentTypes::add<RoomPackLock>("RoomPackLock");
    ComponentTypes::add<T3DToggleRoomPackButton>("T3DToggleRoomPackButton");
    // Not a registration: this runs once the types above are in the table. If the function is
    // split up, this call has to go along, since nothing else here connects the chain.
    RoomPackData::connectRoomChain();
}
