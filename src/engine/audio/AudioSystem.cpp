/*
 * Owns the output device and drives the attached managers once per frame. Without a device the
 * mirroring and rendering drop out, while the clocks still move on by the same frame time.
 * Managers are held as Refs that are tested for null, since one may be gone before it is detached.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>

namespace engine {

AudioSystem::AudioSystem(AudioOutputMode mode) : m_device(AudioDevice::open(mode)) {
    if (!m_device && mode != AudioOutputMode::Silent) log::info("no sound device: running silent");
}

AudioSystem::~AudioSystem() = default;

AudioOutputMode AudioSystem::mode() const {
    return m_device ? m_device->mode() : AudioOutputMode::Silent;
}

bool AudioSystem::startRecording(const std::filesystem::path& file) {
    if (!m_device) {
        log::warning("{}: there is no mix to record while running silent", file.string());
        return false;
    }
    return m_device->startRecording(file);
}

void AudioSystem::stopRecording() {
    if (m_device) m_device->stopRecording();
}

bool AudioSystem::recording() const {
    return m_device && m_device->recording();
}

void AudioSystem::animate() {
    // The loops below dereference each Ref without a test, so empty ones go first.
    std::erase_if(m_managers, [](const Ref<AudioManager>& m) { return !m; });
    const float seconds = Time::unscaledDeltaTime();
    if (m_device) {
        // All managers share one device, so each is mirrored before the single render mixes the
        // frame. Clocks move afterwards, so a voice starts from its position before this frame.
        for (const Ref<AudioManager>& manager : m_managers)
            manager->mirror(*m_device);
        m_device->stream();
        m_device->render(seconds);
    }
    for (const Ref<AudioManager>& manager : m_managers)
        manager->advance(seconds);
}

void AudioSystem::worldClosing() {
    for (const Ref<AudioManager>& manager : m_managers)
        if (manager && m_device) manager->releaseSources(*m_device);
    m_managers.clear();
    stopRecording();
}

void AudioSystem::attach(AudioManager& manager) {
    // A manager listed twice would have its clocks advanced twice a frame.
    if (std::find(m_managers.begin(), m_managers.end(), Ref<AudioManager>(manager)) == m_managers.end())
        m_managers.emplace_back(manager);
}

void AudioSystem::detach(AudioManager& manager) {
    if (m_device) manager.releaseSources(*m_device);
    std::erase(m_managers, Ref<AudioManager>(manager));
}

void AudioSystem::suspend(bool suspended) {
    if (m_device) m_device->suspend(suspended);
}

} // namespace engine
