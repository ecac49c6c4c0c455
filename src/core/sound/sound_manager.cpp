/*
 * Plays sounds through one service that static calls look up afresh each time. `Start` checks the
 * clip, the number of copies and the minimum gap, then adds the new sound to the end of a list
 * that holds what is playing, oldest first. Fades run as routines on single playbacks; a sound
 * that fades out leaves the list at once and is stopped by its routine. Groups are made in the
 * constructor, but clips come only with `LoadSources`.
 */
#include "core/sound/sound_manager.h"

#include "core/resources/resource_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/events/event_system.h"

#include <algorithm>

namespace game {
namespace {

/// The least time between two starts of a clip, for those who ask for it.
const std::map<AudioClipType, double> SoundDelayAfterPreviousSeconds = {{AudioClipType::falling, 0.08}};

/// A sound that is faded to nothing is stopped.
Routine Fade(std::shared_ptr<engine::Playback> playback, float volume, float seconds)
{
    // Starts from the volume of this moment, so a fade that replaces another goes on without a
    // jump.
    const float from = playback->settings.volume;
    // From 1 to 0 in 5 seconds, the volume is 0.6 after 2 seconds. With 0 seconds the loop is
    // never entered, so nothing is divided by zero and the target is set directly.
    for (const double start = engine::Now(); engine::Now() < start + seconds; co_await NextFrame())
        playback->settings.volume = engine::Lerp(from, volume, float(engine::Now() - start) / seconds);

    // The last frame of the loop falls short of the end, so the exact target is set here; the
    // comparison with 0 below relies on it.
    playback->settings.volume = volume;
    if (volume == 0)
        playback->Stop();
}

} // namespace

SoundManager::SoundManager(bool isActiveMusic, bool isActiveSfx)
{
    engine::AudioSystem& audio = engine::AudioSystem::Current();
    auto& effects = audio.AddGroup("Sound", audio.Master());
    auto& music = audio.AddGroup("Music", audio.Master());
    // In the order of `AudioMixerType`, whose values `GetAudioMixer` uses as indices. Weather
    // hangs below the effects, so muting the effects mutes it too.
    _groups = {&effects, &music, &audio.AddGroup("Weather", effects)};

    music.SetDecibels(isActiveMusic ? 0 : engine::AudioMixerGroup::MutedDecibels);
    effects.SetDecibels(isActiveSfx ? 0 : engine::AudioMixerGroup::MutedDecibels);

    engine::EventSystem::Current().ControlClicked.Connect(this, [] { Play(AudioClipType::tap); });
}

SoundManager::~SoundManager() = default;

void SoundManager::LoadSources(const IResourceManager& resourceManager)
{
    // A clip is found by the name of its enumerator. The resource manager returns null until a
    // group of sounds is loaded, so this has to run after that; a null stored here is reported by
    // `GetClip`.
    for (const AudioClipType type : engine::EnumValues<AudioClipType>())
        _clips[type] = resourceManager.GetSoundByName(EnumName(type));
}

void SoundManager::Play(AudioClipType type, PlayOptions options)
{
    if (SoundManager* self = Running())
        self->Start(type, options);
}

void SoundManager::PlayLoop(AudioClipType type, float durationSeconds, PlayOptions options)
{
    SoundManager* self = Running();
    options.loop = true;
    // The timer holds the sound itself, so it can still stop it when the list has dropped it.
    if (const auto sound = self ? self->Start(type, options) : nullptr)
        engine::After(self, durationSeconds, [sound] { sound->playback->Stop(); });
}

void SoundManager::FadeInAndPlaySound(AudioClipType type, AudioMixerType mixer, bool loop, float durationSeconds,
                                      float volume)
{
    SoundManager* self = Running();
    if (!self)
        return;

    // Starts silent. If a copy is playing already, `Start` refuses a second one, and the loop
    // below fades the existing copy to the new volume instead.
    self->Start(type, {.audioMixerType = mixer, .loop = loop, .volume = 0});
    for (const auto& sound : self->_playingSound)
        if (sound->clipType == type)
            self->FadeTo(sound, volume, durationSeconds);
}

void SoundManager::FadeOutAndStopSound(AudioClipType type, float durationSeconds)
{
    if (SoundManager* self = Running())
        self->FadeOutFirst([type](const Sound& sound) { return sound.clipType == type; }, durationSeconds);
}

void SoundManager::FadeOutAndStopSoundByType(AudioMixerType mixer, float durationSeconds)
{
    if (SoundManager* self = Running())
        self->FadeOutFirst([mixer](const Sound& sound) { return sound.mixerType == mixer; }, durationSeconds);
}

void SoundManager::StopAllSounds()
{
    if (SoundManager* self = Running())
        for (const auto& sound : std::exchange(self->_playingSound, {}))
            sound->playback->Stop();
}

void SoundManager::Destroy()
{
    // Must come before the flag is set: `StopAllSounds` goes through `Running`, which returns null
    // from then on.
    StopAllSounds();
    if (SoundManager* self = Running())
        self->_destroyed = true;
}

void SoundManager::SetMusicState(bool isActive)
{
    SetState(AudioMixerType::Music, isActive);
}

void SoundManager::SetSfxState(bool isActive)
{
    SetState(AudioMixerType::Sound, isActive);
}

engine::AudioMixerGroup* SoundManager::GetAudioMixer(AudioMixerType mixer)
{
    const SoundManager* self = Running();
    const auto index = static_cast<std::size_t>(mixer);
    return self && index < self->_groups.size() ? self->_groups[index] : nullptr;
}

std::shared_ptr<const engine::AudioClip> SoundManager::GetClip(AudioClipType type)
{
    SoundManager* self = Running();
    auto clip = self ? self->_clips[type] : nullptr;
    if (!clip)
        Log::Warning("sound : {} not found", EnumName(type));
    return clip;
}

SoundManager* SoundManager::Running()
{
    auto* self = FindService<SoundManager>();
    return self && !self->_destroyed ? self : nullptr;
}

void SoundManager::SetState(AudioMixerType mixer, bool isActive)
{
    if (engine::AudioMixerGroup* group = GetAudioMixer(mixer))
        group->SetDecibels(isActive ? 0 : engine::AudioMixerGroup::MutedDecibels);
}

std::shared_ptr<SoundManager::Sound> SoundManager::Start(AudioClipType type, const PlayOptions& options)
{
    const auto clip = GetClip(type);
    // Finished sounds are dropped first, so that they do not count against `maxSameClip`. A sound
    // that is fading out does not count either, as `FadeOutFirst` has taken it off the list.
    ForgetFinished();
    if (!clip || std::ranges::count(_playingSound, type, &Sound::clipType) >= options.maxSameClip)
        return nullptr;
    // Asked last, because `EarlyToPlay` records the time of a start; a sound refused for its
    // copies leaves that time alone.
    if (options.needUseDelayAfterPrevious && EarlyToPlay(type))
        return nullptr;

    const engine::SoundSettings settings{options.volume, options.loop, GetAudioMixer(options.audioMixerType)};
    auto playback = engine::AudioSystem::Current().Play(clip, settings, std::max(options.delay, 0.f));
    return _playingSound.emplace_back(std::make_shared<Sound>(std::move(playback), type, options.audioMixerType));
}

bool SoundManager::EarlyToPlay(AudioClipType type)
{
    const auto gap = SoundDelayAfterPreviousSeconds.find(type);
    // Asking for the gap with a clip that has no entry in the table throws rather than plays.
    if (gap == SoundDelayAfterPreviousSeconds.end())
        throw std::invalid_argument("this audioClipType not added in _soundDelayAfterPrevious");

    // After a start at 10.00, `falling` is refused at 10.05 and allowed at 10.09: a refusal leaves
    // the stored time as it was, so quick repeats do not push the next start back.
    double& previous = _previousSoundPlayTime[type];
    if (engine::Now() - previous < gap->second)
        return true;
    previous = engine::Now();
    return false;
}

void SoundManager::ForgetFinished()
{
    std::erase_if(_playingSound, [](const auto& sound) { return !sound->playback->IsPlaying(); });
}

void SoundManager::FadeOutFirst(const std::function<bool(const Sound&)>& matches, float seconds)
{
    // Without this, a sound that has already ended could be the first match, and the one still
    // heard would play on.
    ForgetFinished();
    const auto first = std::ranges::find_if(_playingSound, [&](const auto& sound) { return matches(*sound); });
    if (first == _playingSound.end())
        return;

    // Forgotten at once, so that a new copy may start during the fade.
    FadeTo(*first, 0, seconds);
    // Erased only after `FadeTo`, which takes a reference to this element of the list.
    _playingSound.erase(first);
}

void SoundManager::FadeTo(const std::shared_ptr<Sound>& sound, float volume, float seconds)
{
    // Two fades on one playback would both write its volume in each frame, so the earlier one ends
    // first.
    sound->fade.Stop();
    sound->fade = _fades.Start(Fade(sound->playback, volume, seconds));
}

} // namespace game
