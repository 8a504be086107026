/// One playable sound of the audio manager: the clips it draws from, its volume, pitch and loop.
///
/// Each play draws one of the clips at random. Several items may share an id (numbered takes
/// such as Hit-1 and Hit-2 added one by one); a play of the id then draws among all their clips.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class AudioCategory;

class AudioItem {
public:
    /// A clip of the item with its own settings.
    struct Clip {
        std::shared_ptr<AudioClip> clip;
        float pitchSemitones = 0; // added to the item's pitch; +12 plays an octave up in half the time
        float volume = 1;         // 0..1, times the item's volume
    };

    AudioItem(AudioCategory& category, std::string id) : m_category(category), m_id(std::move(id)) {}
    AudioItem(const AudioItem&) = delete;
    AudioItem& operator=(const AudioItem&) = delete;

    const std::string& id() const { return m_id; }
    AudioCategory& category() const { return m_category; }

    void addClip(std::shared_ptr<AudioClip> clip);
    std::vector<Clip>& clips() { return m_clips; }
    const std::vector<Clip>& clips() const { return m_clips; }
    /// The first clip, or nullptr when the item has none.
    Clip* firstClip() { return m_clips.empty() ? nullptr : &m_clips.front(); }

    /// 0..1; a change applies to plays that start afterwards.
    float volume() const { return m_volume; }
    void setVolume(float volume);
    /// Semitones, for every clip; a change applies to plays that start afterwards.
    float pitch() const { return m_pitch; }
    void setPitch(float semitones) { m_pitch = semitones; }
    /// A looping item plays until it is stopped.
    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }

private:
    AudioCategory& m_category;
    std::string m_id;
    std::vector<Clip> m_clips;
    float m_volume = 1;
    float m_pitch = 0;
    bool m_loop = false;
};

} // namespace engine
