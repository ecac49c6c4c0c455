#pragma once

#include "core/vocabulary.h"
#include "model/story/scenario_model.h"

namespace game {

class CharactersStateData;
struct WorldModel;

/// Works out where a scenario leaves its characters without playing it, so that one that is skipped, interrupted or
/// replayed by a rebuild ends like one that was watched.
class FillCharacterStateUtility {
public:
    /// Writes the end states into `characters`. Throws when a step's path is missing or has fewer than two points.
    static void Fill(const ScenarioSteps& steps, const WorldModel& world, CharactersStateData& characters);

    /// The heading from `position` towards `target`, in degrees from 0 up to 360.
    static float CalcRotateAngle(Vec3 target, Vec3 position);
};

} // namespace game
