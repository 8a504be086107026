/// Where the sound of the game goes.
#pragma once

namespace engine {

enum class AudioOutputMode {
    Device, // the system's sound card; silent when there is none
    Mixer,  // OpenAL Soft's loopback device: exactly each frame's samples, rendered in that frame
    Silent, // no output at all
};

} // namespace engine
