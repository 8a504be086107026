/// A named group of the audio manager's items ("Ingame", "Music") with its own volume; the
/// manager pauses, resumes and stops the sounds of a category together.
#pragma once

#include "engine/audio/AudioItem.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioManager;

class AudioCategory {
public:
    AudioCategory(AudioManager& manager, std::string name) : m_manager(manager), m_name(std::move(name)) {}
    AudioCategory(const AudioCategory&) = delete;
    AudioCategory& operator=(const AudioCategory&) = delete;

    const std::string& name() const { return m_name; }

    /// 0..1; applies at once to the category's sounds, playing ones included.
    float volume() const { return m_volume; }
    void setVolume(float volume);

    /// Adds a new item under `id` holding `clip` (which may be null: clips can come later). The
    /// item stays at this address as long as the manager lives.
    AudioItem& addClip(std::string_view id, std::shared_ptr<AudioClip> clip);
    const std::vector<std::unique_ptr<AudioItem>>& items() const { return m_items; }

private:
    AudioManager& m_manager;
    std::string m_name;
    float m_volume = 1;
    std::vector<std::unique_ptr<AudioItem>> m_items;
};

} // namespace engine
