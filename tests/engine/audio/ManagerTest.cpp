/*
 * Plays sounds by id through an AudioManager and checks which voices live, for how many frames,
 * and what pausing, stopping and the voice limit do to them. Most tests open a fresh world, add
 * tones to categories and step at 60 frames a second, so a clip's length in seconds times 60 gives
 * the frames it should last. `isPlaying` counts live voices, waiting and paused ones included,
 * while `playingCount` leaves paused ones out. One test builds the manager from a template
 * instead.
 */
#include "AudioFixture.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/resources/ResourceTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

#include <fstream>
#include <map>
#include <optional>
#include <utility>

using namespace engine;
using test::AudioTest;
using test::tone;

namespace {

// A static list, because the listener is a plain function and cannot reach the fixture. It
// outlives the test, so whoever listens clears it first.
std::vector<std::pair<std::string, bool>>& requests() {
    static std::vector<std::pair<std::string, bool>> list;
    return list;
}
// Added and removed by its address, which is why it is a named function and not a lambda. The view
// is copied into a string, since it need not outlive the call.
void noteRequest(std::string_view id, bool missing) {
    requests().emplace_back(std::string(id), missing);
}

} // namespace

// ---- ids and variants ---------------------------------------------------------------------------

TEST_F(AudioTest, EachPlayDrawsOneClipOfTheIdAcrossAllItsItems) {
    open();
    // Three takes told apart by their lengths: 0.1, 0.2 and 0.3 s last 6, 12 and 18 frames. Two
    // sit in one item, the third in an item of its own under the same id (a numbered take).
    ingame->addClip("Hit", tone(0.1)).addClip(tone(0.2));
    ingame->addClip("Hit", tone(0.3));

    auto drawSequence = [this] {
        // Seeding inside the lambda starts both runs at the same point, so the second must repeat
        // the first draw for draw.
        Random::seed(7);
        std::vector<int> lengths;
        for (int i = 0; i < 45; ++i) {
            EXPECT_TRUE(manager->play("Hit"));
            // Waits for silence before the next draw, so the frame count belongs to a single take
            // and names it.
            lengths.push_back(framesUntilSilent("Hit"));
        }
        return lengths;
    };
    const std::vector<int> first = drawSequence();
    std::map<int, int> seen;
    for (int frames : first)
        ++seen[frames];
    // An even draw gives each take about 15 of the 45 plays. The lower bound of 7 leaves room for
    // chance, and the fixed seed keeps the outcome the same from run to run.
    EXPECT_EQ(seen.size(), 3u);
    for (int frames : {6, 12, 18})
        EXPECT_GE(seen[frames], 7) << frames << "-frame take drawn too rarely";
    EXPECT_EQ(drawSequence(), first) << "the same seed draws the same takes";
}

TEST_F(AudioTest, IdsWithoutClipsAreInvalidAndPlayNothing) {
    open();
    manager->played.add(&noteRequest);
    requests().clear();
    // An item can exist without a usable clip: `item` finds it, but `isValid` is false and playing
    // it counts as missing.
    ingame->addClip("Placeholder", nullptr);
    ingame->addClip("Click", tone(0.1));
    const size_t warnings = log::count(log::Level::Warning);

    EXPECT_TRUE(manager->isValid("Click"));
    EXPECT_FALSE(manager->isValid("Placeholder"));
    EXPECT_NE(manager->item("Placeholder"), nullptr);
    EXPECT_FALSE(manager->isValid("Nope"));
    EXPECT_EQ(manager->item("Nope"), nullptr);

    EXPECT_TRUE(manager->play("Click"));
    EXPECT_FALSE(manager->play("Nope"));
    EXPECT_FALSE(manager->play("Nope"));
    EXPECT_FALSE(manager->playMusic("Placeholder"));
    EXPECT_EQ(manager->voiceCount(), 1);
    // The listener hears each request in order, the failed and repeated ones and those made
    // through playMusic too, while the log names an id only once. Nope, asked for twice, and
    // Placeholder make the two warnings below.
    EXPECT_EQ(requests(), (std::vector<std::pair<std::string, bool>>{
                              {"Click", false}, {"Nope", true}, {"Nope", true}, {"Placeholder", true}}));
    EXPECT_EQ(log::count(log::Level::Warning), warnings + 2) << "each missing id is reported once";
    manager->played.remove(&noteRequest);
}

