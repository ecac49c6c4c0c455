#pragma once

#include "core/hub.h"
#include "core/sound/audio_clip_type.h"

namespace game {

enum class GlobalEffectType;

/// Chooses the music and the ambience by scene and time of day, and cross-fades them when the time of day changes.
class BramblefordSoundController final : public BaseController {
public:
    static constexpr float AmbientVolume = 0.3f;

    BramblefordSoundController();

    // Without an argument, for the saved time of day.
    static AudioClipType GetActualMusicClipType();
    static AudioClipType GetActualMusicClipType(GlobalEffectType effect);
    static AudioClipType GetActualAmbientClipType();
    static AudioClipType GetActualAmbientClipType(GlobalEffectType effect);

private:
    void ChangeGlobalEffectHandler(GlobalEffectType effect);

    GlobalEffectType _currentGlobalEffectType{};
};

} // namespace game
