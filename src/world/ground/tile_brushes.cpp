/*
 * Names the serialized fields of the brush types and lets a config answer which brush a tile
 * sprite belongs to; `GetBrush` finds nothing until `Init` has filled the index.
 */
#include "world/ground/tile_brushes.h"

#include "engine/json/fields.h"

namespace game {

void WorldEditorBorder::Describe(Fields<WorldEditorBorder>& fields)
{
    fields.Add("variants", &WorldEditorBorder::variants);
}

void WorldEditorBrush::Describe(Fields<WorldEditorBrush>& fields)
{
    fields.Add("variants", &WorldEditorBrush::variants);
    fields.Add("type", &WorldEditorBrush::type);
    fields.Add("border", &WorldEditorBrush::border);
}

void WorldEditorBrushConfig::Describe(Fields<WorldEditorBrushConfig>& fields)
{
    fields.Add("WorldEditorBrush", &WorldEditorBrushConfig::WorldEditorBrush);
}

void WorldEditorBrushConfig::Init()
{
    _brushSprites.clear();
    // The index holds the address of this object's own member, so a copy of the config needs its
    // own `Init`.
    for (const std::string& sprite : WorldEditorBrush.variants)
        _brushSprites[sprite] = &WorldEditorBrush;
}

const WorldEditorBrush* WorldEditorBrushConfig::GetBrush(std::string_view spriteName) const
{
    const auto found = _brushSprites.find(spriteName);
    return found == _brushSprites.end() ? nullptr : found->second;
}

} // namespace game
