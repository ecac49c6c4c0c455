#include "support/autoplay/gesture.h"

#include "gamefield/rules/play/goals_controller.h"
#include "gamefield/rules/searchers/possible_moves_searcher.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

namespace support {
namespace {

using namespace game;

constexpr float ChipWorth = 0.1f;
constexpr float ObstacleWorth = 0.6f;
constexpr float GoalWorth = 2;
constexpr float UnderFlowerWorth = 1.5f;
/// For each chip beyond three in a match, and for what a lone special chip would be worth if it were kept.
constexpr float SpecialChipWorth = 2;
constexpr float CombinationFactor = 1.6f;
/// Moves low on the field stir up more.
constexpr float DepthWorthPerRow = 0.03f;
constexpr float Whim = 0.5f;

bool YieldsToMatchNextDoor(const GameFieldCellData* cell, const GameFieldChipData* chip)
{
    return (cell && cell->IsBlocker() && cell->type != CELL_TYPE::STATUE) ||
           (chip && (chip->boxBlockCounter > 0 || (chip->counter > 0 && !chip->HasProtects())));
}

bool IsUnderFlower(const GameField& field, int index)
{
    for (int above = index - field.geometry.width(); above >= 0; above -= field.geometry.width()) {
        if (field.chips[above] && field.chips[above]->type == SPEC_TYPE::FLOWER)
            return true;
    }
    return false;
}

/// The lists that an appraisal fills, kept from one move to the next so that appraising allocates nothing.
struct AppraisalRoom {
    std::vector<float> chipWorth;
    std::vector<float> placeWorth;
    std::vector<char> yieldsToMatch;
    std::vector<const GoalData*> openGoals;
    std::vector<int> activatable;
    std::vector<PossibleMoveData> combinations;
};

/// What a hit on each cell in view is worth.
class Appraisal {
public:
    /// Also lists the special chips in view that could go off. Each cell is read once, as this is done every move.
    Appraisal(const GameField& field, const LevelData& level, AppraisalRoom& room, std::vector<int>& activatable)
        : _field(field),
          _chipWorth(room.chipWorth),
          _placeWorth(room.placeWorth),
          _yieldsToMatch(room.yieldsToMatch),
          _openGoals(room.openGoals)
    {
        const int area = field.geometry.area();
        _chipWorth.assign(area, 0);
        _placeWorth.assign(area, 0);
        _yieldsToMatch.assign(area, 0);
        _openGoals.clear();
        for (const GoalData& goal : level.goals) {
            if (!goal.IsGoalReached())
                _openGoals.push_back(&goal);
        }
        activatable.clear();
        // In one pass: the cells in view come in rising order, as the view lists them.
        for (int index = 0; index < area; ++index) {
            const auto& cell = field.cells[index];
            const auto& chip = field.chips[index];
            const auto* cellData = cell ? &*cell : nullptr;
            const auto* chipData = chip ? &*chip : nullptr;
            const bool yields = YieldsToMatchNextDoor(cellData, chipData);
            _yieldsToMatch[index] = yields;
            _anyYieldsToMatch = _anyYieldsToMatch || yields;
            if (!field.geometry.isIndexInViewport(index))
                continue;
            Appraise(index, cellData, chipData);
            if (chipData && chipData->CanActivate())
                activatable.push_back(index);
        }
    }

    float WorthOf(const PossibleMoveData& move) const
    {
        if (!_field.CanActivate(move.From))
            return MatchWorth(move);
        if (move.From != move.To && _field.CanActivate(move.To))
            return CombinationFactor * (BlastWorth(move.From, 0) + BlastWorth(move.To, 0));
        return BlastWorth(move.From, _field.chips[move.To]->color) - SpecialChipWorth;
    }

private:
    void Appraise(int index, const GameFieldCellData* cell, const GameFieldChipData* chip)
    {
        if (chip)
            _chipWorth[index] = chip->HasProtects() ? ObstacleWorth : ChipWorth;
        if (cell && cell->blockCounter > (cell->type == CELL_TYPE::FLOWER_BED ? 1 : 0))
            _placeWorth[index] = ObstacleWorth;

        for (const GoalData* goal : _openGoals)
            AppraiseFor(*goal, index);
    }

