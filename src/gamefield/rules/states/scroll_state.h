#pragma once

#include "gamefield/rules/model/viewport_trigger_data.h"
#include "gamefield/rules/states/base_state.h"

namespace game {

/// Decides where the window over a large field moves next. The move itself waits until the field rests.
class ScrollState final : public BaseState {
public:
    using BaseState::BaseState;

    void run(Branch& results) override;
    std::string_view getName() const override { return "Scroll state"; }

    /// Whether a run would change nothing: every trigger of the level has fired.
    bool IsIdle() const;

private:
    void ActivateTrigger(const LevelGameFieldViewportTriggerData& trigger);
    void ApplyComplexity(const GameFieldTriggerComplexityData& complexity);
    void DiscardStrandedChips();
    void FollowGoals(const LevelGameFieldViewportTriggerData& trigger);

    std::size_t _triggersIndex = 0;
};

} // namespace game
