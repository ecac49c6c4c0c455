/*
 * Ties the catalog's seven members to the names they are read by, all of them required; a name
 * changed here has to change in the data as well.
 */
#include "gamefield/view/effects/effect_catalog.h"

#include "engine/render/art_source.h"
#include "engine/scene/registry.h"

namespace game {

void EffectCatalog::Describe(Fields<EffectCatalog>& fields)
{
    fields.Required("effects", &EffectCatalog::effects);
    fields.Required("GoalIconSource", &EffectCatalog::GoalIconSource);
    fields.Required("boosterIcons", &EffectCatalog::boosterIcons);
    fields.Required("goalIcons", &EffectCatalog::goalIcons);
    fields.Required("colorIcons", &EffectCatalog::colorIcons);
    fields.Required("specIcons", &EffectCatalog::specIcons);
    fields.Required("specChipIcons", &EffectCatalog::specChipIcons);
}

} // namespace game
