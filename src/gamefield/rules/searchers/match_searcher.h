#pragma once

#include "gamefield/rules/machine/branch.h"
#include "gamefield/rules/searchers/color_window.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace game {
class Attempt;
struct GameField;
} // namespace game

/// Finds matches: lines of three or more chips of one colour, and squares of four.
namespace game::MatchSearcher {

/// The cells in view from which lines or squares of one colour run, held or not, as last found. They are kept until
/// the colours or the view change: the search runs after every wave of a fall, and many waves find the colours as the
/// last one left them.
class MatchStarts {
public:
    /// Those of the field as it is now.
    std::span<const ColorWindow::MatchStart> Of(const Attempt& attempt);

private:
    bool _known = false;
    std::uint64_t _colorChanges = 0;
    glm::ivec2 _scroll{};
    std::vector<ColorWindow::MatchStart> _starts;
};

/// Adds to the branch's `matchResult`, in the order found, the matches in view whose chips are at rest: those at the
/// two cells of its swap or, if it carries none, all, from where `starts` says they run. The latter wait, all of them,
/// while a falling chip may yet join one.
void find(const Attempt& attempt, Branch& results, MatchStarts& starts);

/// The cells of the matches that the chip at `index` is part of, in view or not, whatever is going on.
std::vector<int> findAround(const GameField& field, int index);

/// Whether any match lies in view, whatever is going on.
bool searchAnyMatch(const GameField& field);

} // namespace game::MatchSearcher
