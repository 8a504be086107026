#include "engine/audio/AudioClip.h"

#include "engine/base/Log.h"

#include <algorithm>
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

    std::vector<int16_t> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t read = sf_readf_short(handle.get(), samples.data(), info.frames);
    if (read < 0) {
        log::error("{}: broken sound data", file.string());
        return nullptr;
    }
    samples.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
    return std::make_shared<AudioClip>(std::move(samples), info.channels, info.samplerate);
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
    const auto frameCount = static_cast<sf_count_t>(frames());
    return sf_writef_short(handle.get(), m_samples.data(), frameCount) == frameCount;
}

} // namespace engine