    void AppraiseFor(const GoalData& goal, int index)
    {
        const auto* cell = _field.cellAt(index);
        const auto* chip = _field.chipAt(index);
        const bool holdsGoal = GameFieldGoalsController::CheckGoalByIndex(_field, index, goal);
        switch (goal.type) {
        case GOAL_TYPE::FLOWER: _placeWorth[index] += IsUnderFlower(_field, index) ? UnderFlowerWorth : 0; break;
        case GOAL_TYPE::LEMURE: _chipWorth[index] += chip && chip->isGoal ? GoalWorth : 0; break;
        case GOAL_TYPE::RUNE: _placeWorth[index] += holdsGoal && cell && cell->glassCounter > 0 ? GoalWorth : 0; break;
        case GOAL_TYPE::FLOWERBED: _placeWorth[index] += holdsGoal && cell->blockCounter > 1 ? GoalWorth : 0; break;
        case GOAL_TYPE::GLASS: _placeWorth[index] += holdsGoal ? GoalWorth : 0; break;
        default: (chip ? _chipWorth : _placeWorth)[index] += holdsGoal ? GoalWorth : 0;
        }
    }

    float MatchWorth(const PossibleMoveData& move) const
    {
        float worth = SpecialChipWorth * static_cast<float>(std::ssize(move.MatchIndexes) - 3);
        for (const int index : move.MatchIndexes) {
            worth += _placeWorth[index] + _chipWorth[index == move.To ? move.From : index];
            if (!_anyYieldsToMatch)
                continue;
            for (const int neighbour : _field.geometry.findNeighboards(index)) {
                if (_yieldsToMatch[neighbour] && !_field.fences.isFenceBetweenCells(index, neighbour))
                    worth += _placeWorth[neighbour] + _chipWorth[neighbour];
            }
        }
        return worth;
    }

    /// `color` is the one that a colour bomb would take; 0 if that is not known.
    float BlastWorth(int centre, int color) const
    {
        const GameFieldChipData& special = *_field.chips[centre];
        // A rocket finds a goal by itself.
        float worth = special.type == SPEC_TYPE::FLY ? GoalWorth : 0;
        // Only the cells that it may reach are looked at, in rising order as all of them would be.
        const GameFieldGeometricUtil& geometry = _field.geometry;
        const glm::ivec2 place = geometry.indexToIndexedXY(centre);
        // The box is first cut to the cells of the field in view.
        const glm::ivec2 firstInView = glm::max(geometry.scroll(), glm::ivec2(0));
        const glm::ivec2 lastInView = glm::min(geometry.scroll() + glm::ivec2(ViewportColumns, ViewportRows),
                                               glm::ivec2(geometry.width(), geometry.height())) -
                                      1;
        const auto addBox = [&](glm::ivec2 from, glm::ivec2 to) {
            from = glm::max(from, firstInView);
            to = glm::min(to, lastInView);
            for (int y = from.y; y <= to.y; ++y) {
                for (int x = from.x; x <= to.x; ++x) {
                    if (!Reaches(special, glm::ivec2{x, y} - place))
                        continue;
                    const int index = geometry.indexedXYtoIndex(x, y);
                    worth += _placeWorth[index] + _chipWorth[index];
                }
            }
        };
        const glm::ivec2 last{geometry.width() - 1, geometry.height() - 1};
        switch (special.type) {
        case SPEC_TYPE::BOMB: addBox(place - 2, place + 2); break;
        case SPEC_TYPE::SQUARE_BOMB:
        case SPEC_TYPE::FLY: addBox(place - 1, place + 1); break;
        case SPEC_TYPE::LINEAR_BOMB:
            if (special.orientation == GameFieldChipData::RowOrientation)
                addBox({0, place.y}, {last.x, place.y});
            else
                addBox({place.x, 0}, {place.x, last.y});
            break;
        default: worth += ColorBombWorth(color);
        }
        return worth;
    }

