#pragma once

#include "gamefield/rules/outputs/board_view.h"

#include <cstdint>

namespace engine {
class Scheduler;
}

namespace support {

/// Passes every call on to a board view, and folds it, with all its arguments and the time it came at, into one number.
/// Two builds of the rules that give the same number for the same games have shown the same things at the same times.
class TracedBoard final : public game::IBoardView {
public:
    TracedBoard(game::IBoardView& board, const engine::Scheduler& clock, std::uint64_t& trace)
        : _board(board), _clock(clock), _trace(trace)
    {
    }

    void build(const game::GameField& field) override;
    void addChip(int index, const game::GameFieldChipData& data, float delay, glm::vec3 position) override;
    void updateChip(int index, const game::GameFieldChipData& data, float delay) override;
    void destroy(int index, float delay, bool needAnimation) override;
    void moveChipThowPath(int index, int to, float delay) override;
    void swapChips(int index1, int index2, float delay, float duration, bool mirrored) override;
    void reshuffleChips(std::span<const game::ReshuffleMove> moves) override;
    void showFakeChip(int index, const game::GameFieldChipData& data, float delay, float duration,
                      bool activateAnimation) override;
    void HideChip(int index) override;
    void addImpulse(int index, glm::vec3 impulse, float delay) override;
    void playAnimation(int index, std::vector<std::string> animations, float delay) override;
    void showChipActivateAnimation(int index, float delay) override;
    void showChipShakeAnimation(int index, float delay) override;
    void showChipTapAnimation(int index) override;
    void showFailSwap(int index, game::Direction orientation, float delay, float duration, float force) override;
    void addCell(int index, const game::GameFieldCellData& data, glm::vec3 position) override;
    void updateCell(int index, const game::GameFieldCellData& data, float delay) override;
    void showCellHighlight(int index, float delay, float duration) override;
    void showCellShakeAnimation(int index, float delay) override;
    void showCellTapAnimation(int index) override;
    void showLeafVFX(int to, float delay) override;
    void removeLeaf(int index) override;
    void removeRune(int index, float delay) override;
    void showHints(std::span<const game::PossibleMoveData> hints) override;
    void cancelHints() override;

private:
    /// Folds in which call it is, the time, and each value.
    template <class... Values>
    void Note(int call, const Values&... values);
    void Fold(std::uint64_t value);

    game::IBoardView& _board;
    const engine::Scheduler& _clock;
    std::uint64_t& _trace;
};

} // namespace support
