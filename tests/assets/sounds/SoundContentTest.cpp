// The game's baked sounds as the audio module loads them: every id that code and content ask
// for has a clip in the category whose pausing, stopping and volume the game relies on, loops
// where it must, and every clip is audible without clipping and closes its loop without a jump.
#include "core/audio/AudioModule.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

struct Loaded {
    std::string category;
    bool loops = false;
    std::shared_ptr<engine::AudioClip> clip;
    std::string clipName;
};

/// Every clip of the five folders under its id, as the audio module adds them.
std::multimap<std::string, Loaded> loadGameSounds() {
    engine::Resources::setRoot(KRAAKEL_RESOURCES_DIR);
    engine::registerAudioResources();
    std::multimap<std::string, Loaded> all;
    for (std::string_view folder : AudioModule::folderNamesToLoad)
        for (const auto& clip : engine::Resources::loadAll<engine::AudioClip>(folder)) {
            const auto id = AudioModule::idOfClip(clip->name(), folder);
            all.emplace(id.id, Loaded{std::string(folder), id.loops, clip, clip->name()});
        }
    return all;
}

const std::multimap<std::string, Loaded>& gameSounds() {
    static const auto all = loadGameSounds();
    return all;
}

struct Wanted {
    const char* id;
    const char* category;
    bool loops;
};

// The ids that the event tables, the components' defaults, the weapons ("AttackHit_" + name and
// name + "Swing"), the results and shop screens and the menu avatar's clips name. The category
// matters: the count ticker stops with the avatar's voice, the frenzy tune pauses with the frozen
// clock, the round's sounds pause with the game.
constexpr Wanted WantedSounds[] = {
    // the clock and the round
    {"Countdown", "Ingame", false},
    {"CountdownTutorial", "Ingame", false},
    {"CountdownGameOver0", "Ingame", false},
    {"CountdownGameOver1", "Ingame", false},
    {"CountdownGameOver2", "Ingame", false},
    {"CountdownGameOver3", "Ingame", false},
    {"CountdownGameOver4", "Ingame", false},
    {"CountdownGameOver5", "Ingame", false},
    {"Success", "Ingame", false},
    {"FrenzyOver", "Ingame", false},
    {"WhirlWind", "Ingame", false},
    {"MegaCombo", "Ingame", false},
    {"EpicCombo", "Ingame", false},
    {"powerup-pickup", "Ingame", false},
    {"PowerupCoffee", "Ingame", false},
    {"PowerupGrowup", "Ingame", false},
    {"PowerupFreeze", "Ingame", false},
    {"CoinsReceived", "Ingame", false},
    {"CoinExplosion", "Ingame", false},
    {"CollectableTime", "Ingame", false},
    {"LetterCollected", "Ingame", false},
    {"LetterReward", "Ingame", false},
    {"WordComplete", "Ingame", false},
    {"MysteryBoxOpen", "Ingame", false},
    {"MysteryBoxScore", "Ingame", false},
    {"MysteryBoxBoostPickUp", "Ingame", false},
    // the school breaking
    {"Explosion", "Ingame", false},
    {"Zap", "Ingame", false},
    {"DoorBreak", "Ingame", false},
    {"Debris", "Ingame", false},
    // the weapons
    {"AttackHit_NerfBat", "Ingame", false},
    {"NerfBatSwing", "Ingame", false},
    {"AttackHit_Guitar", "Ingame", false},
    {"GuitarSwing", "Ingame", false},
    {"AttackHit_WoodenRuler", "Ingame", false},
    {"WoodenRulerSwing", "Ingame", false},
    {"AttackHit_Broom", "Ingame", false},
    {"BroomSwing", "Ingame", false},
    {"AttackHit_HockeyStick", "Ingame", false},
    {"HockeyStickSwing", "Ingame", false},
    {"AttackHit_FireAxe", "Ingame", false},
    {"FireAxeSwing", "Ingame", false},
    {"AttackHit_Bat", "Ingame", false},
    {"BatSwing", "Ingame", false},
    {"AttackHit_Katana", "Ingame", false},
    {"KatanaSwing", "Ingame", false},
    {"AttackHit_Pen", "Ingame", false},
    {"PenSwing", "Ingame", false},
    {"AttackHit_Lightning", "Ingame", false},
    {"LightningSwing", "Ingame", false},
    // menus, results and shop
    {"ButtonPress", "Menu", false},
    {"ButtonRelease", "Menu", false},
    {"ButtonToggle", "Menu", false},
    {"ButtonAppear", "Menu", false},
    {"ButtonLocked", "Menu", false},
    {"Attention", "Menu", false},
    {"CameraShutter", "Menu", false},
    {"CoinCountDing", "Menu", false},
    {"ScoreCountDing", "Menu", false},
    {"CoinRoll", "Menu", true},
    {"SlamInScreen", "Menu", false},
    {"BuyEffect", "Menu", false},
    {"ItemUnlock", "Menu", false},
    {"WeaponUnlock", "Menu", false},
    {"MissionComplete", "Ingame", false},
    {"MissionSetComplete", "Ingame", false},
    {"FanfareBasic", "Menu", false},
    {"FanfareRich", "Menu", false},
    {"FanfareHighScore", "Menu", false},
    // the menu avatar: the score ticker and his voice for the clips he plays once
    {"ScoreCount", "Avatar", true},
    {"menuEnterWelcome", "Avatar", false},
    {"menuTransitionIn", "Avatar", false},
    {"menuScoring", "Avatar", false},
    {"menuNoCoins", "Avatar", false},
    {"menuBoostSelected", "Avatar", false},
    {"menuTapHoldLoop", "Avatar", false},
    {"menuIdleSpecial1", "Avatar", false},
    {"menuIdleSpecial2", "Avatar", false},
    {"menuIdleSpecial3", "Avatar", false},
    {"menuFanfareNormal1", "Avatar", false},
    {"menuFanfareNormal2", "Avatar", false},
    {"menuFanfareNormal3", "Avatar", false},
    {"menuFanfareNormal4", "Avatar", false},
    {"menuFanfareRich", "Avatar", false},
    {"menuFanfareHighscore", "Avatar", false},
    // music
    {"MenuMusic", "Music", true},
    {"GameMusic", "Music", true},
    {"Frenzy", "Music2", true},
};

