#pragma once

#include "gamefield/rules/model/tutorial_data.h"
#include "gamefield/rules/states/base_state.h"

namespace game {

/// Holds the branch that waits for the player, and turns presses, drags and releases into its gesture: two neighbouring
/// cells for a swap, or one for a tap. The calls that take a `step` honour that tutorial step, unless it is null.
class InputState final : public BaseState {
public:
    using Step = const GameFieldTutorialStepData*;
    using BaseState::BaseState;

    void run(Branch& results) override { _results = &results; }
    /// Called before the branch leaves the state: the only state with anything to do then.
    void exit();
    std::string_view getName() const override { return "Input state"; }

    // These need a waiting branch, which there always is once play has started.
    void mouseDown(int index, Step step);
    void mouseMove(int index, Step step);
    void mouseUp(int index, Step step);
    void mouseMoveOut(int indexX, int indexY, Step step);
    void ActivateBooster(GamefieldBoosterType booster, UseBoosterResult callback,
                         ActivateBoosterResult activateCallback);

    /// Disarms the booster without telling its owner.
    void DeActivateBooster();

private:
    bool HasSelection() const { return _startIndex != NoIndex; }
    bool IsArmed() const { return _results->activatedBooster != GamefieldBoosterType::NONE; }
    bool IsOpenNeighbour(int index) const;
    bool canMove(int index) const;
    bool canMoveTo(int index) const;

    void PressWithSelection(int index, Step step);
    void Select(int index, Step step);
    void tryToComplete(int endIndex, Step step);
    void discardBooster(Step step);
    void reset();

    Branch* _results = nullptr;
    bool _isDown = false;
    int _startIndex = NoIndex;
};

} // namespace game
