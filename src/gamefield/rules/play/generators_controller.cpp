/*
 * Decides which chip a generator cell emits next. A generator first plays out its script, then
 * offers entities that the field is short of, and at last draws by weight among the other entities
 * and its colours. The counts of chips on the field and the number of the current move, shared by
 * all generators, settle what may be offered.
 */
#include "gamefield/rules/play/generators_controller.h"

#include "engine/base/random.h"
#include "gamefield/rules/model/level_data.h"

namespace game {

GeneratorsController::GeneratorsController(const LevelData& level, engine::Random& random)
    : _random(random), _startColorBasket(level.colorsWeights)
{
    for (const int index : level.GetGeneratorIndexes()) {
        // An index without data gets no entry, and `generateChip` then serves it from the level's
        // starting colours.
        if (const auto* data = level.GetGeneratorForIndex(index))
            _generatorsData.emplace(index, Generator{*data, ColorBasket(data->colorsWeights)});
    }
}

void GeneratorsController::Count(const GameFieldChipData& chip, int change)
{
    // A goal chip counts here and, if it has a special type, under that type as well.
    if (chip.isGoal)
        _goalsCounter += change;
    if (chip.type != SPEC_TYPE::NONE && chip.type != SPEC_TYPE::EMPTY)
        KindOf(chip.type).onField += change;
}

ChipWord GeneratorsController::generateChip(int index)
{
    const auto found = _generatorsData.find(index);
    if (found == _generatorsData.end())
        return _startColorBasket.Draw(_random);

    Generator& generator = found->second;
    // Each generator keeps its own place in its script: with two scripted chips, the first two
    // calls use them and the third goes on to `GetChip`.
    if (generator.scriptedChipsEmitted == generator.data.chips.size())
        return GetChip(generator);

    const ChipWord scripted = generator.data.chips[generator.scriptedChipsEmitted++];
    // A zero in the script stands for a random starting colour.
    return scripted != 0 ? scripted : _startColorBasket.Draw(_random);
}

/// An entity with a `max` comes as soon as the field runs short of it; the others take their chance with the colours.
ChipWord GeneratorsController::GetChip(const Generator& generator)
{
    for (const auto& entity : generator.data.generatorEntities) {
        if (entity.max > 0 && IsOnOffer(entity) && IsBelowMax(entity)) {
            // Remembers the move, so that the same type is not offered again by step until another
            // one. The record is kept by type, and so holds for all generators.
            if (entity.step > 0)
                KindOf(GameFieldChipData::FromWord(entity.chip).type).lastStepMove = _userMove;
            return GetEntitieData(generator, entity);
        }
    }
    return DrawByWeight(generator);
}

ChipWord GeneratorsController::DrawByWeight(const Generator& generator)
{
    const auto weightOf = [this](const GameFieldGeneratorItemData& entity) {
        // Entities with a `max` weigh nothing here, as `GetChip` has already had its chance to
        // offer them.
        return entity.max <= 0 && entity.weight > 0 && IsOnOffer(entity) ? entity.weight : 0;
    };
    int total = generator.basket.Size();
    for (const auto& entity : generator.data.generatorEntities)
        total += weightOf(entity);
    // A checked level always has something on offer, but that may be special chips which are being withheld.
    if (total == 0)
        return _random.Range(1, ColorCount + 1);

    // Entities take the low positions and colours the rest. With entity weights 2 and 3 and a
    // basket of 5, position 1 gives the first entity, 4 becomes 2 and gives the second, and 7
    // becomes 2 and is looked up in the basket.
    int position = _random.Range(0, total);
    for (const auto& entity : generator.data.generatorEntities) {
        if (position < weightOf(entity))
            return GetEntitieData(generator, entity);
        position -= weightOf(entity);
    }
    return generator.basket.At(position);
}

ChipWord GeneratorsController::GetEntitieData(const Generator& generator, const GameFieldGeneratorItemData& entity)
{
    const bool isGoal = GameFieldChipData::FromWord(entity.chip).isGoal;
    // A goal chip does not keep its configured colour but gets one drawn from this generator's
    // basket.
    return isGoal ? GameFieldChipData::MakeChipGoal(generator.basket.Draw(_random)) : entity.chip;
}

bool GeneratorsController::IsOnOffer(const GameFieldGeneratorItemData& entity) const
{
    const auto chip = GameFieldChipData::FromWord(entity.chip);
    if (_withholdsSpecialChips && chip.IsActivable())
        return false;
    // With a step of 3 the entity is on offer in moves 3 and 6, until its type has been recorded
    // for that move. Without a step it always is.
    return entity.step <= 0 || (_userMove % entity.step == 0 && KindOf(chip.type).lastStepMove != _userMove);
}

bool GeneratorsController::IsBelowMax(const GameFieldGeneratorItemData& entity) const
{
    const auto chip = GameFieldChipData::FromWord(entity.chip);
    // Goal chips are measured against all goals on the field, others against their own type. With
    // a `max` of 2, one is still offered while 1 is there, but not at 2.
    return (chip.isGoal ? _goalsCounter : specTypesCounter(chip.type)) < entity.max;
}

} // namespace game
