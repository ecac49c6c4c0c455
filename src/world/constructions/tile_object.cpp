#include "world/constructions/tile_object.h"

#include "core/resources/resource_manager.h"
#include "engine/base/random.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "world/constructions/roof_upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/ground/tile_brushes.h"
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

void TileObject::updateView(engine::SpritePtr sprite)
{
    if (_spriteRenderer)
        _spriteRenderer->SetSprite(std::move(sprite));
}

void TileObject::updateView(const WorldEditorBrush* brush, int variant)
{
    if (!brush || brush->variants.empty())
        return updateView(nullptr);
    const std::size_t index =
        variant == -1 ? std::size_t(engine::Chance().Range(0, int(brush->variants.size()))) : std::size_t(variant);
    updateView(Resources().GetSpriteByName(brush->variants.at(index)));
}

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
