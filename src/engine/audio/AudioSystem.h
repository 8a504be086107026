/// The sound service of a world: owns the output and, each frame, moves every audio manager's
/// voices on by the frame time and mirrors them onto the output.
///
/// With no sound device (none there, `ALSOFT_DRIVERS=null`, a headless machine) it logs one line
/// and runs silent; the managers behave exactly the same. The mixer output renders exactly the
/// frame's share of samples in each frame (800 at 48 kHz for 1/60 s), so a recording of the same
/// run is the same file.
#pragma once

#include "engine/audio/AudioOutputMode.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class AudioDevice;
class AudioManager;

class AudioSystem : public WorldSystem {
public:
    explicit AudioSystem(AudioOutputMode mode = AudioOutputMode::Device);
    ~AudioSystem() override;

    /// The output it got: `Silent` when the one asked for could not be opened.
    AudioOutputMode mode() const;

    /// Mixer output only: writes the mix from the next frame on to a 48 kHz stereo 16-bit WAV.
    bool startRecording(const std::filesystem::path& file);
    /// Closes the recording; it also closes when the system goes.
    void stopRecording();
    bool recording() const;

    void animate() override;
    void worldClosing() override;

    /// Managers join and leave by themselves when they wake and go.
    void attach(AudioManager& manager);
    void detach(AudioManager& manager);
    /// Holds the output while the application is away.
    void suspend(bool suspended);

private:
    std::unique_ptr<AudioDevice> m_device;
    std::vector<Ref<AudioManager>> m_managers;
};

} // namespace engine
