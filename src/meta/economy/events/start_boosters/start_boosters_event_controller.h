#pragma once

#include "gamefield/rules/model/booster_types.h"
#include "meta/economy/events/event_controller_base.h"

namespace game {

/// The winning streak: every level won in a row is a step up, and each step adds its boosters to the start of a level.
/// A lost life ends the streak.
class StartBoostersEventController final : public EventControllerBase<StartBoostersEventData, StartBoostersEventModel> {
public:
    using EventControllerBase::EventControllerBase;

    void Init() override;

    /// Those of the present step.
    std::vector<StartBoosterType> GetBoosters() const;
    int GetCompletedSteps() const { return GetData().completedLevelsWithoutLoose; }

    void SendStatistic(std::string_view name, std::string_view action, std::string_view place = "") const;

private:
    void Update() override;
    void OnLevelCompleted(int oldValue, int newValue) override;
    void OnLivesChanged(int oldValue, int newValue, int delta) override;
    void SceneShown(Scene scene) override;

    void MoveToStep(int step);
};

} // namespace game
