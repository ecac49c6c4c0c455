#pragma once

#include "gamefield/rules/states/base_state.h"

namespace game {

/// Moves each crab whose stone has been broken to the strongest free stone next to it. One that finds none is caught.
class CrabState final : public BaseState {
public:
    using BaseState::BaseState;

    void run(Branch& results) override;
    std::string_view getName() const override { return "Crab state"; }

    /// Whether a run would change nothing: no crab is on the field.
    bool IsIdle() const;

private:
    int FindShelter(int index) const;
    void Walk(Branch& results, int from, int to);
};

} // namespace game
