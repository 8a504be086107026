// The sound module: clip names to ids, the folders loaded by tier, the two event tables, and
// the stored mute setting.
#include "core/audio/AudioModule.h"

#include "CoreFixture.h"
#include "core/device/TheDevice.h"
#include "core/modules/MenuCalls.h"
#include "core/persistence/SaveManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"

#include <cmath>

using namespace coretest;

namespace {

// The play hook takes a plain function, which cannot reach into a fixture, so notes go through
// this static list. It outlives each test and keeps growing until cleared.
std::vector<std::string>& played() {
    static std::vector<std::string> ids;
    return ids;
}
// The suffix lets a single list comparison check both the order of sounds and whether each had a
// clip behind it.
void notePlay(std::string_view id, bool missing) {
    played().push_back(std::string(id) + (missing ? " (missing)" : ""));
}

class Sounds : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::AudioManager::played.add(&notePlay);
        // This has to follow the base SetUp, which empties the folder and writes an
        // AudioManager.yaml without items; the write here replaces that one.
        write("AudioManager.yaml",
              "components:\n  - AudioManager:\n"
              "      items: [{ id: ScoreSound, category: Ingame, clips: [Sounds/Score] }]\n");
        // Each clip lasts one second, which the frame counts in the tests rely on. WhirlWind and
        // the countdown sounds get no file on purpose, so they are noted as missing.
        for (const char* clip :
             {"Sounds/Score", "Ingame/Door-1", "Ingame/Door-2", "Ingame/Crash", "Ingame/Crash-silent",
              "Ingame/Frenzy", "Menu/Theme-loop", "Menu/CoinsReceived", "Music/MenuMusic", "Music/GameMusic",
              "Ingame-optional/Extra"})
            sound(clip, 1.0);
    }
    // One second gives 8000 samples; the sine's peak of 8000 stays well inside the int16_t range.
    void sound(const std::string& path, double seconds) {
        const auto frames = static_cast<size_t>(seconds * 8000);
        std::vector<int16_t> samples(frames);
        for (size_t i = 0; i < frames; ++i)
            samples[i] = static_cast<int16_t>(8000 * std::sin(0.3 * static_cast<double>(i)));
        const auto file = resources() / (path + ".wav");
        std::filesystem::create_directories(file.parent_path());
        // A fatal assertion leaves only the function it stands in and needs a void return type, so
        // a failed write ends this call while SetUp carries on with the next clip.
        ASSERT_TRUE(engine::AudioClip(std::move(samples), 1, 8000).write(file));
    }
    /// The game started on `tier` and taken through its loading into the menu.
    AudioModule& started(int tier = 3) {
        // Both values are stored before the controller exists, so they are already there whenever
        // its modules look for them.
        SaveManager::saveValue("opt", tier);
        SaveManager::saveValue("RoundCount", 1);
        engine::Object::create("Device")->addComponent<TheDevice>();
        makeController();
        probe("probe");
        timeOf("probe", PEvent::EnterMenu);
        // Drops whatever loading played, so a test compares only the sounds it causes itself.
        played().clear();
        return *Kelvane::instance()->findModule<AudioModule>();
    }
    // Looks the manager up afresh on each call, so a controller must have been made first.
    engine::AudioManager& audio() { return *Kelvane::instance()->findModule<AudioModule>()->manager(); }
    static void send(PEvent e) { Kelvane::dispatchEvent(PEventObject{e}); }
};

// A plain TEST is enough, because idOfClip is static and needs neither world nor files.
TEST(ClipIds, NamesGiveIdsAndLoops) {
    struct Case {
        const char* name;
        const char* category;
        const char* id;
        bool loops;
    };
    // A trailing number is dropped (Door-2 becomes Door), while -loop is dropped and turns looping
    // on. The Music category loops whatever the name, but only on an exact match, so Music2 does
    // not. The -silent ending stays, since it marks a sound of its own.
    for (const Case c :
         {Case{"Door-2", "Ingame", "Door", false}, Case{"Theme-loop", "Menu", "Theme", true},
          Case{"Beat", "Music", "Beat", true}, Case{"Beat-1", "Music", "Beat", true},
          Case{"Crash-silent", "Ingame", "Crash-silent", false}, Case{"Go", "Music2", "Go", false}}) {
        const auto got = AudioModule::idOfClip(c.name, c.category);
        EXPECT_EQ(got.id, c.id) << c.name;
        EXPECT_EQ(got.loops, c.loops) << c.name;
    }
}

