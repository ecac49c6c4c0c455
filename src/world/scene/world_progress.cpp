/*
 * Answers a build's questions from the player's state or, for the document, from the description
 * alone.
 */
#include "world/scene/world_progress.h"

#include "model/world/key_object_model.h"

#include <algorithm>

namespace game {

UserWorldItemData PlayerProgress::KeyObjectItem(const KeyObjectModel& keyObject) const
{
    if (const UserWorldItemData* item = _world.GetItem(keyObject.ID))
        return *item;
    // An `UpgradeData` with default values, not an absent one, which would select the stage marked
    // as current.
    return {keyObject.ID, UpgradeData{}};
}

bool PlayerProgress::IsZoneOpen(std::string_view zoneId) const
{
    return std::ranges::find(_world.UnlockedZones(), zoneId) != _world.UnlockedZones().end();
}

bool PlayerProgress::IsLightOn(const LightModel& light) const
{
    const GlobalEffectItemData* item = _world.GetLightItem(light.ID);
    // A stored state wins even when off: `On` false with `Turn` true gives false.
    return item ? item->On : light.Turn;
}

UserWorldItemData DocumentProgress::KeyObjectItem(const KeyObjectModel& keyObject) const
{
    return {keyObject.ID, std::nullopt};
}

bool DocumentProgress::IsLightOn(const LightModel& light) const
{
    return light.Turn;
}

} // namespace game
