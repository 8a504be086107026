/*
 * Writes tones to sound files in the fixture's temporary folder and reads them back, singly
 * through AudioClip or as a folder through Resources. No world or audio system is opened, since
 * loading clips needs neither. Failures are checked by their result and by the growth of the error
 * count in the log.
 */
#include "AudioFixture.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace engine;
using test::AudioTest;
using test::tone;

TEST_F(AudioTest, ClipsComeBackFromTheFilesTheyWrote) {
    struct Case {
        const char* ending;
        bool lossless;
    };
    // The ending alone picks the file format, so one loop covers them all. Only the lossless ones
    // can be compared sample by sample.
    for (const Case c : {Case{".wav", true}, Case{".flac", true}, Case{".ogg", false}}) {
        for (int channels : {1, 2}) {
            SCOPED_TRACE(std::string(c.ending) + " with " + std::to_string(channels) + " channels");
            auto clip = tone(0.25, channels);
            const auto file = folder / (std::string("clip") + c.ending);
            ASSERT_TRUE(clip->write(file));
            auto read = AudioClip::read(file);
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(read->channels(), channels);
            EXPECT_EQ(read->sampleRate(), test::ToneRate);
            // Frames count per channel: 0.25 s at 48000 Hz is 12000 for mono and stereo alike,
            // though the stereo clip holds 24000 samples.
            EXPECT_EQ(read->frames(), 12000u);
            EXPECT_DOUBLE_EQ(read->seconds(), 0.25);
            if (c.lossless) {
                EXPECT_TRUE(std::ranges::equal(read->samples(), clip->samples()));
            } else {
                // A lossy file keeps its level: the half-scale tone is not stretched to full.
                const auto magnitude = [](int16_t v) { return std::abs(v); };
                // The projection only ranks the samples, so max returns the loudest one with its
                // sign and abs is needed again. Half of 32767 is about 16383. The margin of 1000
                // covers coding loss but not a tone stretched to full scale.
                EXPECT_NEAR(std::abs(std::ranges::max(read->samples(), {}, magnitude)), 16383, 1000);
            }
        }
    }
    // An ending without a writer is refused with false.
    EXPECT_FALSE(tone(0.1)->write(folder / "clip.mp3"));
}

TEST_F(AudioTest, AFolderOfSoundFilesLoadsSortedAndSkipsBrokenOnes) {
    // The type has to be registered and the root set before loadAll can turn files into clips.
    registerAudioResources();
    Resources::setRoot(folder);
    std::filesystem::create_directories(folder / "Ingame" / "Props");
    // Written before Hit-1, so the sorted result below cannot come from the order of creation. The
    // different lengths and channel counts tell the clips apart after loading.
    ASSERT_TRUE(tone(0.1)->write(folder / "Ingame" / "Hit-2.ogg"));
    ASSERT_TRUE(tone(0.2)->write(folder / "Ingame" / "Hit-1.wav"));
    ASSERT_TRUE(tone(0.3, 2)->write(folder / "Ingame" / "Props" / "Desk-loop.flac"));
    // A sound by its ending but not by its content, so it is tried and fails with an error. The
    // stream is a temporary and closes at the end of the statement, which puts the text on disk
    // before the folder is read.
    std::ofstream(folder / "Ingame" / "Broken.wav") << "not a sound";
    std::ofstream(folder / "Ingame" / "Notes.txt") << "not a sound either";
    const size_t errors = log::count(log::Level::Error);

    const auto clips = Resources::loadAll<AudioClip>("Ingame");
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0]->name(), "Hit-1");
    EXPECT_EQ(clips[1]->name(), "Hit-2");
    // Subfolders are included, and a path is relative to the resource root and carries no ending.
    EXPECT_EQ(clips[2]->path(), "Ingame/Props/Desk-loop");
    EXPECT_NEAR(clips[0]->seconds(), 0.2, 1e-9);
    EXPECT_EQ(clips[2]->channels(), 2);
    EXPECT_GT(log::count(log::Level::Error), errors) << "the broken file is named in the log";
}

TEST_F(AudioTest, AMissingFileReadsAsNothing) {
    const size_t errors = log::count(log::Level::Error);
    // `read` takes a file path rather than a resource path, so no root is set here. The failure
    // gives null and exactly one error.
    EXPECT_EQ(AudioClip::read(folder / "Nowhere.wav"), nullptr);
    EXPECT_EQ(log::count(log::Level::Error), errors + 1);
}
