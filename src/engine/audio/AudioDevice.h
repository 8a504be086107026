/// The sound output behind the audio system: an OpenAL Soft device and its sources, either a
/// real one or the loopback mixer that renders each frame into memory (and into a WAV while
/// recording). Voices of the audio manager mirror their state onto its sources; nothing of the
/// game's playing state is ever read back from it. Not for game code.
#pragma once

#include "engine/audio/AudioOutputMode.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

class AudioClip;

class AudioDevice {
public:
    /// The mixer's rate and the rate recordings are written at.
    static constexpr int MixerSampleRate = 48000;

    /// Opens the output of `mode`; nullptr when there is none to be had (the caller runs silent).
    static std::unique_ptr<AudioDevice> open(AudioOutputMode mode);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    AudioOutputMode mode() const;

    /// A free source, or -1 when the library has no more.
    int acquireSource();
    /// Stops the source and returns it to the pool.
    void releaseSource(int source);
    /// Starts `clip` on `source` from `offsetSeconds`, at `gain` 0..1 and `pitch` as a speed factor.
    void start(int source, const std::shared_ptr<AudioClip>& clip, double offsetSeconds, float gain,
               float pitch, bool loop);
    void setGain(int source, float gain);
    void pause(int source);
    /// Continues a paused source from `offsetSeconds`, so it agrees with the game's clock again.
    void resume(int source, double offsetSeconds);
    /// Tops up the queues of the sources that stream their clip from its file; once a frame,
    /// before `render`.
    void stream();
    /// The master volume, 0..1.
    void setListenerGain(float gain);
    /// Holds or releases the whole output while the application is away.
    void suspend(bool suspended);

    /// Mixer only: renders `seconds` of output (whole samples; fractions carry to the next frame)
    /// and appends them to the recording, if one runs.
    void render(float seconds);
    /// Mixer only: writes everything rendered from now on to a 48 kHz stereo 16-bit WAV.
    bool startRecording(const std::filesystem::path& file);
    void stopRecording();
    bool recording() const;

private:
    struct State;
    explicit AudioDevice(std::unique_ptr<State> state);
    void dropExpiredBuffers();
    unsigned bufferFor(const std::shared_ptr<AudioClip>& clip);
    void startStream(int source, const std::shared_ptr<AudioClip>& clip, double offsetSeconds, bool loop);
    void stopStream(int source);

    std::unique_ptr<State> m_state;
};

} // namespace engine
