/*
 * Fills the engine's registries with the core's classes, so that scenes and templates can create
 * them by name. Components go into ComponentTypes under a string, while the one resource class
 * goes to Resources with the file ending that selects its loader. Both functions only register and
 * create nothing. Game::registerEverything calls them one after the other, following the engine's
 * own registrations and ahead of the first scene load.
 */
#include "core/CoreComponents.h"

#include "core/audio/AudioModule.h"
#include "core/controller/Kelvane.h"
#include "core/debug/DebugStubs.h"
#include "core/debug/LogData.h"
#include "core/debug/LogOnPressed.h"
#include "core/debug/Raycast2D.h"
#include "core/debug/TestComponents.h"
#include "core/debug/TestScript.h"
#include "core/debug/VarnoDebugUITexture.h"
#include "core/device/AppSuspension.h"
#include "core/device/TheDevice.h"
#include "core/device/VarnoBuildInfo.h"
#include "core/lifetime/DestroyOnBecameHidden.h"
#include "core/lifetime/DisableAfterParticleSystemComplete.h"
#include "core/lifetime/DisableOnCollision.h"
#include "core/lifetime/NotifiedEnds.h"
#include "core/lifetime/TimedEnds.h"
#include "core/loading/MasterLoader.h"
#include "core/loading/PrefabLoader.h"
#include "core/loading/PrefabTransform.h"
#include "core/loading/RandomizedPrefabLoader.h"
#include "core/random/RandomRotation.h"
#include "core/resources/DelayOneFrame.h"
#include "core/startup/SplashModule.h"
#include "core/startup/StartupObjects.h"
#include "core/timing/ConstantTime.h"
#include "core/timing/Timer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentTypes.h"

using engine::ComponentTypes;

// Each row pairs a class with the string that content uses for it. The two match throughout, but
// nothing ties them together: a renamed class keeps its old string until that is edited too, and
// changing the string cuts off content that still has the old one.
void registerCoreComponents() {
    // The controller and its own modules; the other modules are the application's.
    ComponentTypes::add<Kelvane>("Kelvane");
    // This module and AudioModule are registered here, yet they join the running list in
    // Kelvane::addModules like the others. Adding them to registerModuleComponents as well would
    // register them twice.
    ComponentTypes::add<SplashModule>("SplashModule");
    ComponentTypes::add<AudioModule>("AudioModule");

    // Start-up and the device.
    ComponentTypes::add<RunBeforeAnyPlugins>("RunBeforeAnyPlugins");
    // Besides being a component that content can name, this class holds the scene build order,
    // which the Game constructor sets through a static call before any scene is loaded.
    ComponentTypes::add<SceneLoader>("SceneLoader");
    ComponentTypes::add<ReloadMainScene>("ReloadMainScene");
    ComponentTypes::add<KeepBetweenScenes>("KeepBetweenScenes");
    ComponentTypes::add<TheDevice>("TheDevice");
    ComponentTypes::add<AppSuspension>("AppSuspension");

    // Time and chance.
    ComponentTypes::add<Timer>("Timer");
    ComponentTypes::add<ConstantTime>("ConstantTime");
    ComponentTypes::add<RandomRotation>("RandomRotation");
    ComponentTypes::add<DelayOneFrame>("DelayOneFrame");

    // Staged loading of rooms.
    ComponentTypes::add<MasterLoader>("MasterLoader");
    ComponentTypes::add<PrefabLoader>("PrefabLoader");
    ComponentTypes::add<RandomizedPrefabLoader>("RandomizedPrefabLoader");
    ComponentTypes::add<RandomizedEditorItem>("RandomizedEditorItem");
    ComponentTypes::add<PrefabTransform>("PrefabTransform");

    // Lifetimes.
    ComponentTypes::add<DestroyOnDisable>("DestroyOnDisable");
    ComponentTypes::add<DestroyOnNewChallengeEvent>("DestroyOnNewChallengeEvent");
    ComponentTypes::add<DestroyOnKelvaneSplashEvent>("DestroyOnKelvaneSplashEvent");
    ComponentTypes::add<DestroyOnPrepareScene>("DestroyOnPrepareScene");
    ComponentTypes::add<EventWhenDestroyed>("EventWhenDestroyed");
    // The spelling is part of the name that content looks up, so class, string and content files
    // have to change together or not at all.
    ComponentTypes::add<ClippyParentDestoyer>("ClippyParentDestoyer");
    ComponentTypes::add<DestroyParticleSystemAfterTime>("DestroyParticleSystemAfterTime");
    ComponentTypes::add<DieAfter>("DieAfter");
    ComponentTypes::add<DieWithDelayComponent>("DieWithDelayComponent");
    ComponentTypes::add<DisableWithDelayComponent>("DisableWithDelayComponent");
    ComponentTypes::add<DestroyThisTimed>("DestroyThisTimed");
    ComponentTypes::add<DestroyOnBecameHidden>("DestroyOnBecameHidden");
    ComponentTypes::add<DisableOnCollision>("DisableOnCollision");
    ComponentTypes::add<DisableAfterParticleSystemComplete>("DisableAfterParticleSystemComplete");

    // Development aids.
    ComponentTypes::add<LogData>("LogData");
    // The development aids are registered unconditionally, with no build switch around them, so a
    // scene or template that still carries one can be read in every build.
    ComponentTypes::add<LogOnPressed>("LogOnPressed");
    ComponentTypes::add<TestScript>("TestScript");
    ComponentTypes::add<VarnoLogDisplay>("VarnoLogDisplay");
    ComponentTypes::add<UILogToggle>("UILogToggle");
    ComponentTypes::add<logOnDestroy>("logOnDestroy");
    ComponentTypes::add<SimulateDevice>("SimulateDevice");
    ComponentTypes::add<MinaMuistanLukot_script>("MinaMuistanLukot_script");
    ComponentTypes::add<GizmoCube>("GizmoCube");
    ComponentTypes::add<Gizmosphere>("Gizmosphere");
    ComponentTypes::add<DrawForward>("DrawForward");
    ComponentTypes::add<Raycast2D>("Raycast2D");
    ComponentTypes::add<Test>("Test");
    ComponentTypes::add<TestRigidBodies>("TestRigidBodies");
    ComponentTypes::add<VarnoDebugUITexture>("VarnoDebugUITexture");
}

// Kept apart from the components because these classes are read from files through Resources and
// are not attached to objects.
void registerCoreResources() {
    // The ending comes from the class itself, so the loader and VarnoBuildInfo cannot disagree
    // about it. The braces make a list, here with a single ending.
    engine::Resources::addContentLoader<VarnoBuildInfo>({std::string(VarnoBuildInfo::FileEnding)});
}
