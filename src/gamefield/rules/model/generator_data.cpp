/*
 * Ties JSON keys to the fields of a generator and of the entities in its list. Chips are given as
 * packed words, so they stand in the file as numbers, which `GameFieldChipData::FromWord` can
 * unpack.
 */
#include "gamefield/rules/model/generator_data.h"

#include "engine/json/fields.h"

namespace game {

void GameFieldGeneratorItemData::Describe(engine::Fields<GameFieldGeneratorItemData>& fields)
{
    fields.Add("chip", &GameFieldGeneratorItemData::chip);
    fields.Add("weight", &GameFieldGeneratorItemData::weight);
    fields.Add("step", &GameFieldGeneratorItemData::step);
    fields.Add("max", &GameFieldGeneratorItemData::max);
}

void GameFieldGeneratorData::Describe(engine::Fields<GameFieldGeneratorData>& fields)
{
    fields.Add("index", &GameFieldGeneratorData::index);
    fields.Add("chips", &GameFieldGeneratorData::chips);
    fields.Add("colorsWeights", &GameFieldGeneratorData::colorsWeights);
    fields.Add("generatorEntities", &GameFieldGeneratorData::generatorEntities);
}

} // namespace game