    /// What a colour bomb hits, which is the same wherever it stands: the chips of a colour, or all with 0.
    float ColorBombWorth(int color) const
    {
        const bool kept = color >= 0 && color < std::ssize(_colorBombWorth);
        if (kept && _colorBombWorth[color])
            return *_colorBombWorth[color];
        float worth = 0;
        for (const int index : _field.geometry.viewportIndexes()) {
            const auto* chip = _field.chipAt(index);
            if (chip && (color == 0 || chip->color == color))
                worth += _placeWorth[index] + _chipWorth[index];
        }
        if (kept)
            _colorBombWorth[color] = worth;
        return worth;
    }

    /// Whether a blast of a kind other than the colour bomb reaches a cell at an offset.
    static bool Reaches(const GameFieldChipData& special, glm::ivec2 offset)
    {
        const int squaredDistance = offset.x * offset.x + offset.y * offset.y;
        switch (special.type) {
        case SPEC_TYPE::BOMB: return squaredDistance <= 5;
        case SPEC_TYPE::SQUARE_BOMB: return squaredDistance <= 2;
        case SPEC_TYPE::FLY: return squaredDistance <= 1;
        default: return (special.orientation == GameFieldChipData::RowOrientation ? offset.y : offset.x) == 0;
        }
    }

    const GameField& _field;
    std::vector<float>& _chipWorth;  ///< Moves with the chip when that is swapped.
    std::vector<float>& _placeWorth; ///< Stays with the cell.
    /// By cell, whether a match next to it wears it down; whether any does.
    std::vector<char>& _yieldsToMatch;
    std::vector<const GoalData*>& _openGoals;
    bool _anyYieldsToMatch = false;
    /// By colour, as worked out when first asked for.
    mutable std::array<std::optional<float>, ColorCount + 1> _colorBombWorth;
};

/// The swaps of two special chips, most of which the hints leave out, from those in view that could go off.
void AddCombinations(const GameField& field, std::span<const int> activatable, std::vector<PossibleMoveData>& moves)
{
    moves.clear();
    for (const int index : activatable) {
        for (const int other : field.geometry.findNeighboards(index)) {
            if (field.geometry.isIndexInViewport(other) && field.CanActivate(other) && field.CanExchange(index, other))
                moves.push_back({index, other});
        }
    }
}

} // namespace

std::optional<Gesture> ChooseGesture(const GameField& field, const LevelData& level, engine::Random& random,
                                     const std::vector<PossibleMoveData>* searched)
{
    std::vector<PossibleMoveData> found;
    const std::vector<PossibleMoveData>& hinted =
        searched ? *searched : (found = PossiblesMovesSearcher::search(field));
    thread_local AppraisalRoom room;
    const Appraisal appraisal(field, level, room, room.activatable);
    std::vector<PossibleMoveData>& combinations = room.combinations;
    AddCombinations(field, room.activatable, combinations);

    std::optional<Gesture> best;
    float bestWorth = 0;
    const std::vector<PossibleMoveData>* lists[] = {&hinted, &combinations};
    for (const auto* moves : lists) {
        for (const PossibleMoveData& move : *moves) {
            const float depth = DepthWorthPerRow * static_cast<float>(field.geometry.indexToIndexedY(move.To));
            const float worth = appraisal.WorthOf(move) + depth + Whim * random.Value();
            if (!best || worth > bestWorth) {
                best = Gesture{move.From, move.To};
                bestWorth = worth;
            }
        }
    }
    return best;
}

} // namespace support
