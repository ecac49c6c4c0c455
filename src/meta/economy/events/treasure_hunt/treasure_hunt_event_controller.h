#pragma once

#include "meta/economy/events/event_controller_base.h"
#include "meta/economy/events/treasure_hunt/treasure_hunt_mt_parameters.h"

#include <optional>

namespace game {

/// The treasure hunt: the bananas or the rockets of won levels fill one step after another, and each step has a reward.
/// A run ends with its last step or its time.
class TreasureHuntEventController final : public EventControllerBase<TreasureHuntEventData, TreasureHuntEventModel> {
public:
    using EventControllerBase::EventControllerBase;

    /// Whether it has steps, and each a reward. Logs when it has not.
    static bool IsPlayable(const TreasureHuntEventModel& model);

    /// The step that is being filled; null when all are full.
    const TreasureHuntEventStepModel* CurrentStep() const;

    /// How many of the hunt's goals the player has gathered in that level.
    int GoalsOf(const LevelData& level) const;

    /// What the last won level did. It is given out once, since playing it credits its rewards.
    std::optional<TreasureHuntMTParameters> TakeMTParams() { return std::exchange(_mtParams, std::nullopt); }

    void SendStatistic(std::string_view name, std::string_view action, int goals = 0,
                       std::string_view place = "") const;

private:
    void Update() override;
    void OnLevelCompleted(int oldValue, int newValue) override;
    void ShowThFirstWindow();

    std::optional<TreasureHuntMTParameters> _mtParams;
    bool _needToShowFirstWindow = true;
};

} // namespace game
