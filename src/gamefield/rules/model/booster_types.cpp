/*
 * Ties the JSON keys `type` and `count` to the fields of a start booster's chip entry.
 */
#include "gamefield/rules/model/booster_types.h"

#include "engine/json/fields.h"

namespace game {

void StartBoosterGenerateModel::Describe(engine::Fields<StartBoosterGenerateModel>& fields)
{
    fields.Add("type", &StartBoosterGenerateModel::type);
    fields.Add("count", &StartBoosterGenerateModel::count);
}

} // namespace game
