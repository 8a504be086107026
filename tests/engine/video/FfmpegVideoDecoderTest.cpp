// The video decoder on files made here: the frame at a play time, the end, and damaged files.
#include "engine/video/FfmpegVideoDecoder.h"

#include "TestVideo.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace {

using engine::video::FrameStatus;

// Gives every test its own folder with a small video, whose frames can be told apart by their red
// value.
class VideoDecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running side by side do not share files.
        // Clearing the folder first removes what an aborted run left behind.
        folder =
            std::filesystem::temp_directory_path() /
            ("kraakel-video-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        video = folder / "counting.mp4";
        // A failed assertion in SetUp keeps the test body from running, so no test works on a
        // half-written video.
        ASSERT_TRUE(videotest::writeCountingVideo(video, Frames, Fps));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Twelve frames at ten a second make the 1.2 s expected below.
    static constexpr int Frames = 12;
    static constexpr int Fps = 10;
    std::filesystem::path folder;
    std::filesystem::path video;
};

TEST_F(VideoDecoderTest, EachPlayTimeShowsTheFrameDueThen) {
    engine::video::FfmpegVideoDecoder decoder;
    ASSERT_TRUE(decoder.open(video));
    EXPECT_EQ(decoder.width(), 64);
    EXPECT_EQ(decoder.height(), 48);
    EXPECT_NEAR(decoder.length(), 1.2, 0.15);

    engine::Image frame(32, 24); // scaled to the size asked for
    struct Step {
        double seconds;
        FrameStatus status;
        int frameShown;
    };
    // One decoder takes these in order, so each status depends on the step before. At 0.35 s frame
    // 3 is due, as it covers 0.3 to 0.4 s; the jump to 0.95 s skips frames 4 to 8. Past the end
    // the last frame stays in the image.
    const Step steps[] = {
        // Times between frame stamps, so rounding of the stamps cannot move a frame.
        {0.0, FrameStatus::New, 0},    {0.05, FrameStatus::Unchanged, 0}, {0.35, FrameStatus::New, 3},
        {0.95, FrameStatus::New, 9},   {1.15, FrameStatus::New, 11},      {1.18, FrameStatus::Unchanged, 11},
        {5.0, FrameStatus::Ended, 11},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(decoder.frameAt(step.seconds, frame), step.status) << step.seconds << " s";
        ASSERT_EQ(frame.width(), 32);
        const engine::Color centre = frame.pixel(16, 12);
        // Adding 0.5 rounds to the nearest byte before the red value is turned back into a frame
        // number.
        EXPECT_EQ(videotest::frameOfRed(static_cast<int>(centre.r * 255 + 0.5f)), step.frameShown)
            << step.seconds << " s";
    }
}

TEST_F(VideoDecoderTest, DamagedOrMissingFilesDoNotPlay) {
    std::vector<char> bytes(4096);
    // A fixed seed gives the same garbage on every run.
    std::mt19937 noise(7);
    for (char& b : bytes)
        b = static_cast<char>(noise());
    std::ofstream(folder / "garbage.mp4", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Opening the stream is enough to create a file of zero bytes.
    std::ofstream(folder / "empty.mp4", std::ios::binary);
    std::filesystem::copy_file(video, folder / "cut.mp4");
    // Unlike the garbage, the cut file begins as a real video does.
    std::filesystem::resize_file(folder / "cut.mp4", std::filesystem::file_size(video) / 2);

    for (const char* name : {"garbage.mp4", "empty.mp4", "cut.mp4", "missing.mp4"}) {
        engine::video::FfmpegVideoDecoder decoder;
        EXPECT_FALSE(decoder.open(folder / name)) << name;
        // Starts empty, so any picture written after the failed open would show.
        engine::Image frame;
        EXPECT_EQ(decoder.frameAt(0, frame), FrameStatus::Ended) << name;
        EXPECT_TRUE(frame.empty()) << name;
        EXPECT_EQ(decoder.length(), 0) << name;
    }
}

} // namespace
