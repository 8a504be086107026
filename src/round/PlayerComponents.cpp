/*
 * Enters the player, weapon, control and camera classes in the engine's ComponentTypes registry,
 * each under a string equal to its class name, when registerPlayerComponents is called.
 */
#include "engine/scene/ComponentTypes.h"
#include "round/RoundComponents.h"
#include "round/camera/GameCamera.h"
#include "round/controls/ControllerConstants.h"
#include "round/controls/DummyHitButtonVisual.h"
#include "round/controls/HitCollider.h"
#include "round/controls/SimpleJoystick.h"
#include "round/player/PlayerAnimations.h"
#include "round/player/PlayerCharacter.h"
#include "round/player/PlayerHealth.h"
#include "round/player/PlayerMovement.h"
#include "round/player/PlayerParts.h"
#include "round/player/PlayerSpeed.h"
#include "round/player/PlayerSprint.h"
#include "round/weapons/PlayerWeaponSelector.h"
#include "round/weapons/Weapon.h"
#include "world/rooms/RoomMarkers.h"

void registerPlayerComponents() {
    using engine::ComponentTypes;
    // The string is a key used by content, independent of the C++ name: renaming the class leaves
    // it unchanged unless it is edited by hand.
    ComponentTypes::add<PlayerCharacter>("PlayerCharacter");
    ComponentTypes::add<PlayerMovement>("PlayerMovement");
    ComponentTypes::add<PlayerSpeed>("PlayerSpeed");
    ComponentTypes::add<PlayerSprint>("PlayerSprint");
    ComponentTypes::add<PlayerAnimations>("PlayerAnimations");
    ComponentTypes::add<PlayerHealth>("PlayerHealth");
    // This class and PlayerCollisions have no header of their own name above, so check the headers
    // that group several classes before removing an include that looks unneeded.
    ComponentTypes::add<PlayerCharacterAccessory>("PlayerCharacterAccessory");
    ComponentTypes::add<PlayerCollisions>("PlayerCollisions");
    ComponentTypes::add<PlayerWeaponSelector>("PlayerWeaponSelector");
    ComponentTypes::add<Weapon>("Weapon");
    ComponentTypes::add<SimpleJoystick>("SimpleJoystick");
    ComponentTypes::add<ControllerConstants>("ControllerConstants");
    ComponentTypes::add<DummyHitButtonVisual>("DummyHitButtonVisual");
    ComponentTypes::add<HitCollider>("HitCollider");
    ComponentTypes::add<GameCamera>("GameCamera");
}
