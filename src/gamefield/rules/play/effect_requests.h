#pragma once

#include "gamefield/rules/outputs/field_outputs.h"

#include <array>
#include <cstddef>
#include <span>

namespace game {

class FieldClock;

/// Turns what the rules want shown and heard at a cell into requests to the effects, the sounds and the views. None of
/// it changes the field. Delays are in seconds from now.
class EffectRequests {
public:
    EffectRequests(FieldOutputs outputs, const GameField& field, FieldClock& clock);

    void playSound(FieldSound sound, float delay, int maxSameCount = 1);
    void playLoop(FieldSound sound, float delay, float duration);

    /// An effect at a cell. Those of bombs also shake the board.
    void showVFX(int index, VFX_TYPE type, float delay, float customDuration = 0, int orientation = 0);
    void showVFXAt(glm::vec2 position, VFX_TYPE type, float delay);
    void showFlyVFX(int fromIndex, int toIndex, SPEC_LOGIC specLogic, float delay, float duration);
    void showLinearVFX(int fromIndex, int toIndex, VFX_TYPE type, SPEC_LOGIC specLogic, float delay);
    void showMultiVFX(int index, float delay, float duration);
    void showReshuffleVFX();
    void showFakeChip(int index, const GameFieldChipData& data, float delay, float duration);
    void highlightCell(int index, float delay, float duration = 1);
    /// Pushes the chip at `attackIndex` away from a blast at `index`.
    void impulse(int index, int attackIndex, float delay);
    /// The same for each of several chips around one cell.
    void impulse(int index, std::span<const int> attackIndexes, float delay);

    void showSwapVFX(int index, Direction orientation);
    void showFailSwap(int index, Direction orientation);
    /// Shows two special chips meeting. They stay where they are in the model, about to merge.
    void swapSpecChips(int index1, int index2, float duration);
    /// Moves the selection marker to a cell, or removes it for `NoIndex`.
    void showCellTapVFX(int index);

    void showCreateChipEffect(int index, const GameFieldChipData& chip);
    void showCreateSpecChipVFX(std::span<const int> from, int to, int color, SPEC_TYPE result);

    void ShowBoosterVFX(int fromIndex, int toIndex, GamefieldBoosterType type);
    /// What a booster does when its target is refused.
    void ShowFakeBoosterVFX(int index, GamefieldBoosterType type);

    /// The icon of a collected piece, flying to the goals panel.
    struct GoalIcon {
        GOAL_TYPE type;
        int color = 0;
        float startScale = 1;
        float endScale = 1;
        bool needStartScale = false;
    };
    void showGoalVFX(int index, GoalIcon icon, float delay, float flightSeconds);
    void showRuneGoalVFX(glm::vec2 position, RUNE_TYPE type, float delay, float flightSeconds);
    void showLeafVFX(int from, int to, float delay, float duration);

    void ShowAdditionalRewardEffect(int index, float delay, float duration);
    void showMagicTimeLinearVFX(int index, int oldColor, const GameFieldChipData& chip, float delay, float duration);

private:
    glm::vec3 PositionOf(int index) const { return _field.geometry.indexToPosition(index); }
    /// A push's strength at a distance. A blast pushes its neighbours at a few distances only, so the last few are
    /// kept rather than worked out again.
    float ImpulseStrength(float distance);

    struct KnownImpulse {
        float distance = 0;
        float strength = 0;
    };

    FieldOutputs _out;
    const GameField& _field;
    FieldClock& _clock;
    bool _markerShown = false;
    std::array<KnownImpulse, 16> _knownImpulses{};
    std::size_t _nextKnownImpulse = 0;
};

} // namespace game
