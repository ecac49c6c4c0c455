/*
 * Wires up the parts of an attempt, several of which take a reference to it and reach one another
 * through it, and offers the random picks over lists of cells.
 */
#include "gamefield/rules/play/attempt.h"

#include <algorithm>
#include <utility>

namespace game {

// Members are initialised in the header's order, not this list's. `operations` counts the chips of
// `field` as it is built, so `field` must stay declared before it.
Attempt::Attempt(GameField& field, std::shared_ptr<LevelData> levelData, FieldOutputs outputs,
                 engine::Scheduler& scheduler, std::uint64_t seed)
    : _level(std::move(levelData)),
      level(*_level),
      field(field),
      geometry(field.geometry),
      screen(outputs.screen),
      board(outputs.board),
      clock(scheduler, *this),
      random(seed),
      locks(level.fieldWidth * level.fieldHeight),
      effects(outputs, field, clock),
      generators(level, random),
      goals(*this),
      operations(*this),
      machine(*this),
      flow(*this),
      bonusTurn(*this),
      fallTimes(level.fieldWidth * level.fieldHeight)
{
}

bool Attempt::HasRocketAt(int index) const
{
    return std::ranges::find(activatedRockets, index, &ActivatedRocketData::index) != activatedRockets.end();
}

int Attempt::PickRandom(std::span<const int> indexes)
{
    return indexes.empty() ? NoIndex : random.Pick(indexes);
}

int Attempt::TakeRandom(std::vector<int>& indexes)
{
    const int index = PickRandom(indexes);
    // Erases by value, so duplicates of the picked cell go too. An empty list yields `NoIndex` and
    // stays empty.
    std::erase(indexes, index);
    return index;
}

} // namespace game
