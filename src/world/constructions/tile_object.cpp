/*
 * Finds the tile's renderer once, at creation, and passes colours and sprites on to it; a tile
 * without one ignores both. It also gathers what stands on the tile into lists that can be read
 * back.
 */
#include "world/constructions/tile_object.h"

#include "engine/render/batch/sprite_batch.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "world/constructions/roof_upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/objects/world_object.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(TileObject);

void TileObject::OnCreated()
{
    _spriteRenderer = GetNode().Get<engine::BatchedSprite>();
}

void TileObject::ChangeColor(Color color)
{
    if (_spriteRenderer)
        _spriteRenderer->SetColor(color);
}

void TileObject::UpdateView(engine::SpritePtr sprite)
{
    if (_spriteRenderer)
        _spriteRenderer->SetSprite(std::move(sprite));
}

// Appends without looking, so an object held twice is listed twice.
void TileObject::Hold(WorldObject& object)
{
    _heldObjects.emplace_back(&object);
}

void TileObject::Hold(UpgradePartComponent& part)
{
    _heldParts.emplace_back(&part);
}

void TileObject::Hold(RoofUpgradeObject& roof)
{
    _heldRoofs.emplace_back(&roof);
}

} // namespace game
