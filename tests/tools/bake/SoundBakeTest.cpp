// A sound recipe bakes one WAV per variant, of the stated length, loud but never clipping, and
// each variant at its own pitch and level.

#include "BakeFixture.h"
#include "sound/AudioFile.h"

#include <cmath>

namespace {

// Bakes sound recipes and measures the WAV files that come out. readAudio decodes each file, and
// the tests then check frame count, peak and RMS level in decibels relative to full scale, and
// pitch by counting sign changes. Other expectations check which file names a recipe's variants
// produce.
double decibels(double linear) {
    return 20 * std::log10(linear);
}

/// Sign changes per second: twice the pitch of a plain tone.
double crossingsPerSecond(const bake::AudioData& audio) {
    int crossings = 0;
    // Starts at the second sample, as each is compared with the one before it; zero counts as
    // positive. All samples are read as one row, so the count is a pitch only for a single
    // channel.
    for (size_t i = 1; i < audio.samples.size(); ++i)
        if ((audio.samples[i - 1] < 0) != (audio.samples[i] < 0)) ++crossings;
    // A 440 Hz tone of 0.3 s changes sign about 264 times, which gives 880 a second; callers halve
    // it.
    return crossings / audio.seconds();
}

class SoundBakeTest : public BakeFixture {};

TEST_F(SoundBakeTest, EachVariantIsAFileOfTheStatedLengthPeakAndPitch) {
    write("Ingame/Bell.sound.yaml", R"(length: 0.3
peak: -3
variants:
  - { pitch: 0 }
  - { pitch: 12, level: -2 }
  - { pitch: -12, level: -6 }
parts:
  - tone: { wave: sine, from: 440, attack: 0.005, hold: 0.2, decay: 0.1 }
)");
    bakeOk();
    // The expected peak is the recipe's peak plus the variant's level: -3 - 2 = -5 and -3 - 6 =
    // -9. Pitch counts semitones, so 12 doubles 440 Hz to 880 and -12 halves it to 220.
    const struct {
        const char* file;
        double peakDecibels;
        double hertz;
    } variants[] = {{"Bell-1.wav", -3, 440}, {"Bell-2.wav", -5, 880}, {"Bell-3.wav", -9, 220}};
    for (const auto& variant : variants) {
        SCOPED_TRACE(variant.file);
        const bake::AudioData audio =
            bake::readAudio(std::filesystem::path("resources/Ingame") / variant.file);
        EXPECT_EQ(audio.channels, 1);
        EXPECT_EQ(audio.rate, 44100);
        EXPECT_EQ(audio.frames(), 13230u) << "0.3 s at 44100 Hz";
        EXPECT_NEAR(decibels(audio.peak()), variant.peakDecibels, 0.05);
        EXPECT_GT(decibels(audio.rms()), variant.peakDecibels - 10) << "a held tone is far from silent";
        // The 3 percent allows 13.2 Hz either way at 440 Hz, far less than the octave between
        // variants.
        EXPECT_NEAR(crossingsPerSecond(audio) / 2, variant.hertz, variant.hertz * 0.03);
        EXPECT_NEAR(audio.samples.back(), 0.0f, 1e-3f) << "it ends without a click";
    }
    EXPECT_FALSE(std::filesystem::exists("resources/Ingame/Bell-4.wav"));
}

TEST_F(SoundBakeTest, LayeredNoiseAndPlucksStayNonSilentAndUnclipped) {
    // Loud parts stacked far past full scale still come out at the recipe's peak.
    write("Ingame/Crash.sound.yaml", R"(length: 0.25
peak: -1
variants: [{ pitch: 0 }, { pitch: 3 }]
parts:
  - tone: { wave: square, from: 300, to: 80, decay: 0.2, level: 6 }
  - noise: { decay: 0.1, level: 6, filter: { type: highpass, from: 2000 } }
  - pluck: { frequency: 330, brightness: 0.9, decay: 0.25, level: 6 }
  - tone: { wave: saw, from: 600, vibrato: { rate: 8, depth: 1 }, start: 0.05, decay: 0.1 }
)");
    bakeOk();
    for (const char* file : {"resources/Ingame/Crash-1.wav", "resources/Ingame/Crash-2.wav"}) {
        const bake::AudioData audio = bake::readAudio(file);
        // 0.25 s at 44100 Hz.
        EXPECT_EQ(audio.frames(), 11025u) << file;
        EXPECT_NEAR(decibels(audio.peak()), -1, 0.05) << file;
        // The peak alone could come from one stray sample; the RMS level shows that the sound has
        // body.
        EXPECT_GT(decibels(audio.rms()), -30) << file;
    }
}

TEST_F(SoundBakeTest, ASingleVariantKeepsTheRecipesName) {
    write("Menu/ButtonRelease.sound.yaml", R"(length: 0.06
variants: [{ pitch: 0 }]
parts: [{ noise: { decay: 0.02, filter: { type: bandpass, from: 3000, q: 2 } } }]
)");
    bakeOk();
    EXPECT_TRUE(std::filesystem::exists("resources/Menu/ButtonRelease.wav"));
    // Only recipes with several variants number their files.
    EXPECT_FALSE(std::filesystem::exists("resources/Menu/ButtonRelease-1.wav"));
}

} // namespace