int peakOf(const engine::AudioClip& clip) {
    int peak = 0;
    for (int16_t s : clip.samples())
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

constexpr int FullScale = 32767;
constexpr double QuietestPeakDb = -16; // below this a sound drowns under the round's music

double decibels(double linear) {
    return 20 * std::log10(std::max(linear, 1e-9));
}

} // namespace

TEST(SoundContent, EveryWantedIdHasAClipInItsCategoryLoopingAsItMust) {
    const auto& all = gameSounds();
    // The score tick is the audio manager's own item, there before any folder is loaded.
    EXPECT_NE(engine::Resources::load<engine::AudioClip>("Sounds/ScoreSound"), nullptr);
    for (const Wanted& wanted : WantedSounds) {
        const auto [first, last] = all.equal_range(wanted.id);
        ASSERT_NE(first, last) << "no clip for the sound id " << wanted.id;
        for (auto it = first; it != last; ++it) {
            EXPECT_EQ(it->second.category, wanted.category)
                << wanted.id << " (" << it->second.clipName << ")";
            EXPECT_EQ(it->second.loops, wanted.loops) << wanted.id << " (" << it->second.clipName << ")";
        }
    }
}

TEST(SoundContent, EveryClipIsAudibleAndNeverClips) {
    const auto& all = gameSounds();
    ASSERT_FALSE(all.empty());
    for (const auto& [id, loaded] : all) {
        // A sample at full scale is one that was cut off: the mix has no room left above it.
        const int peak = peakOf(*loaded.clip);
        EXPECT_LT(peak, FullScale) << loaded.category << "/" << loaded.clipName << " clips";
        EXPECT_GE(decibels(peak / 32768.0), QuietestPeakDb)
            << loaded.category << "/" << loaded.clipName << " is too quiet";
        EXPECT_GT(loaded.clip->seconds(), 0.05) << loaded.clipName;
    }
}

TEST(SoundContent, LoopsCloseWithoutAJumpAtTheSeam) {
    for (const auto& [id, loaded] : gameSounds()) {
        if (!loaded.loops) continue;
        const auto s = loaded.clip->samples();
        const int channels = loaded.clip->channels();
        ASSERT_GT(s.size(), static_cast<size_t>(4 * channels));
        for (int c = 0; c < channels; ++c) {
            // The step from the last frame back to the first, against the biggest step inside:
            // a click at the seam is a jump as big as the sound itself.
            int biggestStep = 0;
            for (size_t i = c + channels; i < s.size(); i += channels)
                biggestStep = std::max(biggestStep, std::abs(s[i] - s[i - channels]));
            const int seam = std::abs(s[c] - s[s.size() - channels + c]);
            EXPECT_LE(seam, biggestStep / 4) << loaded.category << "/" << loaded.clipName << " channel " << c;
        }
    }
}
