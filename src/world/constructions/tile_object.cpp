#include "world/constructions/tile_object.h"

#include "core/resources/resource_manager.h"
#include "engine/base/random.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "world/ground/tile_brushes.h"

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

void TileObject::SetupDecorObject(engine::Component& spriteRenderer)
{
    if (std::ranges::none_of(zoneDecorAttachedToThisTile,
                             [&](const Ref<engine::Component>& decor) { return decor.Get() == &spriteRenderer; }))
        zoneDecorAttachedToThisTile.emplace_back(&spriteRenderer);
}

} // namespace game