TEST_F(AudioTest, TheTemplateMakesTheStartingCategoriesAndItems) {
    // Does not call open(), which would create a manager of its own. Here the template has to
    // supply it.
    world = std::make_unique<World>();
    world->addSystem<AudioSystem>(AudioOutputMode::Silent);
    registerResourceTypes();
    registerAudioResources();
    registerAudioComponents();
    Resources::setRoot(folder);
    std::filesystem::create_directories(folder / "Sounds");
    // The clip is on disk before the template loads, because the item refers to it by resource
    // path: relative to the root, without its ending.
    ASSERT_TRUE(tone(0.5)->write(folder / "Sounds" / "Score.wav"));
    // The indentation inside the raw string is part of the YAML, so these lines cannot be shifted
    // to match the code around them.
    std::ofstream(folder / "AudioManager.yaml") << R"(
components:
  - AudioManager:
      voiceLimit: 4
      volume: 0
      categories: [{ name: Music, volume: 0.25 }]
      items: [{ id: ScoreSound, category: Ingame, clips: [Sounds/Score], pitch: 12 }]
)";
    auto source = Template::load("AudioManager");
    ASSERT_NE(source, nullptr);
    auto* made = source->instantiate()->getComponent<AudioManager>();
    ASSERT_NE(made, nullptr);

    EXPECT_EQ(AudioManager::instance(), made);
    EXPECT_EQ(made->voiceLimit(), 4);
    // A volume of 0 has to arrive as given rather than count as not set.
    EXPECT_EQ(made->globalVolume(), 0);
    ASSERT_NE(made->category("Music"), nullptr);
    EXPECT_EQ(made->category("Music")->volume(), 0.25f);
    ASSERT_TRUE(made->isValid("ScoreSound")) << "the item exists before any folder of clips is loaded";
    // Ingame is not in the template's category list; the item that names it brings it into being.
    // The addresses are compared, so it must be the same category object.
    EXPECT_EQ(&made->item("ScoreSound")->category(), made->category("Ingame"));
    made->play("ScoreSound");
    // Twelve semitones double the speed: 0.5 s become 0.25 s, or 15 frames. After 14 the sound
    // still plays, and the next step ends it.
    for (int i = 0; i < 14; ++i)
        world->step(test::FrameSeconds, false);
    EXPECT_TRUE(made->isPlaying("ScoreSound"));
    world->step(test::FrameSeconds, false);
    EXPECT_FALSE(made->isPlaying("ScoreSound")) << "an octave up, the half-second clip lasts 15 frames";
}

// ---- playing state follows game time ------------------------------------------------------------

class AudioByOutput : public AudioTest, public ::testing::WithParamInterface<AudioOutputMode> {};

