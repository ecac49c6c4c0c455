#pragma once

#include "gamefield/rules/model/generator_data.h"
#include "gamefield/rules/play/color_basket.h"

#include <array>
#include <map>

namespace game {

class LevelData;

/// Decides which chip a generator cell emits, and keeps the counts that this depends on: the moves made, and the goal
/// chips and the chips of each kind on the field.
class GeneratorsController {
public:
    GeneratorsController(const LevelData& level, engine::Random& random);

    const ColorBasket& startColorBasket() const { return _startColorBasket; }
    ChipWord generateChip(int index);

    void UserMove() { ++_userMove; }
    void ValidateAddChip(const GameFieldChipData& chip) { Count(chip, 1); }
    void ValidateRemoveChip(const GameFieldChipData& chip) { Count(chip, -1); }
    /// Emits no more special chips. The bonus turn sets off every one that it sees, and would otherwise never end.
    void WithholdSpecialChips() { _withholdsSpecialChips = true; }

    int goalsCounter() const { return _goalsCounter; }
    /// Plain and `EMPTY` chips are not counted.
    int specTypesCounter(SPEC_TYPE type) const { return KindOf(type).onField; }

private:
    struct Generator {
        const GameFieldGeneratorData& data;
        ColorBasket basket;
        std::size_t scriptedChipsEmitted = 0;
    };
    struct Kind {
        int onField = 0;
        int lastStepMove = -1; ///< The move on which any generator last emitted one under a step rule.
    };

    void Count(const GameFieldChipData& chip, int change);
    ChipWord GetChip(const Generator& generator);
    ChipWord DrawByWeight(const Generator& generator);
    ChipWord GetEntitieData(const Generator& generator, const GameFieldGeneratorItemData& entity);
    bool IsOnOffer(const GameFieldGeneratorItemData& entity) const;
    bool IsBelowMax(const GameFieldGeneratorItemData& entity) const;
    Kind& KindOf(SPEC_TYPE type) { return _kinds.at(static_cast<std::size_t>(type)); }
    const Kind& KindOf(SPEC_TYPE type) const { return _kinds.at(static_cast<std::size_t>(type)); }

    engine::Random& _random;
    ColorBasket _startColorBasket;
    std::map<int, Generator> _generatorsData;
    std::array<Kind, static_cast<std::size_t>(SPEC_TYPE::EMPTY) + 1> _kinds;
    int _goalsCounter = 0;
    int _userMove = 0;
    bool _withholdsSpecialChips = false;
};

} // namespace game
