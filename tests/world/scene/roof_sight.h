#pragma once

#include "engine/render/components/sprite_renderer.h"
#include "world/constructions/building.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"

#include <algorithm>

namespace game::testing {

/// How much of a building's roof can be seen: the least opacity of the roof pieces of the look it shows, 0 for those
/// that do not draw.
inline float RoofSeen(const Building& building)
{
    float seen = 1;
    for (const UpgradePartComponent* part :
         building.CurrentUpgradeObject()->CurrentUpgradeVisual()->UpgradePartComponents())
        if (part->UpgradeComponentModel()->Roof) {
            const SpriteRenderer& renderer = *part->CurrentSpriteRenderer();
            seen = std::min(seen, renderer.IsEnabled() ? renderer.GetColor().a : 0.f);
        }
    return seen;
}

} // namespace game::testing
