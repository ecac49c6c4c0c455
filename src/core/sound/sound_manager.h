#pragma once

#include "core/hub.h"
#include "core/sound/audio_clip_type.h"
#include "core/sound/audio_mixer_type.h"

#include <array>
#include <map>

namespace engine {
class AudioClip;
class AudioMixerGroup;
class Playback;
} // namespace engine

namespace game {

struct PlayOptions {
    AudioMixerType audioMixerType = AudioMixerType::Sound;
    bool loop = false;
    float delay = 0;
    /// The sound is refused while this many copies of it play.
    int maxSameClip = 1;
    float volume = 1;
    /// Keeps the clip's minimum gap between two starts.
    bool needUseDelayAfterPrevious = false;
};

/// Plays the game's sounds: `SoundManager::Play(AudioClipType::swap, {.maxSameClip = 5})`. Until start-up has made the
/// service, and after the quit, every call does nothing.
class SoundManager final : public BaseController {
public:
    static constexpr float FadeSeconds = 0.5f;

    SoundManager(bool isActiveMusic, bool isActiveSfx);
    ~SoundManager() override;

    void LoadSources(const IResourceManager& resourceManager);

    static void Play(AudioClipType type, PlayOptions options = {});
    static void PlayLoop(AudioClipType type, float durationSeconds, PlayOptions options = {});
    static void FadeInAndPlaySound(AudioClipType type, AudioMixerType mixer = AudioMixerType::Sound, bool loop = false,
                                   float durationSeconds = FadeSeconds, float volume = 1);

    // Only the oldest sound that matches is faded out.
    static void FadeOutAndStopSound(AudioClipType type, float durationSeconds = FadeSeconds);
    static void FadeOutAndStopSoundByType(AudioMixerType mixer, float durationSeconds = FadeSeconds);

    static void StopAllSounds();

    /// Stops all sounds, for good.
    static void Destroy();

    static void SetMusicState(bool isActive);
    static void SetSfxState(bool isActive);

    // For sources that play by themselves. Null while there is none.
    static engine::AudioMixerGroup* GetAudioMixer(AudioMixerType mixer);
    static std::shared_ptr<const engine::AudioClip> GetClip(AudioClipType type);

private:
    /// One sound that plays.
    struct Sound {
        std::shared_ptr<engine::Playback> playback;
        AudioClipType clipType{};
        AudioMixerType mixerType{};
        RoutineHandle fade;
    };

    static SoundManager* Running();
    static void SetState(AudioMixerType mixer, bool isActive);
    std::shared_ptr<Sound> Start(AudioClipType type, const PlayOptions& options);
    bool EarlyToPlay(AudioClipType type);
    void ForgetFinished();
    void FadeOutFirst(const std::function<bool(const Sound&)>& matches, float seconds);
    void FadeTo(const std::shared_ptr<Sound>& sound, float volume, float seconds);

    std::array<engine::AudioMixerGroup*, 3> _groups{};
    std::map<AudioClipType, std::shared_ptr<const engine::AudioClip>> _clips;
    std::vector<std::shared_ptr<Sound>> _playingSound;
    std::map<AudioClipType, double> _previousSoundPlayTime;
    engine::RoutineRunner _fades;
    bool _destroyed = false;
};

} // namespace game
