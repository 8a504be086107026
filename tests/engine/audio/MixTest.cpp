/*
 * Plays generated tones through the sound system in mixer mode, records the output to a WAV file
 * and measures what the file holds. Most tests go through record(), which opens the mixer, starts
 * the recording, runs the test's setup, advances game frames, stops and reads the file back as a
 * clip. The checks then work on that clip's interleaved 16-bit samples, mainly by comparing RMS
 * levels over chosen stretches. One game frame is 800 sample frames at 48 kHz, so times in game
 * frames turn directly into sample positions.
 */
#include "AudioFixture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

using namespace engine;
using test::AudioTest;
using test::tone;

namespace {

// Largest positive 16-bit sample, which brings samples to a scale where 1 is full level.
constexpr double FullScale = 32767.0;

/// Root mean square of one channel of a recording over frames [from, to), in full scale units.
double rms(const AudioClip& clip, size_t from, size_t to, int channel = 0) {
    // Samples are interleaved, so frame i of a channel lies at i * channels + channel. Nothing is
    // checked against the clip's length: callers must keep `to` within clip.frames().
    const auto samples = clip.samples();
    const auto channels = static_cast<size_t>(clip.channels());
    double sum = 0;
    for (size_t i = from; i < to; ++i) {
        const double v = samples[i * channels + static_cast<size_t>(channel)] / FullScale;
        sum += v * v;
    }
    // An empty range gives 0 instead of a division by zero.
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// Reads the file in binary mode so that no line ending is translated and two recordings can be
// compared byte for byte. A file that can't be opened gives an empty string.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

class MixTest : public AudioTest {
protected:
    /// Opens the mixer, records `frameCount` frames after `setup`, and reads the recording back.
    std::shared_ptr<AudioClip> record(int frameCount, const std::function<void()>& setup) {
        open(AudioOutputMode::Mixer);
        EXPECT_EQ(system->mode(), AudioOutputMode::Mixer);
        // The running number gives each take within a test its own file, so a later take does not
        // overwrite an earlier one.
        const auto file = folder / ("mix" + std::to_string(takes++) + ".wav");
        EXPECT_TRUE(system->startRecording(file));
        // The recording is already running here, so frames that `setup` advances itself are part
        // of the take. The pause test relies on this and passes a frame count of 0.
        setup();
        frames(frameCount);
        system->stopRecording();
        lastFile = file;
        // The result may be null, which is why tests that use it assert on it before they
        // dereference it.
        return AudioClip::read(file);
    }
    std::filesystem::path lastFile;
    int takes = 0;
};

TEST_F(MixTest, ARecordedSineHasTheLevelAndLengthThatWerePlayed) {
    // A mono clip from a file, as the game's are: 0.5 s of 440 Hz at half scale.
    ASSERT_TRUE(tone(0.5)->write(folder / "Beep.wav"));
    auto mix = record(60, [this] {
        ingame->addClip("Beep", AudioClip::read(folder / "Beep.wav"));
        manager->play("Beep");
    });
    ASSERT_NE(mix, nullptr);
    EXPECT_EQ(mix->channels(), 2);
    EXPECT_EQ(mix->sampleRate(), 48000);
    EXPECT_EQ(mix->frames(), 60u * 800u) << "exactly one frame's worth of samples per frame";

    // The RMS of a sine is its amplitude over the square root of 2: 0.5 / 1.414 is about 0.354,
    // checked to within 1 percent. The clip's 0.5 s fills frames 0 to 24000, and the mono source
    // must reach both output channels at this level.
    const double played = 0.5 / std::sqrt(2.0);
    for (int channel : {0, 1})
        EXPECT_NEAR(rms(*mix, 0, 24000, channel), played, played * 0.01) << channel;
    // The silent stretch starts 200 frames, about 4 ms, after the clip's end, so the exact edge is
    // not measured.
    EXPECT_LT(rms(*mix, 24200, 48000), 1e-3) << "silence once the clip is over";

    const auto samples = mix->samples();
    // 300 is a little under 1 percent of full scale, so faint residue does not count as sound.
    auto loud = [](int16_t s) { return std::abs(s) > 300; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud) - samples.begin();
    // base() of the reverse iterator points just past the last loud sample, so last - first counts
    // the samples spanned over both channels. About 48000 of them, divided by 2 channels and 48000
    // frames a second, give 0.5 s.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base() - samples.begin();
    EXPECT_NEAR(static_cast<double>(last - first) / 2 / 48000, 0.5, 0.001)
        << "sounding for as long as the clip";
}

TEST_F(MixTest, VolumesScaleTheMixAndMutingSilencesItButNotItsClocks) {
    struct Case {
        const char* what;
        float playVolume, categoryVolume, globalVolume;
        double level;
    };
    // Each case sets both the category and the global volume, so neither is left over from the
    // case before.
    for (const Case c : {Case{"full", 1, 1, 1, 1}, Case{"quiet play", 0.5f, 1, 1, 0.5},
                         Case{"quiet category", 1, 0.25f, 1, 0.25}, Case{"muted", 1, 1, 0, 0}}) {
        auto mix = record(30, [&] {
            ingame->addClip("Tone", tone(1));
            manager->setCategoryVolume("Ingame", c.categoryVolume);
            manager->setGlobalVolume(c.globalVolume);
            manager->play("Tone", c.playVolume, 0);
        });
        ASSERT_NE(mix, nullptr);
        // 30 frames are half of the one-second tone, so it must still be playing, even in the
        // muted case.
        EXPECT_TRUE(manager->isPlaying("Tone")) << c.what;
        const double expected = c.level * 0.5 / std::sqrt(2.0);
        // The tolerance is 1 percent of the unscaled level, not of the expected one, because the
        // muted case expects 0 and would otherwise have no tolerance at all. Measuring starts one
        // game frame in.
        EXPECT_NEAR(rms(*mix, 800, 24000), expected, 0.01 * 0.5 / std::sqrt(2.0)) << c.what;
    }
}

TEST_F(MixTest, APausedSoundFallsSilentAndGoesOnWhereItStopped) {
    // A quarter second, half a second of pause, then the rest: 15 + 30 + 15 frames.
    auto mix = record(0, [this] {
        ingame->addClip("Beep", tone(0.5));
        manager->play("Beep");
        frames(15);
        manager->pauseCategory("Ingame");
        frames(30);
        manager->unpauseCategory("Ingame");
        frames(30);
    });
    ASSERT_NE(mix, nullptr);
    ASSERT_EQ(mix->frames(), 75u * 800u);
    const double played = 0.5 / std::sqrt(2.0);
    // The borders are game frames times 800: the pause starts at 15 * 800 = 12000 and ends at 45 *
    // 800 = 36000, and the sound ends at 60 * 800 = 48000. Had the clip's clock run on during the
    // pause, it would have ended at 24000 and the third stretch would be silent.
    EXPECT_NEAR(rms(*mix, 0, 12000), played, played * 0.01);
    EXPECT_LT(rms(*mix, 12200, 36000), 1e-3);
    EXPECT_NEAR(rms(*mix, 36200, 48000), played, played * 0.01);
    EXPECT_LT(rms(*mix, 48200, 60000), 1e-3) << "the paused time did not count towards its length";
}

TEST_F(MixTest, ALoudMixIsLimitedRatherThanClipped) {
    // Eight half-scale tones at once add up to four times full scale.
    auto mix = record(30, [this] {
        ingame->addClip("Tone", tone(1));
        for (int i = 0; i < 8; ++i)
            manager->play("Tone");
    });
    ASSERT_NE(mix, nullptr);
    const auto samples = mix->samples();
    // Takes the sample of greatest magnitude, whatever its sign, from both channels. The RMS it is
    // divided by starts 4800 frames, a tenth of a second, into the take. A sine cut off at a
    // quarter of its height would give a ratio of about 1.06, well below the 1.35 asked for.
    const double peak =
        std::abs(*std::max_element(samples.begin(), samples.end(),
                                   [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); })) /
        FullScale;
    // A clipped sine flattens towards a square wave (peak over RMS near 1); a limited one keeps
    // the shape of a sine (near the square root of 2).
    EXPECT_GT(peak / rms(*mix, 4800, 24000), 1.35);
}

TEST_F(MixTest, TheSameRunRecordsTheSameFile) {
    auto run = [this] {
        // Seeding at the start of each run makes random draws repeat. Without it the second run
        // would go on from wherever the first left the generator.
        Random::seed(3);
        record(90, [this] {
            ingame->addClip("Hit", tone(0.2, 1, 300)).addClip(tone(0.3, 1, 500));
            music->addClip("Theme", tone(0.4, 2, 220, 0.3));
            manager->playMusic("Theme");
            for (int i = 0; i < 5; ++i)
                manager->play("Hit", 0.5f, 0.1f * static_cast<float>(i));
        });
        return bytesOf(lastFile);
    };
    const std::string first = run();
    // 90 game frames of 800 stereo 16-bit frames are 288000 bytes, and the header comes on top.
    // This also keeps two missing files, both read as empty strings, from passing as equal.
    EXPECT_GT(first.size(), 90u * 800u * 4u);
    EXPECT_EQ(run(), first);
}

TEST_F(MixTest, OnlyTheMixerRecords) {
    for (AudioOutputMode mode : {AudioOutputMode::Silent, AudioOutputMode::Device}) {
        open(mode);
        // A refused recording must leave no trace: no recording state and no file on disk.
        EXPECT_FALSE(system->startRecording(folder / "mix.wav"));
        EXPECT_FALSE(system->recording());
        EXPECT_FALSE(std::filesystem::exists(folder / "mix.wav"));
    }
}

TEST_F(MixTest, ALongLoopStreamedFromItsFileSoundsLikeTheSameLoopHeldWhole) {
    // Longer than a clip held in memory: a stereo loop of two tones, one a channel.
    const double seconds = AudioClip::StreamSeconds + 0.5;
    auto whole = tone(seconds, 2, 440);
    ASSERT_TRUE(whole->write(folder / "Theme-loop.wav"));
    auto streamed = AudioClip::read(folder / "Theme-loop.wav");
    ASSERT_NE(streamed, nullptr);
    EXPECT_TRUE(streamed->streamed());
    EXPECT_FALSE(tone(1)->streamed());
    EXPECT_EQ(streamed->frames(), whole->frames());
    // Asking a streamed clip for its samples must still give the entire clip, not just a buffered
    // part.
    EXPECT_TRUE(std::ranges::equal(streamed->samples(), whole->samples())) << "read whole on demand";

    // Played on past the end of its first pass.
    const int frameCount = static_cast<int>(std::ceil(seconds * 60)) + 90;
    auto play = [&](std::shared_ptr<AudioClip> clip) {
        return record(frameCount, [&] {
            // Moving the clip out of the captured variable is fine because record() runs its setup
            // once per take.
            music->addClip("Theme", std::move(clip)).setLoop(true);
            manager->play("Theme");
        });
    };
    const auto heldMix = play(whole);
    // The file is read afresh because the comparison above has already asked the first streamed
    // clip for its samples.
    const auto streamedMix = play(AudioClip::read(folder / "Theme-loop.wav"));
    ASSERT_NE(heldMix, nullptr);
    ASSERT_NE(streamedMix, nullptr);
    ASSERT_EQ(heldMix->frames(), streamedMix->frames());
    const auto a = heldMix->samples(), b = streamedMix->samples();
    int worst = 0;
    // Equal frame counts, asserted above, keep b[i] in range. The 16-bit values are subtracted as
    // int, so the difference can't overflow.
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(a[i] - b[i]));
    EXPECT_LE(worst, 2) << "the same samples, across the seam too";
    EXPECT_GT(rms(*streamedMix, streamedMix->frames() - 4800, streamedMix->frames()), 0.3)
        << "still sounding after the first pass";
}
