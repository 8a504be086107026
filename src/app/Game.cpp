#include "app/Game.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/platform/Stores.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourceTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetRegistration.h"
#include "engine/widgets/Widgets.h"

void Game::registerEverything() {
    engine::registerResourceTypes();
    engine::registerRenderComponents();
    engine::registerRenderResources();
    engine::registerAudioResources();
    engine::registerAudioComponents();
    engine::registerWidgetComponents();
    engine::registerWidgetResources();
}

Game::Game(const GameOptions& options) {
    registerEverything();
    engine::Resources::setRoot(options.resources);
    engine::Stores::open(options.saveFolder);
    m_world = std::make_unique<engine::World>();
    const engine::AudioOutputMode output = !options.recordMix.empty() ? engine::AudioOutputMode::Mixer
                                           : options.soundCard        ? engine::AudioOutputMode::Device
                                                                      : engine::AudioOutputMode::Silent;
    auto& audio = m_world->addSystem<engine::AudioSystem>(output);
    if (!options.recordMix.empty() && !audio.startRecording(options.recordMix)) {
        engine::log::error("cannot record the mix into {}", options.recordMix.string());
    }
    m_world->addSystem<engine::Widgets>(); // the canvases' draw calls are ready before drawing
    m_renderer = &m_world->addSystem<engine::Renderer>();
    if (options.gpu) m_renderer->warmUp();
    if (!engine::Scenes::loadNow(FirstScene, engine::SceneMode::Single)) {
        engine::log::error("the first scene '{}' could not be loaded", FirstScene);
    }
}

Game::~Game() {
    // Notices and scene teardown happen as the world goes; templates must go before it.
    m_world->applicationQuitting();
    engine::Resources::clear();
    m_world.reset();
    engine::Stores::flushAll();
}

void Game::frame(float seconds, bool draw) { m_world->step(seconds, draw); }

void Game::setPaused(bool paused) {
    if (paused == m_paused) return;
    m_paused = paused;
    m_world->applicationPaused(paused);
}
