#pragma once

#include "gamefield/rules/geometry/direction.h"
#include "gamefield/rules/model/booster_types.h"
#include "gamefield/rules/model/chip_data.h"
#include "gamefield/rules/model/goal_data.h"
#include "gamefield/rules/model/rune_data.h"
#include "gamefield/rules/outputs/vfx_type.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace game {

/// The level's effect player, as the rules see it.
///
/// Every request returns at once and shows its effect `delay` seconds later; nobody waits for it. Positions are in
/// board units, and a `customDuration` of 0 stands for the effect's own.
class IFieldEffects {
public:
    virtual ~IFieldEffects() = default;

    virtual void showSimpleVFX(glm::vec2 position, VFX_TYPE type, float delay, float customDuration,
                               bool globalPosition, int orientation) = 0;
    virtual void showLinearVFX(glm::vec3 from, glm::vec3 to, VFX_TYPE type, SPEC_LOGIC specLogic, float delay,
                               float customDuration) = 0;
    virtual void showFlyVFX(glm::vec2 from, glm::vec2 to, VFX_TYPE type, SPEC_LOGIC specLogic, int orientation,
                            float delay, float duration) = 0;
    virtual void showMultiVFX(glm::vec2 position, float delay, float duration) = 0;
    virtual void showSwapVFX(glm::vec2 position, Direction orientation, float delay) = 0;
    virtual void showSwapSpecChipsVFX(glm::vec2 position1, glm::vec2 position2, GameFieldChipData chipData1,
                                      GameFieldChipData chipData2, float delay, float duration) = 0;
    virtual void showCreateChipEffect(glm::vec2 from, glm::vec2 to, SPEC_TYPE type, int orientation, float delay) = 0;
    /// Chips of `color`, at `offsets` from `position`, merge into a special chip of type `result`.
    virtual void showCreateSpecChipVFX(glm::vec2 position, int color, std::vector<glm::vec2> offsets, SPEC_TYPE result,
                                       float delay) = 0;

    /// Shows the selection marker. The rules remove one before they ask for the next.
    virtual void showCellTapVFX(glm::vec2 position) = 0;
    virtual void removeCellTapVFX() = 0;

    virtual void ShowBoosterEffect(glm::vec2 from, glm::vec2 to, GamefieldBoosterType type, float delay, float duration,
                                   bool rotate) = 0;
    virtual void ShowFakeBoosterEffect(glm::vec2 from, glm::vec2 to, GamefieldBoosterType type, float delay,
                                       float duration, bool rotate, bool revert) = 0;

    virtual void showLeafVFX(glm::vec2 from, glm::vec2 to, float delay, float duration) = 0;
    virtual void ShowGoalEffect(glm::vec2 position, GOAL_TYPE type, int color, float startScale, float endScale,
                                float delay, float additionalDuration, bool needStartScale) = 0;
    virtual void ShowRuneGoalEffect(glm::vec2 position, RUNE_TYPE type, float delay, float additionalDuration) = 0;
    virtual void ShowAdditionalRewardEffect(glm::vec2 position, float delay, float duration) = 0;
    virtual void showMagicTimeLinearVFX(glm::vec3 target, VFX_TYPE type, SPEC_TYPE chipType, int orientation,
                                        float delay, float duration) = 0;
};

} // namespace game
