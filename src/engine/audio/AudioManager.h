/// The game's sound: items by id in categories, one music track, and the voices that play them.
///
/// Playing state follows game time. Every voice keeps its own clock, moved on each frame by the
/// unscaled frame time while it is not paused (faster or slower by its pitch), so `isPlaying`,
/// the counts and the ends of sounds are the same with or without a sound device; the device
/// only mirrors the voices. A voice is live from its play call (through its delay) until its
/// clip ends or it is stopped; a paused voice stays live and waits.
///
/// The manager is a component of the audio manager template, whose settings name the starting
/// categories and items; the `AudioSystem` of the world moves it on each frame.
#pragma once

#include "engine/audio/AudioCategory.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
class AudioDevice;

class AudioManager : public Component {
public:
    /// Raised by every play request (music too) with the id, and whether no clip answered it.
    static inline Signal<std::string_view, bool> played;

    /// The manager that woke last and still lives, or nullptr.
    static AudioManager* instance();

    void describe(Fields& fields) override;
    void awake() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    // ---- categories and items -------------------------------------------------------------------
    /// The category of that name, made empty when there is none yet.
    AudioCategory& createCategory(std::string_view name);
    AudioCategory* category(std::string_view name) const;
    /// The first item added under `id`, or nullptr.
    AudioItem* item(std::string_view id) const;
    /// Whether some item of `id` has a clip to play.
    bool isValid(std::string_view id) const;

    // ---- sounds ---------------------------------------------------------------------------------
    /// Plays `id` now at full volume; false when it has no clip or no voice is to be had.
    bool play(std::string_view id) { return play(id, 1, 0, 0); }
    /// Plays `id` at `volume` (0..1) after `delaySeconds`, from `startSeconds` into the clip.
    bool play(std::string_view id, float volume, float delaySeconds, float startSeconds = 0);
    /// Ends every voice of `id`, music included.
    void stop(std::string_view id);
    /// Whether a voice of `id` is live: waiting on its delay, sounding, or paused.
    bool isPlaying(std::string_view id) const;
    /// Live voices of `id` that are not paused.
    int playingCount(std::string_view id) const;

    // ---- music ----------------------------------------------------------------------------------
    /// Ends the current track and loops `id` as the music; false when `id` has no clip.
    bool playMusic(std::string_view id);
    void stopMusic();
    void pauseMusic();
    void unpauseMusic();
    /// The id of the current track (paused or not), if there is one.
    std::optional<std::string_view> musicId() const;

    // ---- categories at once -------------------------------------------------------------------
    /// Pauses the live voices of the category; later plays in it sound as usual.
    void pauseCategory(std::string_view name);
    void unpauseCategory(std::string_view name);
    void stopCategory(std::string_view name);
    /// Ends the voices of the category that are paused, so that no unpause brings them back.
    void destroyPausedObjects(std::string_view name);
    void setCategoryVolume(std::string_view name, float volume);
    /// Unpauses every voice, music included.
    void unpauseAll();

    // ---- the whole --------------------------------------------------------------------------------
    /// 0..1 over everything; 0 mutes. Voices go on playing, unheard.
    float globalVolume() const { return m_globalVolume; }
    void setGlobalVolume(float volume);
    /// At most this many voices live at once; a play beyond it ends the oldest voice that is not
    /// the music.
    int voiceLimit() const { return m_voiceLimit; }
    void setVoiceLimit(int voices);
    /// Live voices, paused and waiting ones included.
    int voiceCount() const { return static_cast<int>(m_voices.size()); }

private:
    friend class AudioCategory;
    friend class AudioSystem;

    /// A category of the template's settings.
    struct CategorySetting {
        std::string name;
        float volume = 1;
        void describe(Fields& fields);
    };
    /// An item of the template's settings.
    struct ItemSetting {
        std::string id;
        std::string category;
        std::vector<std::shared_ptr<AudioClip>> clips;
        float volume = 1;
        float pitch = 0; // semitones
        bool loop = false;
        void describe(Fields& fields);
    };

    struct Voice {
        uint64_t serial = 0; // start order: lower is older
        AudioItem* item = nullptr;
        std::shared_ptr<AudioClip> clip;
        double delay = 0;    // seconds of frame time before it sounds
        double position = 0; // seconds into the clip
        double length = 0;   // seconds of the clip
        float rate = 1;      // clip seconds per second of frame time, from the pitch
        float volume = 1;    // of the play, the item and the clip together
        bool loop = false;
        bool music = false;
        bool paused = false;
        // The mirror on the device: its source, and what it was last told.
        int source = -1;
        bool sourcePaused = false;
        float sourceGain = -1;
    };

    void indexItem(AudioItem& item);
    bool startVoice(AudioItem& item, const AudioItem::Clip& clip, float volume, float delay, float start,
                    bool music);
    bool pick(std::string_view id, AudioItem*& item, const AudioItem::Clip*& clip);
    void endVoices(const std::function<bool(const Voice&)>& which);
    void forVoicesOf(std::string_view category, const std::function<void(Voice&)>& change);

    // Called by the audio system each frame, in this order: mirror the voices onto the device
    // (when there is one), which then renders; then move the clocks on and drop ended voices.
    void mirror(AudioDevice& device);
    void advance(double seconds);
    void releaseSources(AudioDevice& device);

    // Settings from the template.
    int m_voiceLimit = 32;
    float m_globalVolume = 1;
    std::vector<CategorySetting> m_categorySettings;
    std::vector<ItemSetting> m_itemSettings;

    std::vector<std::unique_ptr<AudioCategory>> m_categories;
    std::map<std::string, std::vector<AudioItem*>, std::less<>> m_itemsById;
    std::vector<Voice> m_voices; // in start order
    std::vector<int> m_releasedSources;
    std::set<std::string, std::less<>> m_reportedMissing;
    uint64_t m_nextSerial = 1;
};

} // namespace engine
