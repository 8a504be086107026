/*
 * Builds and runs the whole game around one world. The constructor registers every class, points
 * the engine at its folders, adds the systems and loads the first scene, in that order because
 * each step leans on those before it. After that the caller drives it: each frame steps the world
 * and then turns a pending saving notice into an alert. The destructor undoes the set-up, with the
 * stores flushed at the very end.
 */
#include "app/Game.h"

#include "app/ModuleList.h"
#include "core/CoreComponents.h"
#include "core/startup/StartupObjects.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Animations.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/particles/Particles.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Alert.h"
#include "engine/platform/Stores.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourceTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/WidgetRegistration.h"
#include "engine/widgets/Widgets.h"
#include "progression/ProgressionComponents.h"
#include "round/RoundComponents.h"
#include "services/ServicesComponents.h"
#include "toolkit/Toolkit3DComponents.h"
#include "toolkit/facade2d/Toolkit2DRegistration.h"
#include "ui/UiComponents.h"
#include "world/WorldComponents.h"

namespace {

/// What the player reads when saving does not work, or a second copy of the game will not save.
std::optional<engine::AlertRequest> savingAlert(engine::Stores::Notice notice) {
    using Notice = engine::Stores::Notice;
    // Shared title of the three alerts about a failed write; the second-copy alert has a title of
    // its own.
    constexpr const char* CannotSave = "Cannot save";
    switch (notice) {
    case Notice::None:
        return std::nullopt;
    case Notice::OtherCopy:
        return engine::AlertRequest{"Already playing",
                                    "Kraakel is already open on this save. Nothing you do here will "
                                    "be saved.",
                                    "Okay", ""};
    case Notice::DiskFull:
        return engine::AlertRequest{CannotSave,
                                    "The disk is full. Your progress is kept and saved as soon as "
                                    "there is room.",
                                    "Okay", ""};
    case Notice::NotWritable:
        return engine::AlertRequest{CannotSave,
                                    "The save folder is read-only. Your progress is kept and saved "
                                    "as soon as it can be.",
                                    "Okay", ""};
    case Notice::Failing:
        return engine::AlertRequest{CannotSave,
                                    "Your progress could not be saved. It is kept, and saving is "
                                    "tried again.",
                                    "Okay", ""};
    }
    // Reached only by a value that has no case above, which is treated like no notice at all.
    return std::nullopt;
}

} // namespace

// Static, so a caller can fill the registries without building a Game. The constructor runs it
// before anything else, since the first scene can only be read once the classes it names are
// known.
void Game::registerEverything() {
    engine::registerResourceTypes();
    engine::registerRenderComponents();
    engine::registerRenderResources();
    engine::registerParticleComponents();
    engine::registerAudioResources();
    engine::registerAudioComponents();
    engine::registerAnimationComponents();
    engine::registerAnimationResources();
    engine::registerPhysicsComponents();
    registerCoreComponents();
    registerCoreResources();
    registerToolkit2DComponents();
    registerToolkit2DResources();
    registerToolkit3DComponents();
    registerWorldComponents();
    registerRoundGameComponents();
    registerPlayerComponents();
    registerPickupComponents();
    registerRoundTextComponents();
    registerMenuComponents();
    registerResultComponents();
    registerEconomyComponents();
    registerTutorialComponents();
    registerMissionComponents();
    registerShopComponents();
    registerBoostComponents();
    registerServicesComponents();
    registerModuleComponents();
    engine::registerWidgetComponents();
    engine::registerWidgetResources();
}

Game::Game(const GameOptions& options) {
    registerEverything();
    // The first name must be the scene loaded at the end of this constructor, so both places use
    // the same constant.
    SceneLoader::setBuildOrder({FirstScene, "MainScene", "SceneReloader"});
    engine::Resources::setRoot(options.resources);
    engine::Stores::open(options.saveFolder);
    m_world = std::make_unique<engine::World>();
    // Systems run in the order added: physics, clips, tweens, particles, canvases, sound, then
    // drawing (particles and canvases before the renderer, so it draws this frame's).
    m_world->addSystem<engine::PhysicsWorld>();
    m_world->addSystem<engine::Animations>();
    m_world->addSystem<engine::Tweens>();
    m_world->addSystem<engine::Particles>();
    m_world->addSystem<engine::Widgets>();
    // A recording wins over the sound card: with `recordMix` set and `soundCard` true the mode is
    // Mixer, not Device. Silent is left for when neither is asked for.
    const engine::AudioOutputMode output = !options.recordMix.empty() ? engine::AudioOutputMode::Mixer
                                           : options.soundCard        ? engine::AudioOutputMode::Device
                                                                      : engine::AudioOutputMode::Silent;
    auto& audio = m_world->addSystem<engine::AudioSystem>(output);
    // A recording that cannot start is logged and the game carries on; the output mode stays
    // Mixer.
    if (!options.recordMix.empty() && !audio.startRecording(options.recordMix)) {
        engine::log::error("cannot record the mix into {}", options.recordMix.string());
    }
    m_renderer = &m_world->addSystem<engine::Renderer>();
    // Without a GPU this is skipped and `m_gpuReady` keeps its initial true, so a caller that
    // stops on false still runs. With one, main ends the program when this gives false.
    if (options.gpu) m_gpuReady = m_renderer->warmUp();
    // Loaded only now, when all systems are in the world. A failure is logged, not thrown, so the
    // Game object still exists afterwards.
    if (!engine::Scenes::loadNow(FirstScene, engine::SceneMode::Single)) {
        engine::log::error("the first scene '{}' could not be loaded", FirstScene);
    }
}

Game::~Game() {
    // Notices and scene teardown happen as the world goes; templates must go before it.
    m_world->applicationQuitting();
    engine::Resources::clear();
    m_world.reset();
    // Comes last so that whatever is saved during the quitting notices and the teardown is still
    // written out.
    engine::Stores::flushAll();
}

void Game::frame(float seconds, bool draw) {
    m_world->step(seconds, draw);
    // Asked after the step, so a notice raised during this frame is shown without waiting for the
    // next one. Notice::None becomes an empty optional and shows nothing.
    if (auto alert = savingAlert(engine::Stores::takeNotice())) engine::Alert::show(std::move(*alert), {});
}

void Game::setPaused(bool paused) {
    // The main loop calls this every frame with the current state, so only changes may pass. For
    // false, true, true, false the world hears twice: once on leaving and once on coming back.
    if (paused == m_paused) return;
    m_paused = paused;
    // Sound holds while the application is away, and the game hears of it.
    if (auto* audio = m_world->system<engine::AudioSystem>()) audio->suspend(paused);
    m_world->applicationPaused(paused);
}
