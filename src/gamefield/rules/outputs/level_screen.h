#pragma once

#include "gamefield/rules/geometry/direction.h"
#include "gamefield/rules/model/booster_types.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/rules/model/magic_time_mode.h"

#include <glm/vec2.hpp>

#include <vector>

namespace game {

/// The screen around the board, as the rules see it. Every request returns at once; delays are in seconds.
class ILevelScreen {
public:
    virtual ~ILevelScreen() = default;

    /// Builds the tile, road and fence meshes from the logic controller's field.
    virtual void buildBackgrounds() = 0;
    /// Switches on the frame around a field that is larger than its window.
    virtual void ActivateFrame() = 0;
    /// Moves the board by `value` cells (y up) within `time` seconds. When both are zero, centres it.
    virtual void scroll(glm::vec2 value, float time, float delay) = 0;
    /// Brings the tile overlays at a cell up to date with the field.
    virtual void updateCell(int index, float delay) = 0;
    virtual void destroyFence(int index, Direction direction, float delay) = 0;
    virtual void ShowEarthQuake(float delay) = 0;

    virtual void lockGUI() = 0;
    virtual void unLockGUI() = 0;
    virtual void AddRewardMoney(int addValue, float delay) = 0;
    /// Comes for a loss, for a win in `MAGIC_TIME_1`, and in `MAGIC_TIME_3` when the bonus turn is over. The screen
    /// may dispose of, restart or destroy the logic controller from within.
    virtual void EndGame(LevelData::END_RESON reason, MagicTimeModeType magicTimeMode) = 0;

    /// What a start booster puts on the field; nothing if it is not configured.
    virtual std::vector<StartBoosterGenerateModel> GetStartBoosterChips(StartBoosterType type) const = 0;
};

} // namespace game
