/*
 * Turns a sorting layer's name into the rank that is kept, and back, through the current
 * RenderSystem's layers.
 */
#include "engine/render/drawable.h"

#include "engine/json/fields.h"
#include "engine/render/render_system.h"

namespace engine {

void SortedDrawable::Describe(Fields<SortedDrawable>& fields)
{
    fields.Property("sortingLayer", &SortedDrawable::SortingLayer, &SortedDrawable::SetSortingLayer);
    fields.Add("sortingOrder", &SortedDrawable::_order);
}

std::string SortedDrawable::SortingLayer() const
{
    return RenderSystem::Current().Layers().NameOf(_layerRank);
}

void SortedDrawable::SetSortingLayer(std::string_view name)
{
    // When the name is unknown and the lookup throws, the old rank stays.
    _layerRank = RenderSystem::Current().Layers().RankOf(name);
}

} // namespace engine
