/*
 * Measures the loudness of samples held in memory and moves them to and from sound files. Both
 * file functions open, transfer and close a libsndfile handle before they return or throw over a
 * short write, so no handle outlives a call.
 */
#include "AudioFile.h"

#include <cmath>
#include <sndfile.h>
#include <stdexcept>

namespace bake {

float AudioData::peak() const {
    float loudest = 0;
    for (float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

float AudioData::rms() const {
    if (samples.empty()) return 0;
    // Summed in double, since a float would lose small squares once the sum of a long sound grows
    // large.
    double sum = 0;
    for (float sample : samples)
        sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void writeWav(const std::filesystem::path& file, const AudioData& audio) {
    SF_INFO info{};
    info.samplerate = audio.rate;
    info.channels = audio.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(file.string().c_str(), SFM_WRITE, &info);
    // There is no handle after a failed open, so the reason is asked for with a null one.
    if (out == nullptr)
        throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
    // Values at full scale are clipped, not wrapped, on the way to 16 bits.
    sf_command(out, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto frames = static_cast<sf_count_t>(audio.frames());
    const sf_count_t written = sf_writef_float(out, audio.samples.data(), frames);
    sf_close(out);
    if (written != frames) throw std::runtime_error("cannot write all of " + file.string());
}

AudioData readAudio(const std::filesystem::path& file) {
    // libsndfile wants the format field zero when it opens a file for reading, except for raw
    // data.
    SF_INFO info{};
    SNDFILE* in = sf_open(file.string().c_str(), SFM_READ, &info);
    if (in == nullptr) throw std::runtime_error("cannot read " + file.string() + ": " + sf_strerror(nullptr));
    AudioData audio;
    audio.rate = info.samplerate;
    audio.channels = info.channels;
    audio.samples.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t read = sf_readf_float(in, audio.samples.data(), info.frames);
    sf_close(in);
    // Cuts off the frames the header promised but the decoder did not deliver.
    audio.samples.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
    return audio;
}

} // namespace bake
