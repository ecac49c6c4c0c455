#pragma once

#include "core/sound/audio_clip_type.h"
#include "core/vocabulary.h"

#include <string>

namespace game {

/// One reaction of the personage beside the board: the clip that it plays, and the sound that goes with it.
struct ChameleonAnimationParameter {
    static void Describe(Fields<ChameleonAnimationParameter>& fields);

    std::string clip;
    AudioClipType sound{};
};

} // namespace game
