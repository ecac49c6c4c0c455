#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

/// About 23 ms: short enough for a tap to sound at once, long enough to start many voices within one block.
constexpr int BlockFrames = 1024;

void FillBlock(void* mixer, Uint8* bytes, int size)
{
    static_cast<VoiceMixer*>(mixer)->Render({reinterpret_cast<AudioFrame*>(bytes), size / sizeof(AudioFrame)});
}

/// Without a sound card the system's sound libraries print a screenful, which is of no use to a player.
class QuietStderr {
public:
    QuietStderr()
    {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~QuietStderr()
    {
        dup2(_stderr, STDERR_FILENO);
        close(_stderr);
    }

private:
    int _stderr = dup(STDERR_FILENO);
};

} // namespace

AudioDevice::AudioDevice()
{
    const QuietStderr quiet;
    _systemStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!_systemStarted)
        return;
    const SDL_AudioSpec format{.freq = VoiceMixer::SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BlockFrames,
                               .callback = FillBlock,
                               .userdata = &_mixer};
    _id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (IsOpen())
        SDL_PauseAudioDevice(_id, 0);
}

AudioDevice::~AudioDevice()
{
    if (IsOpen())
        SDL_CloseAudioDevice(_id);
    if (_systemStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace engine
