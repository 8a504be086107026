/*
 * Ignores a null clip, so it adds no take, and keeps the item's volume within 0..1.
 */
#include "engine/audio/AudioItem.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

void AudioItem::addClip(std::shared_ptr<AudioClip> clip) {
    if (clip) m_clips.push_back(Clip{std::move(clip)});
}

void AudioItem::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}

} // namespace engine
