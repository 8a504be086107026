/// A sound: 16-bit PCM, mono or stereo, read from .wav, .ogg or .flac. Short sounds are held in
/// memory; long ones (the music loops) stay in their file and are streamed while they play.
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

    /// Sounds longer than this (seconds) are streamed from their file rather than decoded whole.
    static constexpr double StreamSeconds = 5.0;

    /// Reads a sound file; nullptr (and a log line naming the file) when it cannot. Files with
    /// more than two channels are refused, as nothing in the game mixes surround. A file longer
    /// than `StreamSeconds` is only opened to learn its format and length.
    static std::shared_ptr<AudioClip> read(const std::filesystem::path& file);
    /// Writes the clip in the format its ending names: 16-bit .wav or .flac, or Vorbis .ogg.
    /// False (and a log line) for another ending or a file that cannot be made.
    bool write(const std::filesystem::path& file) const;

    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    /// Sample frames: one sample per channel each.
    size_t frames() const { return m_frames; }
    double seconds() const { return static_cast<double>(frames()) / m_sampleRate; }
    /// Every sample, interleaved. A streamed clip decodes its whole file on the first call and
    /// keeps it: for checks and tools, not for playing.
    std::span<const int16_t> samples() const;

    /// Whether the clip stays in its file; `file()` names it.
    bool streamed() const { return !m_file.empty(); }
    const std::filesystem::path& file() const { return m_file; }

private:
    AudioClip(std::filesystem::path file, size_t frames, int channels, int sampleRate);

    mutable std::vector<int16_t> m_samples;
    std::filesystem::path m_file; // empty for a clip held in memory
    size_t m_frames = 0;
    int m_channels;
    int m_sampleRate;
};

} // namespace engine
