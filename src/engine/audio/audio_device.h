#pragma once

#include "engine/audio/voice_mixer.h"

#include <cstdint>

namespace engine {

/// The loudspeakers, fed by a mixer on the system's audio thread.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// False when the machine has no sound device.
    bool IsOpen() const { return _id != 0; }
    VoiceMixer& Mixer() { return _mixer; }

private:
    VoiceMixer _mixer;
    bool _systemStarted = false;
    std::uint32_t _id = 0;
};

} // namespace engine
