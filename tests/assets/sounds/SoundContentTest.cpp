// The game's baked sounds as the audio module loads them: every id that code and content ask
// for has a clip in the category whose pausing, stopping and volume the game relies on, loops
// where it must, and every clip is audible without clipping and closes its loop without a jump.
// The audio module drops a named sound that has no clip without a word, so a missing one is
// caught here or nowhere: the sources and the content are read for the ids they name.
#include "core/audio/AudioModule.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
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

namespace fs = std::filesystem;

std::vector<fs::path> filesUnder(const fs::path& root, std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && std::find(extensions.begin(), extensions.end(),
                                                 entry.path().extension().string()) != extensions.end())
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// An id and where it was named, for the message.
using Named = std::map<std::string, std::string>;

// Where the game's code hands an id to the sound side: the audio manager's play calls, the
// EffectAudio message, the small `sound` helpers, and constants and defaults named for a sound.
const std::regex CodeSoundId(
    R"re((?:\bplay|\bplayMusic|\bsound|\bplaySound)\(\s*"([^"]+)"(\s*\+)?|EffectAudio,\s*"([^"]+)"(\s*\+)?|\b\w*(?:[Ss]ound|[Aa]udio)\w*\s*=\s*"([^"]+)"(\s*\+)?)re");
// A content field named for a sound: `deprisAudio: GlassSmash`, `openBoxAudio: MysteryBoxOpen`.
const std::regex
    ContentSoundId(R"re(\b\w*(?:[Aa]udio|[Ss]ound)(?:Name|EffectName)?[ \t]*:[ \t]*"?([A-Za-z][\w-]*))re");

/// The endings of ids built in code from a prefix ("CountdownGameOver" + the seconds left).
const std::map<std::string, std::vector<std::string>> BuiltIds{
    {"CountdownGameOver", {"0", "1", "2", "3", "4", "5"}},
};

/// The weapons: each template's hit and swing ids, named in it or made from its name.
void addWeaponIds(const fs::path& assets, Named& ids) {
    const std::regex object(R"(^object:\s*(\w+))");
    const std::regex hit(R"(weaponAttackHitAudioName:\s*(\w+))");
    const std::regex swing(R"(weaponSwingAudioName:\s*(\w+))");
    for (const auto& entry : fs::directory_iterator(assets / "MeleeWeapons")) {
        if (entry.path().extension() != ".yaml") continue;
        std::string name, hitId, swingId;
        std::smatch m;
        for (const std::string& line : linesOf(entry.path())) {
            if (std::regex_search(line, m, object)) name = m[1];
            if (std::regex_search(line, m, hit)) hitId = m[1];
            if (std::regex_search(line, m, swing)) swingId = m[1];
        }
        const std::string where = entry.path().filename().string();
        ids.emplace(hitId.empty() ? "AttackHit_" + name : hitId, where);
        ids.emplace(swingId.empty() ? name + "Swing" : swingId, where);
    }
}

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

TEST(SoundContent, EveryIdThatTheSourcesOrTheContentNameHasAClip) {
    const fs::path source = KRAAKEL_SOURCE_DIR;
    Named ids;
    std::vector<std::string> unknownPrefixes;
    for (const fs::path& file : filesUnder(source / "src", {".cpp", ".h"})) {
        if (file.string().find("/src/engine/") != std::string::npos) continue; // names no game sound
        const std::vector<std::string> lines = linesOf(file);
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string where = fs::relative(file, source).string() + ":" + std::to_string(i + 1);
            for (std::sregex_iterator m(lines[i].begin(), lines[i].end(), CodeSoundId), end; m != end; ++m) {
                for (int group : {1, 3, 5}) {
                    if (!(*m)[group].matched) continue;
                    const std::string id = (*m)[group];
                    if (!(*m)[group + 1].matched) {
                        ids.emplace(id, where);
                    } else if (const auto built = BuiltIds.find(id); built != BuiltIds.end()) {
                        for (const std::string& ending : built->second)
                            ids.emplace(id + ending, where);
                    } else {
                        unknownPrefixes.push_back(id + " at " + where);
                    }
                }
            }
        }
    }
    for (const fs::path& file : filesUnder(source / "assets", {".yaml"})) {
        const std::vector<std::string> lines = linesOf(file);
        for (size_t i = 0; i < lines.size(); ++i)
            for (std::sregex_iterator m(lines[i].begin(), lines[i].end(), ContentSoundId), end; m != end; ++m)
                ids.emplace((*m)[1], fs::relative(file, source).string() + ":" + std::to_string(i + 1));
    }
    addWeaponIds(source / "assets", ids);
    EXPECT_EQ(unknownPrefixes, std::vector<std::string>{})
        << "an id is built from these prefixes: give their endings in BuiltIds";

    // The scan finds what the list of wanted ids holds, and more.
    EXPECT_TRUE(ids.contains("DoorBreak") && ids.contains("AttackHit_Katana") &&
                ids.contains("LightningSwing") && ids.contains("CountdownGameOver5") &&
                ids.contains("GlassSmash"))
        << "the scan no longer sees the sources' ids";
    for (const Wanted& wanted : WantedSounds)
        ids.emplace(wanted.id, "the list above");
    const auto& all = gameSounds();
    for (const auto& [id, where] : ids) {
        if (id.ends_with("-silent")) continue; // the frenzy's quiet takes are optional
        // The audio manager's own items (the score tick) have their clips in "Sounds".
        EXPECT_TRUE(all.contains(id) || engine::Resources::load<engine::AudioClip>("Sounds/" + id))
            << "no clip for the sound id " << id << " (" << where << ")";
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
