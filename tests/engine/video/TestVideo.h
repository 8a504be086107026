// Writes a small MP4 for the video tests: `frames` pictures at `fps`, each one flat colour whose
// red part counts up the frames (frame i has red 20 * i), so a decoded picture tells its number.
#pragma once

#include <filesystem>

namespace videotest {

bool writeCountingVideo(const std::filesystem::path& file, int frames, int fps, int width = 64,
                        int height = 48);

/// The frame number a decoded colour stands for.
inline int frameOfRed(int red) {
    return (red + 10) / 20;
}

} // namespace videotest
