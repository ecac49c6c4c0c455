#pragma once

#include "gamefield/rules/states/base_state.h"

namespace game {

/// Takes the lemur one step along its path, if the player has earned one and the way is free.
class LemureState final : public BaseState {
public:
    using BaseState::BaseState;

    void run(Branch& results) override;
    std::string_view getName() const override { return "Lemure state"; }

    /// Whether a run would change nothing: no step is due or on its way. The lemur stalls only while one is.
    bool IsIdle() const;

private:
    bool CanStep(int from, int to);
    void Step(Branch& results, int from, int to);
};

} // namespace game
