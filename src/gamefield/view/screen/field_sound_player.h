#pragma once

#include "gamefield/rules/outputs/field_sounds.h"

namespace game {

/// Plays the sounds that the rules ask for, by the clips of the same names.
class FieldSoundPlayer final : public IFieldSounds {
public:
    void Play(FieldSound sound, int maxSameCount) override;
    void PlayLoop(FieldSound sound, float duration) override;
};

} // namespace game
