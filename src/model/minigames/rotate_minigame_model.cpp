/*
 * Ties a turning puzzle to its JSON keys; the optional reward keeps "no reward" apart from a
 * reward of 0.
 */
#include "model/minigames/rotate_minigame_model.h"

#include "engine/json/fields.h"

namespace game {

void RotateMinigameModel::Describe(Fields<RotateMinigameModel>& fields)
{
    fields.Add("Id", &RotateMinigameModel::Id);
    fields.Add("BackgroundId", &RotateMinigameModel::BackgroundId);
    fields.Add("PrefabId", &RotateMinigameModel::PrefabId);
    fields.Add("CompletionReward", &RotateMinigameModel::CompletionReward);
}

} // namespace game
