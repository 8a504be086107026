/// A sound held in memory: 16-bit PCM, mono or stereo, read from .wav, .ogg or .flac.
#pragma once

#include "engine/resources/Resource.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioClip : public Resource {
public:
    /// `samples` interleaved by channel; `channels` is 1 or 2, `sampleRate` in Hz.
    AudioClip(std::vector<int16_t> samples, int channels, int sampleRate);

    /// Reads a sound file; nullptr (and a log line naming the file) when it cannot. Files with
    /// more than two channels are refused, as nothing in the game mixes surround.
    static std::shared_ptr<AudioClip> read(const std::filesystem::path& file);
    /// Writes the clip in the format its ending names: 16-bit .wav or .flac, or Vorbis .ogg.
    /// False (and a log line) for another ending or a file that cannot be made.
    bool write(const std::filesystem::path& file) const;

    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    /// Sample frames: one sample per channel each.
    size_t frames() const { return m_samples.size() / static_cast<size_t>(m_channels); }
    double seconds() const { return static_cast<double>(frames()) / m_sampleRate; }
    std::span<const int16_t> samples() const { return m_samples; }

private:
    std::vector<int16_t> m_samples;
    int m_channels;
    int m_sampleRate;
};

} // namespace engine
