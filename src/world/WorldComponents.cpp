/*
 * Ties the world's component types to the names that content uses for them. All of it is one flat
 * run of calls, grouped by theme, and each call pairs a C++ type with a string. No call takes a
 * result from another, and no instance or setting is passed along. Every string repeats its class
 * name letter for letter, so a search for a name found in content leads straight to the class. The
 * includes above bring in the types that the calls name.
 */
#include "world/WorldComponents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "world/breaking/BreakLooks.h"
#include "world/breaking/PropBreakEffect.h"
#include "world/breaking/PropBreakPool.h"
#include "world/breaking/ReturnToPool.h"
#include "world/breaking/ReturnToPoolTimed.h"
#include "world/damage/DamagePointKinds.h"
#include "world/effects/ActivateOnFrenzy.h"
#include "world/effects/AfterBlast.h"
#include "world/effects/CameraShake.h"
#include "world/effects/Colorify.h"
#include "world/effects/EffectLibrary.h"
#include "world/effects/FreezePlaneEnable.h"
#include "world/effects/OnAttackStart.h"
#include "world/effects/OneShotExplosion.h"
#include "world/effects/ParticleSystemAutoDestruct.h"
#include "world/effects/PlayAnimationAndDie.h"
#include "world/effects/SparkleEffects.h"
#include "world/effects/ToggleTrailRenderer.h"
#include "world/effects/VisualEffects.h"
#include "world/health/Deaths.h"
#include "world/health/PropHealth.h"
#include "world/health/PropHealthColorDamage.h"
#include "world/impacts/DamagingImpact.h"
#include "world/impacts/LightningMaterialeffect.h"
#include "world/impacts/LightningParticles.h"
#include "world/impacts/PullObjects.h"
#include "world/particles/DamageParticles.h"
#include "world/particles/ParticlePools.h"
#include "world/particles/StaticParticleEffect.h"
#include "world/placeholders/TierPrefabReplacers.h"
#include "world/props/BaseProp.h"
#include "world/props/PropLayeringObject.h"
#include "world/props/PropTuning.h"
#include "world/props/PropType.h"
#include "world/props/PropValue.h"
#include "world/rooms/NextRoomDoor.h"
#include "world/rooms/Room.h"
#include "world/rooms/RoomMarkers.h"
#include "world/rooms/WallColour.h"
#include "world/vending/VendingMachineCoinSpawnr.h"
#include "world/vending/VendingMachineDeath.h"

