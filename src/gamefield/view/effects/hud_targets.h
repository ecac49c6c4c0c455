#pragma once

#include "core/vocabulary.h"
#include "gamefield/rules/model/booster_types.h"
#include "gamefield/rules/model/goal_data.h"

#include <functional>
#include <string_view>

namespace game {

/// The places on the goals panel that icons fly to and from, in world space.
class IGoalsPanelTargets {
public:
    /// Zero when the level has no such goal.
    virtual Vec3 GetGoalPresenterCoords(GOAL_TYPE type, int color) const = 0;
    virtual Vec3 GetHelperColorCoords() const = 0;
    virtual Vec3 GetMoneyPanelCoords() const = 0;
    virtual Node& MovesCounter() const = 0;
    virtual Node& CoinImage() const = 0;

protected:
    ~IGoalsPanelTargets() = default;
};

/// The places on the booster bar that icons leap from, in world space.
class IBoostersPanelTargets {
public:
    virtual Vec3 GetBoosterButtonCoords(GamefieldBoosterType type) const = 0;

protected:
    ~IBoostersPanelTargets() = default;
};

/// What the effects ask of the screen around them, anew for every request. A panel that is not open is null.
struct EffectSurroundings {
    /// Finds the panels through the view manager.
    static EffectSurroundings OnScreen(std::function<int()> scrolledColumns);

    std::function<int()> scrolledColumns;
    std::function<const IGoalsPanelTargets*()> goalsPanel;
    std::function<const IBoostersPanelTargets*()> boostersPanel;
};

} // namespace game
