/// Registration of the sound service: the audio manager for content files, and the loader that
/// reads .wav, .ogg and .flac files as `AudioClip`s.
#pragma once

namespace engine {

void registerAudioComponents();
void registerAudioResources();

} // namespace engine
