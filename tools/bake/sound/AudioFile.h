/// Reading and writing sound files through libsndfile.
#pragma once

#include <filesystem>
#include <vector>

namespace bake {

struct AudioData {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples; // interleaved, -1..1

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double seconds() const { return static_cast<double>(frames()) / rate; }
    float peak() const;
    /// Root mean square over every sample.
    float rms() const;
};

/// 16-bit PCM WAV. Throws on failure.
void writeWav(const std::filesystem::path& file, const AudioData& audio);
/// Any format libsndfile reads (WAV, Ogg Vorbis, FLAC). Throws on failure.
AudioData readAudio(const std::filesystem::path& file);

} // namespace bake
