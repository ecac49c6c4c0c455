/*
 * Builds the mesh of a picture from its sprite, or a plain quad without one. BuildMesh picks the
 * area, lays out the sprite as one quad, tiles or slices, and finally cuts away what the fill
 * amount leaves out. Setters only store a value and invalidate the mesh.
 */
#include "engine/ui/image.h"

#include "engine/render/art_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/mesh_cutting.h"

namespace engine {
namespace {

/// The largest rectangle of the given shape inside `area`.
Rect FitInside(const Rect& area, Vec2 shape)
{
    // The smaller scale wins: a 50 by 50 shape in an area of 200 by 100 has scales 4 and 2, and
    // becomes 100 by 100.
    const Vec2 scales = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(scales.x, scales.y));
}

void CutToFill(Mesh& mesh, const Rect& area, Image::Fill fill, float amount)
{
    // Each straight cut uses one axis of this. For Left, an amount of 0.25 on a width of 200 puts
    // the cut 50 from the left edge.
    const Vec2 reach = area.Size() * amount;
    switch (fill) {
    case Image::Fill::Left: return KeepSide(mesh, area.min + reach, {-1, 0});
    case Image::Fill::Right: return KeepSide(mesh, area.max - reach, {1, 0});
    case Image::Fill::Bottom: return KeepSide(mesh, area.min + reach, {0, -1});
    case Image::Fill::Top: return KeepSide(mesh, area.max - reach, {0, 1});
    case Image::Fill::Clockwise: return KeepSector(mesh, area.Center(), amount);
    case Image::Fill::Anticlockwise: return KeepSector(mesh, area.Center(), -amount);
    }
}

} // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Fields<Image>& fields)
{
    fields.Include<Graphic>();
    fields.Add("sprite", &Image::_sprite);
    fields.Add("type", &Image::_type);
    fields.Add("preserveAspect", &Image::_preserveAspect);
    fields.Add("detailScale", &Image::_detailScale);
    fields.Add("fill", &Image::_fill);
    fields.Add("fillAmount", &Image::_fillAmount);
}

void Image::OnCreated()
{
    const Node& node = GetNode();
    // Such a node would have no size at all. With separate anchors, a zero delta means it simply
    // fills the space between them.
    if (node.SizeDelta() == Vec2(0) && node.AnchorMin() == node.AnchorMax())
        SetNativeSize();
}

void Image::SetSprite(SpritePtr sprite)
{
    _sprite = std::move(sprite);
    InvalidateMesh();
}

void Image::SetSprite(std::string_view name)
{
    SetSprite(ArtSource::Current().GetSprite(name));
}

void Image::SetOverrideSprite(SpritePtr sprite)
{
    if (std::exchange(_overrideSprite, sprite) != sprite)
        InvalidateMesh();
}

void Image::SetFillAmount(float amount)
{
    // Compares clamped values, so asking for 1.5 when the amount is already 1 rebuilds nothing.
    if (std::exchange(_fillAmount, Clamp01(amount)) != Clamp01(amount))
        InvalidateMesh();
}

void Image::SetPreserveAspect(bool preserve)
{
    _preserveAspect = preserve;
    InvalidateMesh();
}

void Image::SetNativeSize()
{
    if (_sprite)
        GetNode().SetSize(_sprite->Size());
}

const Texture* Image::GetTexture() const
{
    return ShownSprite() ? ShownSprite()->texture.get() : nullptr;
}

void Image::BuildMesh(const Rect& rect, Mesh& mesh) const
{
    const Sprite* sprite = ShownSprite();
    const Rect area = sprite && _preserveAspect ? FitInside(rect, sprite->Size()) : rect;

    if (!sprite)
        mesh.AddQuad(area.min, area.max);
    else if (_type == Type::Tiled)
        AddTiled(mesh, *sprite, area, _detailScale);
    else if (_type == Type::Auto && sprite->border != Border() && !_preserveAspect)
        AddSliced(mesh, *sprite, area, _detailScale);
    else
        mesh.AddQuad(area.min, area.max, sprite->Uv().min, sprite->Uv().max);

    // Cutting last lets one routine serve all the layouts. It measures along `area`, so a picture
    // that keeps its aspect is cut by its own extent, not the node's.
    if (!(_fillAmount >= 1))
        CutToFill(mesh, area, _fill, _fillAmount);
}

} // namespace engine