TEST_F(Sounds, FoldersLoadIntoTheirCategoriesWithTakesUnderOneId) {
    started();
    EXPECT_TRUE(audio().isValid("Door"));
    EXPECT_FALSE(audio().isValid("Door-1"));
    // Seven is ScoreSound, Door twice, Crash, Crash-silent, Frenzy and Extra.
    EXPECT_EQ(audio().category("Ingame")->items().size(), 7u)
        << "the template's score sound, and each take an item of its own (the optional one too)";
    EXPECT_TRUE(audio().isValid("Theme"));
    EXPECT_EQ(audio().musicId(), std::optional<std::string_view>("MenuMusic"));
    audio().play("Theme");
    // 90 frames of 1/60 s are 1.5 s, past the end of a one-second clip that does not loop.
    frames(90);
    EXPECT_TRUE(audio().isPlaying("Theme")) << "a -loop clip outlasts its second";
    EXPECT_TRUE(audio().isPlaying("MenuMusic")) << "music loops";
}

// A class of its own keeps the tier parameter away from the other Sounds tests, which run on the
// default tier 3.
class SoundsByTier : public Sounds, public ::testing::WithParamInterface<int> {};

TEST_P(SoundsByTier, OptionalFoldersJoinTheirCategoryAboveTheLowestTier) {
    started(GetParam());
    EXPECT_EQ(audio().isValid("Extra"), GetParam() > 1);
    if (GetParam() > 1) {
        // Comparing addresses proves that Extra sits in the very same category object, not in a
        // second one of that name. The guard matters because the item is dereferenced.
        EXPECT_EQ(&audio().item("Extra")->category(), audio().category("Ingame"));
    }
}
INSTANTIATE_TEST_SUITE_P(Tiers, SoundsByTier, ::testing::Values(1, 2, 3));

// Ten score events arrive in one frame, five after each build-up. One sound must come out, pitched
// for 0.5 (2 semitones) and not for the earlier 0.25.
TEST_F(Sounds, PointsWithinOneFrameMakeOneScoreSoundAtTheLastBuildUpsPitch) {
    started();
    Kelvane::dispatchEvent(FloatPEventObject{PEvent::SetFrenzyBuildup, 0.25f});
    for (int i = 0; i < 5; ++i)
        Kelvane::dispatchEvent(ScorePEventObject{PEvent::AddScore, 10, ScoreType::Normal, false, 0, false});
    Kelvane::dispatchEvent(FloatPEventObject{PEvent::SetFrenzyBuildup, 0.5f});
    for (int i = 0; i < 5; ++i)
        Kelvane::dispatchEvent(ScorePEventObject{PEvent::AddScore, 10, ScoreType::Normal, false, 0, false});
    EXPECT_TRUE(played().empty()) << "it waits for the end of the frame";
    frames(1);
    EXPECT_EQ(played(), (std::vector<std::string>{"ScoreSound"}));
    EXPECT_FLOAT_EQ(audio().item("ScoreSound")->firstClip()->pitchSemitones, 2);

    played().clear();
    send(PEvent::EnterFrenzy);
    Kelvane::dispatchEvent(ScorePEventObject{PEvent::AddScore, 10, ScoreType::Normal, true, 0, false});
    frames(1);
    // Counts only ScoreSound instead of expecting an empty list, because entering the frenzy plays
    // sounds of its own.
    EXPECT_EQ(std::count(played().begin(), played().end(), "ScoreSound"), 0) << "no score sound in a frenzy";
}

// The same Crash request is sent before and during the frenzy; the second comes out as
// Crash-silent. Between them stand the two sounds of EnterFrenzy itself. The unknown id leaves no
// note at all on either event, unlike WhirlWind, which is noted as missing.
TEST_F(Sounds, SilenceableSoundsTurnSilentInAFrenzyAndUnknownIdsPlayNothing) {
    AudioModule& module = started();
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::SilenceableAudio, "Crash"});
    send(PEvent::EnterFrenzy);
    EXPECT_TRUE(module.isInFrenzy());
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::SilenceableAudio, "Crash"});
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::SilenceableAudio, "Nothing"});
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, "Nothing"});
    EXPECT_EQ(played(), (std::vector<std::string>{"Crash", "Frenzy", "WhirlWind (missing)", "Crash-silent"}));
}

