#include "engine/audio/AudioClip.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <optional>
#include <sndfile.h>
#include <string>

namespace engine {

namespace {

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, SndFileCloser>;

} // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate)
    : m_samples(std::move(samples)), m_channels(std::clamp(channels, 1, 2)),
      m_sampleRate(std::max(sampleRate, 1)) {
    // A trailing part frame would make the frame count lie; drop it.
    m_samples.resize(m_samples.size() - m_samples.size() % static_cast<size_t>(m_channels));
    m_frames = m_samples.size() / static_cast<size_t>(m_channels);
}

AudioClip::AudioClip(std::filesystem::path file, size_t frames, int channels, int sampleRate)
    : m_file(std::move(file)), m_frames(frames), m_channels(channels), m_sampleRate(sampleRate) {}

namespace {

/// The whole of an open file, from where it stands; empty on broken data.
std::optional<std::vector<int16_t>> decode(SNDFILE* handle, const SF_INFO& info) {
    std::vector<int16_t> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t read = sf_readf_short(handle, samples.data(), info.frames);
    if (read < 0) return std::nullopt;
    samples.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
    return samples;
}

} // namespace

std::span<const int16_t> AudioClip::samples() const {
    if (!streamed() || !m_samples.empty()) return m_samples;
    SF_INFO info{};
    SndFilePtr handle(sf_open(m_file.c_str(), SFM_READ, &info));
    if (!handle) {
        log::error("{}: cannot read sound: {}", m_file.string(), sf_strerror(nullptr));
        return m_samples;
    }
    if (auto samples = decode(handle.get(), info)) m_samples = std::move(*samples);
    m_samples.resize(std::min(m_samples.size(), m_frames * static_cast<size_t>(m_channels)));
    return m_samples;
}

std::shared_ptr<AudioClip> AudioClip::read(const std::filesystem::path& file) {
    SF_INFO info{};
    SndFilePtr handle(sf_open(file.c_str(), SFM_READ, &info));
    if (!handle) {
        log::error("{}: cannot read sound: {}", file.string(), sf_strerror(nullptr));
        return nullptr;
    }
    if (info.channels < 1 || info.channels > 2) {
        log::error("{}: {} channels; sounds are mono or stereo", file.string(), info.channels);
        return nullptr;
    }
    // Float and Vorbis data (-1..1) come back scaled to the 16-bit range as they are. The
    // float-to-int scaling command must stay off: it stretches every file to full scale by its
    // own peak, so music would play louder than it was levelled and at the edge of clipping.
    if (info.samplerate > 0 && static_cast<double>(info.frames) > StreamSeconds * info.samplerate)
        return std::shared_ptr<AudioClip>(
            new AudioClip(file, static_cast<size_t>(info.frames), info.channels, info.samplerate));
    auto samples = decode(handle.get(), info);
    if (!samples) {
        log::error("{}: broken sound data", file.string());
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(*samples), info.channels, info.samplerate);
}

bool AudioClip::write(const std::filesystem::path& file) const {
    SF_INFO info{};
    info.samplerate = m_sampleRate;
    info.channels = m_channels;
    const std::string ending = file.extension().string();
    if (ending == ".wav") {
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    } else if (ending == ".flac") {
        info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    } else if (ending == ".ogg") {
        info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    } else {
        log::error("{}: sounds are written as .wav, .flac or .ogg", file.string());
        return false;
    }
    SndFilePtr handle(sf_open(file.c_str(), SFM_WRITE, &info));
    if (!handle) {
        log::error("{}: cannot write sound: {}", file.string(), sf_strerror(nullptr));
        return false;
    }
    const std::span<const int16_t> all = samples();
    const auto frameCount = static_cast<sf_count_t>(all.size() / static_cast<size_t>(m_channels));
    return sf_writef_short(handle.get(), all.data(), frameCount) == frameCount;
}

} // namespace engine
