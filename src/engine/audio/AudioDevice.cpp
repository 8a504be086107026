/*
 * Plays clips through OpenAL, either on the default sound device or on a loopback device whose mix
 * `render()` pulls into memory and can record. Callers hold integer ids from `acquireSource()`,
 * which index both the OpenAL sources and their stream slots. `start()` plays a clip held in
 * memory from one cached buffer, and a streamed one from a short queue that `stream()` has to
 * refill regularly. The AL calls act on the context that `open()` makes current, so they must come
 * before the destructor drops it.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sndfile.h>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// Pausing the whole device (ALC_SOFT_pause_device); not in every alext.h, so declared here.
using DevicePauseFunction = void(ALC_APIENTRY*)(ALCdevice*);

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

/// Whether the environment asks OpenAL Soft for its null backend. That backend opens fine and
/// accepts everything, so it has to be recognised here to run silent without the mixing work.
bool nullDriverRequested() {
    // Matches the whole value only: a list that merely contains "null" among other drivers still
    // opens a device.
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    return drivers && std::string_view(drivers) == "null";
}

// A streamed clip plays from a queue of this many buffers of `StreamChunkFrames` sample frames
// each: some 0.7 s at 44.1 kHz, so a long frame does not leave the music starving.
constexpr int StreamBuffers = 4;
constexpr sf_count_t StreamChunkFrames = 8192;

// Null when the library does not know `name`, so results are tested before they are called. `F`
// must match the function's real signature, as the cast checks nothing.
template <class F> F extension(ALCdevice* device, const char* name) {
    return reinterpret_cast<F>(alcGetProcAddress(device, name));
}

} // namespace

// Holds the raw OpenAL handles and has no destructor for them: `~AudioDevice()` frees them, and
// until an `AudioDevice` exists each failing path in `open()` has to close what it opened.
struct AudioDevice::State {
    AudioOutputMode mode = AudioOutputMode::Silent;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    DevicePauseFunction pauseDevice = nullptr;
    DevicePauseFunction resumeDevice = nullptr;
    bool directChannels = false;

    std::vector<ALuint> sources;  // every source made, indexed by the ids handed out
    // Released sources stay in `sources`, so an id keeps its index for the life of the device.
    std::vector<int> freeSources; // ids ready for reuse
    // Set once the library refuses a source; from then on only released ones are handed out, and
    // the warning is logged once.
    bool outOfSources = false;

    struct Buffer {
        std::weak_ptr<AudioClip> clip; // tells a live clip from a new one at a reused address
        ALuint name = 0;
    };
    std::unordered_map<const AudioClip*, Buffer> buffers;

    /// A source playing a clip from its file; indexed like `sources`.
    struct Stream {
        std::unique_ptr<SNDFILE, SndFileCloser> file;
        int channels = 1;
        int sampleRate = 1;
        bool loop = false;
        bool ended = false; // the file is read to its end and queued
        // Made when the source first streams and kept for later streams; a zero first name means
        // it never has.
        std::array<ALuint, StreamBuffers> buffers{};
    };
    std::vector<Stream> streams;
    std::vector<int16_t> chunk; // interleaved stereo, for one buffer

    /// Fills `buffer` with the stream's next chunk; false when there is nothing left to queue.
    bool fill(Stream& s, ALuint buffer) {
        // Two samples per frame whatever the file holds, since mono is doubled below; `raw` keeps
        // the file's own channel count.
        chunk.resize(static_cast<size_t>(StreamChunkFrames) * 2);
        std::vector<int16_t> raw(static_cast<size_t>(StreamChunkFrames) * static_cast<size_t>(s.channels));
        sf_count_t got = 0;
        bool rewound = false; // guards against a file with nothing in it
        // Reads until the chunk is full or the stream ends. A loop with 3000 frames left takes
        // those, gets 0, seeks to the start and reads 5192 more, so the seam falls inside one
        // buffer. A second empty read straight after a rewind ends the stream instead of spinning
        // for ever.
        while (got < StreamChunkFrames && !s.ended) {
            const sf_count_t read =
                sf_readf_short(s.file.get(), raw.data() + got * s.channels, StreamChunkFrames - got);
            if (read > 0) {
                got += read;
                rewound = false;
                continue;
            }
            // At the end: a loop goes on from the first frame, without a gap.
            if (!s.loop || rewound || sf_seek(s.file.get(), 0, SEEK_SET) < 0) {
                s.ended = true;
            } else {
                rewound = true;
            }
        }
        // A short last chunk still counts and is queued at its real length; only an empty one
        // reports the end.
        if (got == 0) return false;
        for (sf_count_t i = 0; i < got; ++i) {
            const int16_t left = raw[static_cast<size_t>(i * s.channels)];
            chunk[static_cast<size_t>(2 * i)] = left;
            chunk[static_cast<size_t>(2 * i + 1)] =
                s.channels == 2 ? raw[static_cast<size_t>(2 * i + 1)] : left;
        }
        alBufferData(buffer, AL_FORMAT_STEREO16, chunk.data(),
                     static_cast<ALsizei>(got * 2 * sizeof(int16_t)), s.sampleRate);
        return true;
    }

    // Lies between -0.5 and 0.5, as `render()` rounds to the nearest whole frame; it is negative
    // after rounding up.
    double sampleCarry = 0; // fraction of a sample owed to the next frame
    std::vector<float> mix; // interleaved stereo
    std::unique_ptr<SNDFILE, SndFileCloser> recording;
};

// Null means no sound output: silent mode, the null driver, or a device or context that could not
// be had. The order is fixed: device, then context, then the AL extension query, which needs a
// current context.
std::unique_ptr<AudioDevice> AudioDevice::open(AudioOutputMode mode) {
    if (mode == AudioOutputMode::Silent) return nullptr;
    auto state = std::make_unique<State>();
    state->mode = mode;

    std::vector<ALCint> attributes;
    if (mode == AudioOutputMode::Device) {
        if (nullDriverRequested()) return nullptr;
        state->device = alcOpenDevice(nullptr);
        if (!state->device) return nullptr;
    } else {
        // Asked of no device in particular, because these functions are what create the loopback
        // device.
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
            log::warning("the sound library has no loopback mixing");
            return nullptr;
        }
        auto openLoopback = extension<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
        auto formatSupported =
            extension<LPALCISRENDERFORMATSUPPORTEDSOFT>(nullptr, "alcIsRenderFormatSupportedSOFT");
        state->renderSamples = extension<LPALCRENDERSAMPLESSOFT>(nullptr, "alcRenderSamplesSOFT");
        state->device = openLoopback ? openLoopback(nullptr) : nullptr;
        if (!state->device || !formatSupported || !state->renderSamples ||
            !formatSupported(state->device, MixerSampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
            log::warning("the sound library cannot mix 48 kHz stereo into memory");
            if (state->device) alcCloseDevice(state->device);
            return nullptr;
        }
        // A loopback device has no hardware format to follow, so the context is told rate,
        // channels and sample type. They must agree with the stereo float `mix` that `render()`
        // passes in.
        attributes = {ALC_FREQUENCY,   MixerSampleRate,      ALC_FORMAT_CHANNELS_SOFT,
                      ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT};
    }
    // Head-related filtering would colour every sound; the limiter keeps a loud mix from clipping.
    if (alcIsExtensionPresent(state->device, "ALC_SOFT_HRTF"))
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE});
    if (alcIsExtensionPresent(state->device, "ALC_SOFT_output_limiter"))
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
    // The attribute list is read up to a zero, so this has to be appended last.
    attributes.push_back(0);

    state->context = alcCreateContext(state->device, attributes.data());
    if (!state->context || !alcMakeContextCurrent(state->context)) {
        // Said as "no sound device" by the audio system: one line for the player, whatever the cause.
        if (state->context) alcDestroyContext(state->context);
        alcCloseDevice(state->device);
        return nullptr;
    }
    state->directChannels = alIsExtensionPresent("AL_SOFT_direct_channels");
    if (mode == AudioOutputMode::Device && alcIsExtensionPresent(state->device, "ALC_SOFT_pause_device")) {
        // Where the extension is absent both pointers stay null and `suspend()` does nothing.
        state->pauseDevice = extension<DevicePauseFunction>(state->device, "alcDevicePauseSOFT");
        state->resumeDevice = extension<DevicePauseFunction>(state->device, "alcDeviceResumeSOFT");
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

AudioDevice::AudioDevice(std::unique_ptr<State> state) : m_state(std::move(state)) {}

// Order matters: OpenAL refuses to delete a buffer still attached to a source, so sources go
// before both kinds of buffer. All of that needs the current context, which is then released and
// destroyed before its device is closed.
AudioDevice::~AudioDevice() {
    stopRecording();
    if (!m_state->sources.empty()) {
        for (ALuint source : m_state->sources)
            alSourceStop(source);
        alDeleteSources(static_cast<ALsizei>(m_state->sources.size()), m_state->sources.data());
    }
    for (auto& [clip, buffer] : m_state->buffers)
        alDeleteBuffers(1, &buffer.name);
    for (State::Stream& stream : m_state->streams)
        if (stream.buffers[0]) alDeleteBuffers(StreamBuffers, stream.buffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_state->context);
    alcCloseDevice(m_state->device);
}

AudioOutputMode AudioDevice::mode() const {
    return m_state->mode;
}

// Reuses a released id first, and makes a new source only when none is free. Returns -1 when the
// library has no more; the playing methods ignore a negative id, so a sound without a voice is
// simply not heard.
int AudioDevice::acquireSource() {
    if (!m_state->freeSources.empty()) {
        const int id = m_state->freeSources.back();
        m_state->freeSources.pop_back();
        return id;
    }
    if (m_state->outOfSources) return -1;
    ALuint source = 0;
    // Clears any earlier error, so the check below judges `alGenSources` alone.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        m_state->outOfSources = true;
        log::warning("the sound library has no more than {} voices", m_state->sources.size());
        return -1;
    }
    // Every sound plays flat to the listener: no distance, no panning beyond its own channels.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    if (m_state->directChannels) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    m_state->sources.push_back(source);
    // Grows in step with `sources`, as one id indexes both.
    m_state->streams.emplace_back();
    return static_cast<int>(m_state->sources.size()) - 1;
}

// Stops the source and detaches its buffer, which lets that buffer be deleted later, then closes
// the stream's file so that `stream()` passes the slot by. The source itself is kept for
// `acquireSource()`.
void AudioDevice::releaseSource(int source) {
    if (source < 0 || source >= static_cast<int>(m_state->sources.size())) return;
    const ALuint name = m_state->sources[static_cast<size_t>(source)];
    alSourceStop(name);
    alSourcei(name, AL_BUFFER, 0);
    m_state->streams[static_cast<size_t>(source)].file.reset();
    m_state->freeSources.push_back(source);
}

void AudioDevice::start(int source, const std::shared_ptr<AudioClip>& clip, double offsetSeconds, float gain,
                        float pitch, bool loop) {
    // An empty clip has no last frame to clamp to: `frames() - 1` would wrap round to a huge
    // number.
    if (source < 0 || !clip || clip->frames() == 0) return;
    const ALuint name = m_state->sources[static_cast<size_t>(source)];
    alSourcef(name, AL_PITCH, pitch);
    alSourcef(name, AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
    if (clip->streamed()) {
        startStream(source, clip, offsetSeconds, loop);
        return;
    }
    // A source that streamed before still has a queue and an open file. Both must go, or
    // `stream()` would keep feeding it.
    stopStream(source);
    const double lastFrame = static_cast<double>(clip->frames() - 1);
    // An offset past the end lands on the last frame: 3 s into a 2 s clip at 44100 Hz asks for
    // frame 132300 and gets 88199.
    const double offset = std::clamp(offsetSeconds * clip->sampleRate(), 0.0, lastFrame);
    alSourcei(name, AL_BUFFER, static_cast<ALint>(bufferFor(clip)));
    alSourcei(name, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcei(name, AL_SAMPLE_OFFSET, static_cast<ALint>(offset));
    alSourcePlay(name);
}

void AudioDevice::startStream(int source, const std::shared_ptr<AudioClip>& clip, double offsetSeconds,
                              bool loop) {
    const ALuint name = m_state->sources[static_cast<size_t>(source)];
    State::Stream& s = m_state->streams[static_cast<size_t>(source)];
    // The buffer can be detached only from a stopped source; setting it to 0 also empties the
    // queue, which frees the stream's buffers for refilling.
    alSourceStop(name);
    alSourcei(name, AL_BUFFER, 0);
    alSourcei(name, AL_LOOPING, AL_FALSE); // the stream loops itself, at the file's end
    SF_INFO info{};
    s.file.reset(sf_open(clip->file().c_str(), SFM_READ, &info));
    if (!s.file) {
        log::error("{}: cannot stream sound: {}", clip->file().string(), sf_strerror(nullptr));
        return;
    }
    s.channels = std::clamp(info.channels, 1, 2);
    s.sampleRate = std::max(info.samplerate, 1);
    s.loop = loop;
    s.ended = false;
    const auto last = static_cast<double>(std::max<sf_count_t>(info.frames - 1, 0));
    sf_seek(s.file.get(), static_cast<sf_count_t>(std::clamp(offsetSeconds * s.sampleRate, 0.0, last)),
            SEEK_SET);
    if (!s.buffers[0]) alGenBuffers(StreamBuffers, s.buffers.data());
    // Starting near the end may fill fewer than all buffers: 4410 frames before it, one short
    // buffer is queued and the next `fill()` returns false.
    for (ALuint buffer : s.buffers) {
        if (!m_state->fill(s, buffer)) break;
        alSourceQueueBuffers(name, 1, &buffer);
    }
    alSourcePlay(name);
}

void AudioDevice::stopStream(int source) {
    State::Stream& s = m_state->streams[static_cast<size_t>(source)];
    if (!s.file) return;
    const ALuint name = m_state->sources[static_cast<size_t>(source)];
    alSourceStop(name);
    alSourcei(name, AL_BUFFER, 0);
    s.file.reset();
}

// Swaps played buffers for fresh ones on each streaming source. It has to run again before the
// queued sound runs out, or the source stops.
void AudioDevice::stream() {
    for (size_t i = 0; i < m_state->streams.size(); ++i) {
        State::Stream& s = m_state->streams[i];
        if (!s.file) continue;
        const ALuint name = m_state->sources[i];
        ALint processed = 0, state = 0, queued = 0;
        alGetSourcei(name, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(name, 1, &buffer);
            // Once the file has ended, played buffers are left out, so the queue drains and the
            // source stops by itself.
            if (m_state->fill(s, buffer)) alSourceQueueBuffers(name, 1, &buffer);
        }
        alGetSourcei(name, AL_SOURCE_STATE, &state);
        alGetSourcei(name, AL_BUFFERS_QUEUED, &queued);
        // A source that ran dry during a long frame starts again where its queue goes on.
        if (state == AL_STOPPED && queued > 0 && !s.ended) alSourcePlay(name);
    }
}

void AudioDevice::setGain(int source, float gain) {
    if (source < 0) return;
    alSourcef(m_state->sources[static_cast<size_t>(source)], AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
}

void AudioDevice::pause(int source) {
    if (source >= 0) alSourcePause(m_state->sources[static_cast<size_t>(source)]);
}

// Takes the position from the caller rather than from where the source was paused. A stream is
// sought and its queue rebuilt; a clip in memory only has its sample offset moved.
void AudioDevice::resume(int source, double offsetSeconds) {
    if (source < 0) return;
    const ALuint name = m_state->sources[static_cast<size_t>(source)];
    if (State::Stream& s = m_state->streams[static_cast<size_t>(source)]; s.file) {
        // The stream reads on from the game's position; what was queued is let go.
        alSourceStop(name);
        alSourcei(name, AL_BUFFER, 0);
        // The seek below may go back from the end, and `fill()` reads nothing while this is set.
        s.ended = false;
        // The file's length is not kept in the stream, so seeking to the end finds it.
        const sf_count_t frames = sf_seek(s.file.get(), 0, SEEK_END);
        sf_seek(s.file.get(),
                std::clamp<sf_count_t>(static_cast<sf_count_t>(offsetSeconds * s.sampleRate), 0,
                                       std::max<sf_count_t>(frames - 1, 0)),
                SEEK_SET);
        for (ALuint buffer : s.buffers) {
            if (!m_state->fill(s, buffer)) break;
            alSourceQueueBuffers(name, 1, &buffer);
        }
        alSourcePlay(name);
        return;
    }
    ALint buffer = 0, frequency = 1;
    alGetSourcei(name, AL_BUFFER, &buffer);
    // Seconds become sample frames at the buffer's own rate: 1.5 s at 22050 Hz is frame 33075.
    if (buffer != 0) alGetBufferi(static_cast<ALuint>(buffer), AL_FREQUENCY, &frequency);
    alSourcei(name, AL_SAMPLE_OFFSET, static_cast<ALint>(std::max(0.0, offsetSeconds * frequency)));
    alSourcePlay(name);
}

void AudioDevice::setListenerGain(float gain) {
    alListenerf(AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
}

void AudioDevice::suspend(bool suspended) {
    DevicePauseFunction call = suspended ? m_state->pauseDevice : m_state->resumeDevice;
    if (call) call(m_state->device);
}

void AudioDevice::render(float seconds) {
    if (m_state->mode != AudioOutputMode::Mixer || seconds <= 0) return;
    // Frame times rarely give whole samples, so the remainder is carried over. At 48 kHz, steps of
    // 1/144 s want 333.33 each and render 333, 334 and 333: exactly 1000 after three, with no
    // drift between sound and game time.
    const double wanted = m_state->sampleCarry + static_cast<double>(seconds) * MixerSampleRate;
    const auto frames = static_cast<long>(std::llround(wanted));
    m_state->sampleCarry = wanted - static_cast<double>(frames);
    if (frames <= 0) return;
    m_state->mix.resize(static_cast<size_t>(frames) * 2);
    m_state->renderSamples(m_state->device, m_state->mix.data(), static_cast<ALCsizei>(frames));
    if (m_state->recording) sf_writef_float(m_state->recording.get(), m_state->mix.data(), frames);
}

bool AudioDevice::startRecording(const std::filesystem::path& file) {
    if (m_state->mode != AudioOutputMode::Mixer) {
        log::warning("{}: only the mixer output can be recorded", file.string());
        return false;
    }
    // Comes before the open, so recording to the same path again first closes the earlier file. If
    // the open then fails, no recording is running.
    stopRecording();
    SF_INFO info{};
    info.samplerate = MixerSampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    m_state->recording.reset(sf_open(file.c_str(), SFM_WRITE, &info));
    if (!m_state->recording) {
        log::error("{}: cannot write the recording: {}", file.string(), sf_strerror(nullptr));
        return false;
    }
    // Clip anything past full scale rather than let it wrap round.
    sf_command(m_state->recording.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return true;
}

void AudioDevice::stopRecording() {
    // Closing the file completes it; without a recording this does nothing.
    m_state->recording.reset();
}

bool AudioDevice::recording() const {
    return m_state->recording != nullptr;
}

void AudioDevice::dropExpiredBuffers() {
    for (auto it = m_state->buffers.begin(); it != m_state->buffers.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.name);
            // `erase` returns the next entry; advancing the erased iterator would be undefined.
            it = m_state->buffers.erase(it);
        } else {
            ++it;
        }
    }
}

// Uploads a clip the first time it plays and returns the cached buffer afterwards. A hit needs
// both the address and the live clip to match. On a miss the sweep removes a stale entry at this
// address first, so the assignment at the end cannot overwrite a buffer name that was never
// deleted.
unsigned AudioDevice::bufferFor(const std::shared_ptr<AudioClip>& clip) {
    auto found = m_state->buffers.find(clip.get());
    if (found != m_state->buffers.end() && found->second.clip.lock() == clip) return found->second.name;
    dropExpiredBuffers();

    // Mono clips go up as two equal channels: the library would pan a mono sound to the centre
    // some 4.5 dB down, and the game's sounds are levelled as they were made.
    std::vector<int16_t> stereo;
    std::span<const int16_t> samples = clip->samples();
    if (clip->channels() == 1) {
        stereo.resize(samples.size() * 2);
        for (size_t i = 0; i < samples.size(); ++i)
            stereo[2 * i] = stereo[2 * i + 1] = samples[i];
        // Now views the local `stereo`, which has to live until `alBufferData` has copied the
        // samples.
        samples = stereo;
    }
    ALuint name = 0;
    alGenBuffers(1, &name);
    alBufferData(name, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 clip->sampleRate());
    m_state->buffers[clip.get()] = State::Buffer{clip, name};
    return name;
}

} // namespace engine
