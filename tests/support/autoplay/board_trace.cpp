/*
 * Each override folds its call number, the clock's time and its arguments into a running 64-bit
 * number, then hands the same call to the wrapped board, so the board behaves as it would without
 * the trace. The number belongs to the caller and is held by reference. Nothing here resets it, so
 * games played in turn with one number add up to one trace, and their order counts.
 */
#include "support/autoplay/board_trace.h"

#include "engine/time/scheduler.h"

#include <bit>
#include <utility>

namespace support {
namespace {

// Being odd, it makes the multiplication reversible modulo 2^64: two traces that differ still
// differ after the same value is folded into both.
constexpr std::uint64_t FoldPrime = 0x100000001b3;

} // namespace

using namespace game;

void TracedBoard::Fold(std::uint64_t value)
{
    // The xor comes before the product, so order matters: from 0, folding 1 then 2 gives a
    // different number than 2 then 1. Overflow simply wraps, as the type is unsigned.
    _trace = (_trace ^ value) * FoldPrime;
}

template <class... Values>
void TracedBoard::Note(int call, const Values&... values)
{
    // The number tells apart methods with like arguments, so it must be unique to its method.
    // Renumbering changes the trace of an unchanged game.
    Fold(static_cast<std::uint64_t>(call));
    // The exact bits of the time go in, so even a difference in the last digit shows.
    Fold(std::bit_cast<std::uint64_t>(_clock.Now()));
    const auto fold = [this](const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        // Floats go in by their bits, since a cast to an integer would turn delays of 0.1 and 0.4
        // both into 0.
        if constexpr (std::is_same_v<Value, float>)
            Fold(std::bit_cast<std::uint32_t>(value));
        else if constexpr (std::is_same_v<Value, glm::vec3>)
            Fold(std::bit_cast<std::uint32_t>(value.x)), Fold(std::bit_cast<std::uint32_t>(value.y)),
                Fold(std::bit_cast<std::uint32_t>(value.z));
        else if constexpr (std::is_same_v<Value, GameFieldChipData> || std::is_same_v<Value, GameFieldCellData>)
            Fold(value.ToWord());
        else
            Fold(static_cast<std::uint64_t>(value));
    };
    (fold(values), ...);
}

void TracedBoard::build(const GameField& field)
{
    Note(1, field.geometry.area());
    // An empty place folds 0xFFFFFFFF instead of being skipped, so a chip that stands one index
    // further on changes the trace.
    for (const auto& chip : field.chips)
        Fold(chip ? chip->ToWord() : ~0u);
    for (const auto& cell : field.cells)
        Fold(cell ? cell->ToWord() : ~0u);
    _board.build(field);
}

void TracedBoard::addChip(int index, const GameFieldChipData& data, float delay, glm::vec3 position)
{
    Note(2, index, data, delay, position);
    _board.addChip(index, data, delay, position);
}

void TracedBoard::updateChip(int index, const GameFieldChipData& data, float delay)
{
    Note(3, index, data, delay);
    _board.updateChip(index, data, delay);
}

void TracedBoard::destroy(int index, float delay, bool needAnimation)
{
    Note(4, index, delay, needAnimation);
    _board.destroy(index, delay, needAnimation);
}

void TracedBoard::moveChipThowPath(int index, int to, float delay)
{
    Note(5, index, to, delay);
    _board.moveChipThowPath(index, to, delay);
}

void TracedBoard::swapChips(int index1, int index2, float delay, float duration, bool mirrored)
{
    Note(6, index1, index2, delay, duration, mirrored);
    _board.swapChips(index1, index2, delay, duration, mirrored);
}

void TracedBoard::reshuffleChips(std::span<const ReshuffleMove> moves)
{
    // The count goes first, so even an empty reshuffle leaves its length in the trace.
    Note(7, moves.size());
    for (const auto& [from, to, color] : moves)
        Note(7, from, to, color);
    _board.reshuffleChips(moves);
}

void TracedBoard::showFakeChip(int index, const GameFieldChipData& data, float delay, float duration,
                               bool activateAnimation)
{
    Note(8, index, data, delay, duration, activateAnimation);
    _board.showFakeChip(index, data, delay, duration, activateAnimation);
}

void TracedBoard::HideChip(int index)
{
    Note(9, index);
    _board.HideChip(index);
}

void TracedBoard::addImpulse(int index, glm::vec3 impulse, float delay)
{
    Note(10, index, impulse, delay);
    _board.addImpulse(index, impulse, delay);
}

void TracedBoard::playAnimation(int index, std::vector<std::string> animations, float delay)
{
    Note(11, index, animations.size(), delay);
    // The names must be hashed before the call below, which moves the list away.
    for (const std::string& animation : animations)
        Fold(std::hash<std::string>{}(animation));
    _board.playAnimation(index, std::move(animations), delay);
}

void TracedBoard::showChipActivateAnimation(int index, float delay)
{
    Note(12, index, delay);
    _board.showChipActivateAnimation(index, delay);
}

void TracedBoard::showChipShakeAnimation(int index, float delay)
{
    Note(13, index, delay);
    _board.showChipShakeAnimation(index, delay);
}

void TracedBoard::showChipTapAnimation(int index)
{
    Note(14, index);
    _board.showChipTapAnimation(index);
}

void TracedBoard::showFailSwap(int index, Direction orientation, float delay, float duration, float force)
{
    Note(15, index, orientation, delay, duration, force);
    _board.showFailSwap(index, orientation, delay, duration, force);
}

void TracedBoard::addCell(int index, const GameFieldCellData& data, glm::vec3 position)
{
    Note(16, index, data, position);
    _board.addCell(index, data, position);
}

void TracedBoard::updateCell(int index, const GameFieldCellData& data, float delay)
{
    Note(17, index, data, delay);
    _board.updateCell(index, data, delay);
}

void TracedBoard::showCellHighlight(int index, float delay, float duration)
{
    // The delay is folded apart from the time: a call at 2 s with a delay of 0.5 differs from one
    // at 2.5 s with none.
    Note(18, index, delay, duration);
    _board.showCellHighlight(index, delay, duration);
}

void TracedBoard::showCellShakeAnimation(int index, float delay)
{
    Note(19, index, delay);
    _board.showCellShakeAnimation(index, delay);
}

void TracedBoard::showCellTapAnimation(int index)
{
    // Only the call number sets this apart from a chip's tap at the same index and time.
    Note(20, index);
    _board.showCellTapAnimation(index);
}

void TracedBoard::showLeafVFX(int to, float delay)
{
    Note(21, to, delay);
    _board.showLeafVFX(to, delay);
}

void TracedBoard::removeLeaf(int index)
{
    Note(22, index);
    _board.removeLeaf(index);
}

void TracedBoard::removeRune(int index, float delay)
{
    Note(23, index, delay);
    _board.removeRune(index, delay);
}

void TracedBoard::showHints(std::span<const PossibleMoveData> hints)
{
    Note(24, hints.size());
    for (const PossibleMoveData& hint : hints) {
        // The length of each match is folded before its indexes, which marks where one hint's list
        // ends and the next begins.
        Note(24, hint.From, hint.To, hint.MatchIndexes.size());
        for (const int index : hint.MatchIndexes)
            Fold(static_cast<std::uint64_t>(index));
    }
    _board.showHints(hints);
}

void TracedBoard::cancelHints()
{
    Note(25);
    _board.cancelHints();
}

} // namespace support
