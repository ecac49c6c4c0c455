#pragma once

#include "gamefield/rules/model/booster_types.h"
#include "gamefield/rules/model/goal_data.h"
#include "gamefield/rules/outputs/vfx_type.h"

// The sounds that go with effects. Kinds that have none are silent.
namespace game {

void playDestroySound(VFX_TYPE type);
void playFlyToTargetSound(GOAL_TYPE type);
void playBoosterSound(GamefieldBoosterType type);

} // namespace game