// 10 and 6 stay silent; from 5 down to 0 the seconds left become the end of the id.
TEST_F(Sounds, TheLastSecondsAreCountedAloud) {
    started();
    for (const int left : {10, 6, 5, 3, 0})
        Kelvane::dispatchEvent(IntPEventObject{PEvent::TimerTick, left});
    EXPECT_EQ(played(),
              (std::vector<std::string>{"CountdownGameOver5 (missing)", "CountdownGameOver3 (missing)",
                                        "CountdownGameOver0 (missing)"}));
}

TEST_F(Sounds, AtMostTwoCoinSoundsPlayAtOnce) {
    started();
    for (int i = 0; i < 3; ++i)
        Kelvane::dispatchEvent(CoinPEventObject{PEvent::CoinsReceived, 5, true});
    EXPECT_EQ(audio().playingCount("CoinsReceived"), 2);
    // 70 frames are about 1.17 s, enough for both one-second clips to end and free their places.
    frames(70); // both over
    Kelvane::dispatchEvent(CoinPEventObject{PEvent::CoinsReceived, 5, true});
    Kelvane::dispatchEvent(CoinPEventObject{PEvent::CoinsReceived, 5, true});
    EXPECT_EQ(audio().playingCount("CoinsReceived"), 2) << "with one playing, a second starts";
}

TEST_F(Sounds, APreparedFanfareKeepsTheMusicThroughOneMenuEntry) {
    started();
    send(PEvent::StartGame);
    EXPECT_EQ(audio().musicId(), std::optional<std::string_view>("GameMusic"));
    send(PEvent::PrepareFanfare);
    // The prepared fanfare uses up this entry, so GameMusic goes on; the next EnterMenu finds
    // nothing pending and switches.
    send(PEvent::EnterMenu);
    EXPECT_EQ(audio().musicId(), std::optional<std::string_view>("GameMusic")) << "the fanfare comes first";
    send(PEvent::EnterMenu);
    EXPECT_EQ(audio().musicId(), std::optional<std::string_view>("MenuMusic"));
    played().clear();
    send(PEvent::EnterMenu);
    EXPECT_TRUE(played().empty()) << "music already playing is left alone";
}

// started() would run frames and so hide the moment under test. The controller is made directly
// instead, with the mute already in the store.
TEST_F(Sounds, TheStoredMuteIsAppliedBeforeTheFirstFrameAndEveryToggleIsStored) {
    SaveManager::saveValue("AudioMute", true);
    makeController();
    auto& manager = *Kelvane::instance()->findModule<AudioModule>()->manager();
    EXPECT_EQ(manager.globalVolume(), 1);
    // The volume is still 1 after creation and falls to 0 only in this zero-length step, so the
    // mute comes from the start hooks.
    world->step(0, false); // start hooks only take no time
    EXPECT_EQ(manager.globalVolume(), 0);
    send(PEvent::ToggleAudioOn);
    EXPECT_EQ(manager.globalVolume(), 1);
    EXPECT_FALSE(SaveManager::loadValueBool("AudioMute"));
    send(PEvent::ToggleAudioOff);
    EXPECT_EQ(manager.globalVolume(), 0);
    EXPECT_TRUE(SaveManager::loadValueBool("AudioMute"));
}

TEST_F(Sounds, TheMuteButtonShowsOnTheMenuScreensAndHidesForTheRound) {
    // Static because the hooks are plain function pointers: a lambda converted with + cannot
    // capture a local.
    static std::string calls;
    calls.clear();
    MenuCalls::muteButtonShow = +[] { calls += "show "; };
    MenuCalls::muteButtonHide = +[] { calls += "hide "; };
    started();
    // Cleared again, since reaching the menu may already have called the hooks.
    calls.clear();
    for (PEvent e : {PEvent::EnterShop, PEvent::EnterGame, PEvent::ExitGame, PEvent::EnterTutorial,
                     PEvent::ExitTutorial, PEvent::EnterMenu, PEvent::FanfareOver})
        send(e);
    // The hooks are shared by the whole program, so they are taken off before later tests can call
    // them.
    MenuCalls::muteButtonShow = MenuCalls::muteButtonHide = nullptr;
    EXPECT_EQ(calls, "show hide hide hide show ");
}

} // namespace
