// ABC tunes bake to levelled Ogg files: tunes of the "Music" folder loop in whole bars and close
// without a jump; a jingle keeps its last ring and ends in silence.

#include "BakeFixture.h"
#include "sound/AudioFile.h"

#include <cmath>

namespace {

double decibels(double linear) {
    return 20 * std::log10(linear);
}

// Two bars of 4/4 at 120 beats a minute: exactly 4 s. A chord held to the bar line rings past it.
const char* const TwoBars = R"(X:1
T:Loop
M:4/4
L:1/8
Q:1/4=120
K:C
V:1
%%MIDI program 0
CEGc egc'g | [CEGc]8 |
V:2
%%MIDI program 33
C,4 G,,4 | C,8 |
)";

/// The largest step from one frame to the next on the first channel, over [from, to).
float largestStep(const bake::AudioData& audio, size_t from, size_t to) {
    float largest = 0;
    for (size_t frame = from + 1; frame < to; ++frame)
        largest = std::max(largest, std::abs(audio.samples[frame * audio.channels] -
                                             audio.samples[(frame - 1) * audio.channels]));
    return largest;
}

class MusicBakeTest : public BakeFixture {};

TEST_F(MusicBakeTest, AMusicLoopLastsItsBarsAndJoinsItsEndToItsStart) {
    write("Music/MenuMusic.abc", TwoBars);
    bakeOk();
    const bake::AudioData audio = bake::readAudio("resources/Music/MenuMusic.ogg");
    EXPECT_EQ(audio.rate, 44100);
    EXPECT_EQ(audio.frames(), 4u * 44100u);
    EXPECT_NEAR(decibels(audio.rms()), -20, 1);
    EXPECT_LE(decibels(audio.peak()), -0.5);

    // The held chord still sounds as the loop ends, so the join is no louder a step than the
    // music itself takes.
    const size_t frames = audio.frames();
    const float tail = std::abs(audio.samples[(frames - 1) * audio.channels]);
    EXPECT_GT(tail + largestStep(audio, frames - 2000, frames), 0.001f) << "the end is not silent";
    const float join = std::abs(audio.samples[0] - audio.samples[(frames - 1) * audio.channels]);
    EXPECT_LE(join, 2 * largestStep(audio, frames - 2000, frames));
}

TEST_F(MusicBakeTest, AJingleKeepsItsRingAndEndsInSilence) {
    write("Menu/Fanfare.abc", TwoBars);
    bakeOk();
    const bake::AudioData audio = bake::readAudio("resources/Menu/Fanfare.ogg");
    EXPECT_GT(audio.seconds(), 4.2) << "the release of the last chord is kept";
    EXPECT_LT(audio.seconds(), 8.0) << "the silence after it is not";
    EXPECT_NEAR(decibels(audio.rms()), -20, 1.5);
    const size_t frames = audio.frames();
    EXPECT_LT(largestStep(audio, frames - 100, frames) + std::abs(audio.samples.back()), 0.01f);
}

TEST_F(MusicBakeTest, LoopsAreNamedByFolderOrByTheirLoopSuffix) {
    write("Music2/Frenzy-loop.abc", TwoBars);
    write("Music2/Whistle.abc", TwoBars);
    bakeOk();
    EXPECT_EQ(bake::readAudio("resources/Music2/Frenzy-loop.ogg").frames(), 4u * 44100u);
    EXPECT_NE(bake::readAudio("resources/Music2/Whistle.ogg").frames(), 4u * 44100u);
}

} // namespace
