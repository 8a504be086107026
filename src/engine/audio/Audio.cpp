/*
 * Enters the sound types in the engine's registries; the one loader for all three endings passes
 * on what `AudioClip::read` returns, null on failure included.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void registerAudioComponents() {
    ComponentTypes::add<AudioManager>("AudioManager");
}

void registerAudioResources() {
    Resources::addLoader<AudioClip>({".wav", ".ogg", ".flac"}, [](const LoadRequest& request) {
        return std::static_pointer_cast<Resource>(AudioClip::read(request.file));
    });
}

} // namespace engine
