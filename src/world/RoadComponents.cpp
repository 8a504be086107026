/*
 * Adds the component classes of the road to the engine's type registry, each under a string equal
 * to its class name. One function does it in a single pass without conditions, grouped into
 * health, props, damage points, breaking and rooms. The registry takes the class as a template
 * argument, so each class has to be declared by one of the headers included here.
 */
#include "engine/scene/ComponentTypes.h"
#include "world/WorldComponents.h"
#include "world/breaking/BreakLooks.h"
#include "world/breaking/PropBreakEffect.h"
#include "world/breaking/PropBreakPool.h"
#include "world/breaking/ReturnToPool.h"
#include "world/breaking/ReturnToPoolTimed.h"
#include "world/damage/DamagePointKinds.h"
#include "world/health/Deaths.h"
#include "world/health/PropHealth.h"
#include "world/health/PropHealthColorDamage.h"
#include "world/props/BaseProp.h"
#include "world/props/PropLayeringObject.h"
#include "world/props/PropTuning.h"
#include "world/props/PropType.h"
#include "world/props/PropValue.h"
#include "world/rooms/NextRoomDoor.h"
#include "world/rooms/Room.h"
#include "world/rooms/RoomMarkers.h"

// Nothing registers itself through static objects: the types are added when this function is
// called, in the order written. A new road component needs its header above and a line here. The
// string is separate from the type, so renaming a class leaves the registered name as it was until
// the string is changed too.
void registerRoadComponents() {
    using engine::ComponentTypes;
    // Health and deaths
    ComponentTypes::add<PropHealth>("PropHealth");
    // Has its own entry beside PropHealth, so the two names stand for distinct types.
    // AbstractHealth, on which PropHealth builds, has none.
    ComponentTypes::add<PropHealthColorDamage>("PropHealthColorDamage");
    ComponentTypes::add<DispatchEpicOnDie>("DispatchEpicOnDie");
    ComponentTypes::add<FeatherDeath>("FeatherDeath");
    ComponentTypes::add<NukeDeath>("NukeDeath");
    ComponentTypes::add<ExplosiveDeath>("ExplosiveDeath");
    ComponentTypes::add<SmokyDeath>("SmokyDeath");
    ComponentTypes::add<ParticleDeath>("ParticleDeath");
    // Props
    ComponentTypes::add<BaseProp>("BaseProp");
    // PropType, without the suffix, is the type that PropNames::getName takes; it is not
    // registered.
    ComponentTypes::add<PropTypeComponent>("PropTypeComponent");
    ComponentTypes::add<PropValue>("PropValue");
    ComponentTypes::add<PropLayeringObject>("PropLayeringObject");
    ComponentTypes::add<PropCenterOfMass>("PropCenterOfMass");
    ComponentTypes::add<PropRandomCenterOfMass>("PropRandomCenterOfMass");
    ComponentTypes::add<UseCustomSolverIterations>("UseCustomSolverIterations");
    ComponentTypes::add<PropSpawner>("PropSpawner");
    ComponentTypes::add<CubicleScript>("CubicleScript");
    ComponentTypes::add<FireExtinguisherSpawnPoint>("FireExtinguisherSpawnPoint");
    // Damage points
    ComponentTypes::add<SphericalDamagePoint>("SphericalDamagePoint");
    // Each damage shape is a class of its own, not a setting on a common one, so another shape
    // means another entry.
    ComponentTypes::add<HalfSphereDamagePoint>("HalfSphereDamagePoint");
    ComponentTypes::add<DirectionalSphereDamagePoint>("DirectionalSphereDamagePoint");
    ComponentTypes::add<ExplosionDamagePoint>("ExplosionDamagePoint");
    ComponentTypes::add<VerticalLineDamagePoint>("VerticalLineDamagePoint");
    ComponentTypes::add<HorizontalLineDamagePoint>("HorizontalLineDamagePoint");
    // Breaking and the debris pool
    ComponentTypes::add<PropBreakEffect>("PropBreakEffect");
    ComponentTypes::add<PropBreakPool>("PropBreakPool");
    // Three variants of ReturnToPool are registered, but nothing under the bare name.
    ComponentTypes::add<ReturnToPoolTimed>("ReturnToPoolTimed");
    ComponentTypes::add<ReturnToPoolOnBecameHidden>("ReturnToPoolOnBecameHidden");
    ComponentTypes::add<ReturnToPoolOnPrepareScene>("ReturnToPoolOnPrepareScene");
    ComponentTypes::add<BreakGeneric>("BreakGeneric");
    ComponentTypes::add<BreakFrame>("BreakFrame");
    // Rooms
    ComponentTypes::add<Room>("Room");
    ComponentTypes::add<NextRoomDoor>("NextRoomDoor");
    ComponentTypes::add<OnRoomActivate>("OnRoomActivate");
    ComponentTypes::add<WreckObjectActivator>("WreckObjectActivator");
    // Player, powerup and coin points are separate types, so they can be told apart by component
    // type alone.
    ComponentTypes::add<PlayerSpawnPoint>("PlayerSpawnPoint");
    ComponentTypes::add<PowerupSpawnPoint>("PowerupSpawnPoint");
    ComponentTypes::add<CoinSpawnPoint>("CoinSpawnPoint");
}
