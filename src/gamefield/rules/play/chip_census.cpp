/*
 * Keeps per-cell bits and colours plus two totals in step with the chips: a recount clears
 * everything, then feeds each cell through the same update that single changes use.
 */
#include "gamefield/rules/play/chip_census.h"

#include "gamefield/rules/model/game_field.h"

namespace game {

void ChipCensus::Recount(const GameField& field)
{
    // Rounds up to whole words: 81 cells need (81 + 63) / 64 = 2.
    _chipless.assign((field.chips.size() + WordBits - 1) / WordBits, 0);
    _matchColors.assign(field.chips.size() + MatchColorsReadAhead, 0);
    _anchored.assign(_chipless.size(), 0);
    // Not reset with the rest, as a repeated value would make an old search result look current.
    ++_colorChanges;
    _escapees = _crabs = 0;
    for (std::size_t index = 0; index < field.chips.size(); ++index)
        Update(static_cast<int>(index), std::nullopt, field.chips[index]);
}

void ChipCensus::Update(int index, const std::optional<GameFieldChipData>& before,
                        const std::optional<GameFieldChipData>& after)
{
    // When a chip is renewed in place both arguments are the same, so the two counts cancel out.
    Count(before, -1);
    Count(after, 1);
    ++_colorChanges;
    _matchColors[index] = static_cast<std::uint8_t>(after && after->CanMatch() ? after->color : 0);
    SetBit(_chipless, index, !after);
    SetBit(_anchored, index, after && !after->CanFall());
}

void ChipCensus::Count(const std::optional<GameFieldChipData>& chip, int change)
{
    if (!chip)
        return;
    if (chip->type == SPEC_TYPE::FLOWER || chip->type == SPEC_TYPE::LEMURE)
        _escapees += change;
    else if (chip->type == SPEC_TYPE::CRAB)
        _crabs += change;
}

} // namespace game
