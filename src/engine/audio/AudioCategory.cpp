/*
 * Keeps a category's volume within 0..1 and creates its items on the heap, so references to them
 * survive growth of the vector.
 */
#include "engine/audio/AudioCategory.h"

#include "engine/audio/AudioManager.h"

#include <algorithm>

namespace engine {

void AudioCategory::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}

AudioItem& AudioCategory::addClip(std::string_view id, std::shared_ptr<AudioClip> clip) {
    AudioItem& item = *m_items.emplace_back(std::make_unique<AudioItem>(*this, std::string(id)));
    item.addClip(std::move(clip));
    m_manager.indexItem(item);
    return item;
}

} // namespace engine