// A new component needs its header included above and one line here, in the group where it fits.
// The type and the string are two separate things to the compiler: renaming a class changes the
// type argument but leaves the literal as it was. Keep the old string when existing content still
// refers to it, and change it only together with that content.
void registerWorldComponents() {
    using engine::ComponentTypes;
    // Health and deaths
    ComponentTypes::add<PropHealth>("PropHealth");
    ComponentTypes::add<PropHealthColorDamage>("PropHealthColorDamage");
    ComponentTypes::add<DispatchEpicOnDie>("DispatchEpicOnDie");
    ComponentTypes::add<FeatherDeath>("FeatherDeath");
    ComponentTypes::add<NukeDeath>("NukeDeath");
    ComponentTypes::add<ExplosiveDeath>("ExplosiveDeath");
    ComponentTypes::add<SmokyDeath>("SmokyDeath");
    // The deaths listed here are not all there are: PropBreakEffect also derives from
    // AbstractDeath but is registered further down, beside the debris pool it draws from.
    ComponentTypes::add<ParticleDeath>("ParticleDeath");
    // Props
    ComponentTypes::add<BaseProp>("BaseProp");
    // The name to use in content is the full PropTypeComponent; a plain "PropType" is not
    // registered in this function.
    ComponentTypes::add<PropTypeComponent>("PropTypeComponent");
    ComponentTypes::add<PropValue>("PropValue");
    // The debris pool also uses this class, but only for its PropLayer enum, whose PropCoin value
    // it puts on lent coins. That use goes through the type, so it doesn't depend on the string.
    ComponentTypes::add<PropLayeringObject>("PropLayeringObject");
    ComponentTypes::add<PropCenterOfMass>("PropCenterOfMass");
    ComponentTypes::add<PropRandomCenterOfMass>("PropRandomCenterOfMass");
    ComponentTypes::add<UseCustomSolverIterations>("UseCustomSolverIterations");
    ComponentTypes::add<PropSpawner>("PropSpawner");
    ComponentTypes::add<CubicleScript>("CubicleScript");
    ComponentTypes::add<FireExtinguisherSpawnPoint>("FireExtinguisherSpawnPoint");
    // Damage points
    ComponentTypes::add<SphericalDamagePoint>("SphericalDamagePoint");
    ComponentTypes::add<HalfSphereDamagePoint>("HalfSphereDamagePoint");
    ComponentTypes::add<DirectionalSphereDamagePoint>("DirectionalSphereDamagePoint");
    ComponentTypes::add<ExplosionDamagePoint>("ExplosionDamagePoint");
    ComponentTypes::add<VerticalLineDamagePoint>("VerticalLineDamagePoint");
    ComponentTypes::add<HorizontalLineDamagePoint>("HorizontalLineDamagePoint");
    // Breaking and the debris pool
    ComponentTypes::add<PropBreakEffect>("PropBreakEffect");
    // Lending depends on an instance of this component having woken: its awake builds the pieces
    // and publishes the shared instance. Until then every borrow call gives nullptr, and
    // PropBreakEffect throws no pieces.
    ComponentTypes::add<PropBreakPool>("PropBreakPool");
    // The pool attaches this by type to pieces whose template root carries DestroyThisTimed. Its
    // delay is the described field "time", 15 seconds unless set otherwise.
    ComponentTypes::add<ReturnToPoolTimed>("ReturnToPoolTimed");
    // This and ReturnToPoolOnPrepareScene are attached as a pair to the pieces that have no timed
    // end. Whichever acts first parks the piece; a later call finds it inactive and does nothing.
    ComponentTypes::add<ReturnToPoolOnBecameHidden>("ReturnToPoolOnBecameHidden");
    ComponentTypes::add<ReturnToPoolOnPrepareScene>("ReturnToPoolOnPrepareScene");
    // Besides recolouring, this component marks a piece as generic: on return the pool queues
    // whatever carries it with the generic pieces, before looking at its name. The pool never adds
    // it, so it has to come with the template's root.
    ComponentTypes::add<BreakGeneric>("BreakGeneric");
    // Unlike BreakGeneric, which is told its look at every loan, this one reads its look from
    // described fields and applies it once on waking.
    ComponentTypes::add<BreakFrame>("BreakFrame");
    // Rooms
    ComponentTypes::add<Room>("Room");
    ComponentTypes::add<NextRoomDoor>("NextRoomDoor");
    ComponentTypes::add<OnRoomActivate>("OnRoomActivate");
    ComponentTypes::add<WreckObjectActivator>("WreckObjectActivator");
    ComponentTypes::add<PlayerSpawnPoint>("PlayerSpawnPoint");
    ComponentTypes::add<PowerupSpawnPoint>("PowerupSpawnPoint");
    ComponentTypes::add<CoinSpawnPoint>("CoinSpawnPoint");
    ComponentTypes::add<WallColour>("WallColour");

    // Vending machine
    ComponentTypes::add<VendingMachineCoinSpawnr>("VendingMachineCoinSpawnr");
    ComponentTypes::add<VendingMachineDeath>("VendingMachineDeath");
    // placeholders by tier
    ComponentTypes::add<WindowLoader>("WindowLoader");
    ComponentTypes::add<KeyboardLoader>("KeyboardLoader");
    ComponentTypes::add<MouseLoader>("MouseLoader");
    ComponentTypes::add<MousePadLoader>("MousePadLoader");
    ComponentTypes::add<MonitorLoader>("MonitorLoader");
    // area impacts
    ComponentTypes::add<LightningImpact>("LightningImpact");
    // The trailing 1 belongs to both the class and the string.
    ComponentTypes::add<NukeImpact1>("NukeImpact1");
    ComponentTypes::add<PullObjects>("PullObjects");
    ComponentTypes::add<LightningParticles>("LightningParticles");
    // The lower-case "e" in "effect" is the same in class and string. Names are matched as written
    // here, so a capital put in only one of the two would break the pairing.
    ComponentTypes::add<LightningMaterialeffect>("LightningMaterialeffect");
    // power-up scene effects
    ComponentTypes::add<FreezePlaneEnable>("FreezePlaneEnable");
    ComponentTypes::add<ActivateOnFrenzy>("ActivateOnFrenzy");
    // particle pools
    ComponentTypes::add<DamageParticlePool>("DamageParticlePool");
    ComponentTypes::add<DamageParticles>("DamageParticles");
    ComponentTypes::add<DeathParticlePool>("DeathParticlePool");
    ComponentTypes::add<DeathParticles>("DeathParticles");
    ComponentTypes::add<StaticParticleEffect>("StaticParticleEffect");
    // "Emiter" has a single t here and in the other emitter names of this group; search for that
    // spelling to find them all.
    ComponentTypes::add<Smoke2Emiter>("Smoke2Emiter");
    ComponentTypes::add<ExplosionDarkSmokes>("ExplosionDarkSmokes");
    ComponentTypes::add<ShockWave>("ShockWave");
    ComponentTypes::add<BlackMeshParticlesSingleton>("BlackMeshParticlesSingleton");
    ComponentTypes::add<ChairMeshparticlesSingleton>("ChairMeshparticlesSingleton");
    ComponentTypes::add<DarkSmokesLarge>("DarkSmokesLarge");
    ComponentTypes::add<DarkSmokesNuke>("DarkSmokesNuke");
    ComponentTypes::add<DarkWoodParticlesSingleton>("DarkWoodParticlesSingleton");
    ComponentTypes::add<ElectricHitEmiter>("ElectricHitEmiter");
    ComponentTypes::add<ElectricityEmiter>("ElectricityEmiter");
    ComponentTypes::add<LeafEmiter>("LeafEmiter");
    ComponentTypes::add<PaperEmiterSingleton>("PaperEmiterSingleton");
    ComponentTypes::add<PlainWhiteMeshParticles>("PlainWhiteMeshParticles");
    ComponentTypes::add<RedMeshParticlesSingleton>("RedMeshParticlesSingleton");
    // Spelled with "Sch", unlike ShockWave, ShockWaveMini and ShockWaveNuke, so a search for
    // "ShockWave" passes over it.
    ComponentTypes::add<SchockWaveLarge>("SchockWaveLarge");
    ComponentTypes::add<ServerMeshParticles>("ServerMeshParticles");
    ComponentTypes::add<ShockWaveMini>("ShockWaveMini");
    ComponentTypes::add<ShockWaveNuke>("ShockWaveNuke");
    // effect library and one-shot effects
    ComponentTypes::add<EffectLibrary>("EffectLibrary");
    ComponentTypes::add<EffectLimiter>("EffectLimiter");
    ComponentTypes::add<VisualEffects>("VisualEffects");
    ComponentTypes::add<OneShotExplosion>("OneShotExplosion");
    ComponentTypes::add<ExploTransitionWakeUp>("ExploTransitionWakeUp");
    ComponentTypes::add<AfterBlast>("AfterBlast");
    // AfterBlast, AfterBlastCameraShake and CameraShake are three independent entries; none is a
    // short form of another.
    ComponentTypes::add<AfterBlastCameraShake>("AfterBlastCameraShake");
    ComponentTypes::add<CameraShake>("CameraShake");
    ComponentTypes::add<OnAttackStart>("OnAttackStart");
    // small effect behaviours
    ComponentTypes::add<CoinEffects>("CoinEffects");
    ComponentTypes::add<SparkleEffect>("SparkleEffect");
    ComponentTypes::add<Colorify>("Colorify");
    ComponentTypes::add<ToggleTrailRenderer>("ToggleTrailRenderer");
    ComponentTypes::add<ToggleParticleTrail>("ToggleParticleTrail");
    ComponentTypes::add<ParticleSystemAutoDestruct>("ParticleSystemAutoDestruct");
    ComponentTypes::add<PlayAnimationAndDie>("PlayAnimationAndDie");
}
