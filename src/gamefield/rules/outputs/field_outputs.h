#pragma once

#include "gamefield/rules/outputs/board_view.h"
#include "gamefield/rules/outputs/field_effects.h"
#include "gamefield/rules/outputs/field_sounds.h"
#include "gamefield/rules/outputs/level_screen.h"

namespace game {

/// Everything through which an attempt is seen and heard. All four must live until the rules are disposed of.
struct FieldOutputs {
    ILevelScreen& screen;
    IBoardView& board;
    IFieldEffects& effects;
    IFieldSounds& sounds;
};

} // namespace game
