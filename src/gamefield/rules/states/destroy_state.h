#pragma once

#include "gamefield/rules/states/base_state.h"

namespace game {

/// Destroys the matched chips or a booster's target, sets off every special chip that this reaches, and puts those that
/// the shapes have earned on the field.
class DestroyState final : public BaseState {
public:
    using BaseState::BaseState;

    void run(Branch& results) override;
    std::string_view getName() const override { return "Destroy state"; }

private:
    void DestroyMatches(Branch& results);
    void ApplyBooster(Branch& results);
    void processSpecChips(Branch& results);
    void CreateSpecialChip(Branch& results, const ShapeData& shape);
};

} // namespace game
