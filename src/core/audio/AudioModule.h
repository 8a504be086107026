/// All sound and music of the game, driven by the bus: it makes the audio manager, loads the
/// clips of five resource folders when the start-up chain asks, maps game events to sounds and
/// music through two fixed tables, plays the sounds other modules name in message events, and
/// keeps the stored mute setting.
///
/// Clip names give the ids: "Hit-1" and "Hit-2" are two takes of "Hit", "Theme-loop" is
/// "Theme" and loops, and everything in "Music" loops.
#pragma once

#include "core/modules/AbstractModule.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class AudioItem;
class AudioManager;
} // namespace engine

class AudioModule : public AbstractModule {
public:
    /// The resources folders loaded, each into the category of its name; on tiers above 1 the
    /// folder + "-optional" joins the same category.
    static constexpr std::array<std::string_view, 5> folderNamesToLoad{"Avatar", "Ingame", "Menu", "Music",
                                                                       "Music2"};
    static constexpr std::string_view ManagerTemplate = "AudioManager";
    static constexpr std::string_view MusicCategory = "Music";

    /// The id a clip name stands for, and whether its item loops in `category`.
    struct ClipId {
        std::string id;
        bool loops = false;
    };
    static ClipId idOfClip(std::string_view clipName, std::string_view category);

    void awake() override;
    void start() override;
    void handleEvent(const PEventObject& thisEvent) override;

    engine::AudioManager* manager() const;
    bool isInFrenzy() const { return m_isInFrenzy; }
    bool isTimeStopped() const { return m_isTimeStopped; }
    float currentFrenzyBuildup() const { return m_currentFrenzyBuildup; }

private:
    void loadClips();
    void playKnown(const std::string& id);
    void soundTable(const PEventObject& e);
    void addScore(const PEventObject& e);
    void musicTable(const PEventObject& e);
    void playMenuMusicUnlessPlaying();
    engine::Routine playScoreSoundAtEndOfFrame();

    engine::Ref<engine::AudioManager> m_manager;
    engine::AudioItem* m_scoreSound = nullptr; // lives as long as the manager
    bool m_prepareFanfare = false;
    float m_currentFrenzyBuildup = 0;
    bool m_isInFrenzy = false;
    bool m_playScoreSoundOnEndOfFrame = false;
    bool m_isTimeStopped = false;
};