// 0.5 s * 60 = 30 frames. Testing at 29 and at 30 pins the end to one frame, and the same numbers
// must hold for each output mode.
TEST_P(AudioByOutput, AHalfSecondClipPlaysForThirtyFrames) {
    open(GetParam());
    ingame->addClip("Half", tone(0.5));
    ASSERT_TRUE(manager->play("Half"));
    frames(29);
    EXPECT_TRUE(manager->isPlaying("Half"));
    EXPECT_EQ(manager->playingCount("Half"), 1);
    frames(1);
    EXPECT_FALSE(manager->isPlaying("Half"));
    EXPECT_EQ(manager->voiceCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryOutput, AudioByOutput,
                         ::testing::Values(AudioOutputMode::Silent, AudioOutputMode::Device,
                                           AudioOutputMode::Mixer),
                         [](const auto& info) {
                             // Names the test instances. GoogleTest accepts only letters, digits
                             // and underscores here and needs each name to be unique.
                             switch (info.param) {
                             case AudioOutputMode::Silent:
                                 return std::string("Silent");
                             case AudioOutputMode::Device:
                                 return std::string("Device");
                             case AudioOutputMode::Mixer:
                                 return std::string("Mixer");
                             }
                             return std::string("Unknown");
                         });

TEST_F(AudioTest, ClocksRunOnUnscaledFrameTime) {
    open();
    ingame->addClip("Half", tone(0.5));
    Time::setTimeScale(0); // the game's own pause freezes scaled time, not its sounds
    manager->play("Half");
    // Still 30 frames. A clock on scaled time would not move at all, and the count would come back
    // as -1.
    EXPECT_EQ(framesUntilSilent("Half"), 30);
}

TEST_F(AudioTest, LoopingItemsPlayUntilStopped) {
    open();
    ingame->addClip("Hum", tone(0.1)).setLoop(true);
    manager->play("Hum");
    // Two seconds, twenty times the clip's 0.1 s. The count of 1 below shows that one voice
    // repeats, instead of a new one starting each round.
    frames(120);
    EXPECT_TRUE(manager->isPlaying("Hum"));
    EXPECT_EQ(manager->playingCount("Hum"), 1);
    manager->stop("Hum");
    EXPECT_FALSE(manager->isPlaying("Hum"));
}

TEST_F(AudioTest, DelaysWaitAndStartTimesSkipIntoTheClip) {
    struct Case {
        float delay, start;
        int frames;
    };
    // In frames, a delay of 0.25 s adds 15 to the clip's 30 and a start at 0.25 s takes 15 away.
    // Together they cancel out to 30.
    for (const Case c : {Case{0, 0, 30}, Case{0.25f, 0, 45}, Case{0, 0.25f, 15}, Case{0.25f, 0.25f, 30}}) {
        // A new world and manager for each case, so no voice, item or pitch carries over from the
        // one before.
        open();
        ingame->addClip("Half", tone(0.5));
        manager->play("Half", 1, c.delay, c.start);
        EXPECT_TRUE(manager->isPlaying("Half")) << "a waiting voice is live";
        EXPECT_EQ(framesUntilSilent("Half"), c.frames) << "delay " << c.delay << ", start " << c.start;
    }
}

TEST_F(AudioTest, PitchChangesHowLongASoundLasts) {
    struct Case {
        float itemPitch, clipPitch;
        int frames;
    };
    // Item and clip pitch add up, and s semitones play at 2^(s / 12) times the speed. +12 halves
    // the 30 frames, -12 doubles them, and +12 with -12 cancel out. +24 gives 7.5 frames, which
    // ends on the 8th step.
    for (const Case c :
         {Case{0, 0, 30}, Case{0, 12, 15}, Case{0, -12, 60}, Case{0, 24, 8}, Case{12, -12, 30}}) {
        open();
        ingame->addClip("ScoreSound", tone(0.5)).setPitch(c.itemPitch);
        manager->item("ScoreSound")->firstClip()->pitchSemitones = c.clipPitch;
        manager->play("ScoreSound");
        EXPECT_EQ(framesUntilSilent("ScoreSound"), c.frames)
            << c.itemPitch << " + " << c.clipPitch << " semitones";
    }
}

// ---- categories ---------------------------------------------------------------------------------

TEST_F(AudioTest, PausedCategoriesHoldTheirVoicesUntilUnpaused) {
    open();
    manager->createCategory("Menu").addClip("Click", tone(0.5));
    ingame->addClip("Half", tone(0.5));
    ingame->addClip("Shot", tone(0.5));
    manager->play("Half");
    manager->play("Click");
    frames(10);

    manager->pauseCategory("Ingame");
    // A paused voice is still live but not counted as playing, so the two queries differ on
    // purpose.
    EXPECT_TRUE(manager->isPlaying("Half"));
    EXPECT_EQ(manager->playingCount("Half"), 0);
    EXPECT_EQ(manager->playingCount("Click"), 1);
    // Started after the pause, so it runs at once. Pausing acts on the voices live at that moment,
    // not on later ones.
    manager->play("Shot");
    EXPECT_EQ(manager->playingCount("Shot"), 1) << "a paused category still takes new sounds";

    frames(100);
    EXPECT_TRUE(manager->isPlaying("Half")) << "a paused voice's clock stands still";
    EXPECT_FALSE(manager->isPlaying("Click"));
    EXPECT_FALSE(manager->isPlaying("Shot"));

    manager->unpauseCategory("Ingame");
    // Ten of the 30 frames were played before the pause, and the 100 steps in between do not
    // count, so 20 remain.
    EXPECT_EQ(framesUntilSilent("Half"), 20) << "it goes on where it stopped";
}

TEST_F(AudioTest, StoppingACategoryEndsOnlyItsVoices) {
    open();
    manager->createCategory("Menu").addClip("Click", tone(0.5));
    ingame->addClip("Half", tone(0.5));
    ingame->addClip("Hum", tone(0.1)).setLoop(true);
    manager->play("Half");
    // Still waiting out its delay when the category stops. Waiting voices have to go too, or it
    // would start 0.3 s later.
    manager->play("Hum", 1, 0.3f);
    manager->play("Click");
    manager->stopCategory("Ingame");
    EXPECT_FALSE(manager->isPlaying("Half"));
    EXPECT_FALSE(manager->isPlaying("Hum"));
    EXPECT_TRUE(manager->isPlaying("Click"));
}

TEST_F(AudioTest, DestroyingPausedObjectsOfACategoryKeepsItsPlayingOnesAndOtherCategories) {
    open();
    manager->createCategory("Menu").addClip("Click", tone(0.5));
    ingame->addClip("Half", tone(0.5));
    ingame->addClip("Shot", tone(0.5));
    manager->play("Half");
    manager->play("Click");
    manager->pauseCategory("Ingame");
    manager->pauseCategory("Menu");
    // Played after the pause, so Ingame now holds one paused and one playing voice. Only the
    // paused one may be destroyed.
    manager->play("Shot");

    manager->destroyPausedObjects("Ingame");
    EXPECT_FALSE(manager->isPlaying("Half"));
    EXPECT_EQ(manager->playingCount("Shot"), 1);
    EXPECT_TRUE(manager->isPlaying("Click"));
    manager->unpauseAll();
    EXPECT_FALSE(manager->isPlaying("Half")) << "nothing brings a destroyed voice back";
    // Click was paused as well, but in Menu, so it survives and resumes with unpauseAll.
    EXPECT_EQ(manager->playingCount("Click"), 1);
}

// ---- music --------------------------------------------------------------------------------------

TEST_F(AudioTest, MusicIsOneLoopingTrackAtATime) {
    open();
    music->addClip("MenuMusic", tone(0.2));
    music->addClip("GameMusic", tone(0.2));
    EXPECT_EQ(manager->musicId(), std::nullopt);

    ASSERT_TRUE(manager->playMusic("MenuMusic"));
    // One second, five times the length of the track. Without looping the music would have ended
    // after 12 frames.
    frames(60);
    EXPECT_EQ(manager->musicId(), "MenuMusic") << "music loops though its item does not";
    ASSERT_TRUE(manager->playMusic("GameMusic"));
    EXPECT_FALSE(manager->isPlaying("MenuMusic"));
    EXPECT_EQ(manager->musicId(), "GameMusic");

    manager->pauseMusic();
    frames(30);
    EXPECT_EQ(manager->playingCount("GameMusic"), 0);
    EXPECT_EQ(manager->musicId(), "GameMusic") << "paused music is still the current track";
    manager->unpauseMusic();
    EXPECT_EQ(manager->playingCount("GameMusic"), 1);

    manager->pauseCategory("Music");
    // Music paused through its category is also brought back by unpauseAll, not only by
    // unpauseMusic.
    manager->unpauseAll();
    EXPECT_EQ(manager->playingCount("GameMusic"), 1);

    manager->stopMusic();
    EXPECT_EQ(manager->musicId(), std::nullopt);
    EXPECT_FALSE(manager->isPlaying("GameMusic"));
}

// ---- the voice limit ----------------------------------------------------------------------------

TEST_F(AudioTest, BeyondTheVoiceLimitTheOldestSoundThatIsNotMusicGoes) {
    open();
    // Room for the music and two sounds. The one-second clips outlast the test, so a voice that
    // disappears was pushed out and did not simply end.
    manager->setVoiceLimit(3);
    music->addClip("Theme", tone(0.2));
    for (const char* id : {"A", "B", "C"})
        ingame->addClip(id, tone(1));
    // Started first, so it is the oldest voice. It would be the first to go if music were not
    // exempt.
    manager->playMusic("Theme");
    manager->play("A");
    frames(1);
    manager->play("B");
    EXPECT_EQ(manager->voiceCount(), 3);

    // A fourth voice over the limit of 3: A, the oldest that is not music, makes way and the count
    // stays at 3.
    manager->play("C");
    EXPECT_EQ(manager->voiceCount(), 3);
    EXPECT_FALSE(manager->isPlaying("A"));
    EXPECT_TRUE(manager->isPlaying("B"));
    EXPECT_TRUE(manager->isPlaying("C"));
    EXPECT_EQ(manager->musicId(), "Theme");

    // B and C began in the same frame, so age has to follow the order of the calls: B goes and C
    // stays.
    manager->play("A");
    EXPECT_FALSE(manager->isPlaying("B"));
    EXPECT_EQ(manager->musicId(), "Theme");
}
