/*
 * Sizes a node either from its own content or from its parent's rectangle. Both fitters act in
 * FitSelf, which RebuildLayout calls once per axis, and both write through Resize.
 */
#include "engine/ui/layout/fitters.h"

#include "engine/scene/registry.h"

namespace engine {
namespace {

void Resize(Node& node, Vec2 size)
{
    // Setting a size marks the whole subtree as moved, so an unchanged one is left alone.
    constexpr float Tolerance = 0.001f;
    if (glm::distance(node.Size(), size) > Tolerance)
        node.SetSize(size);
}

} // namespace

REGISTER_COMPONENT(SizeFitter);
REGISTER_COMPONENT(AspectFitter);

void SizeFitter::Describe(Fields<SizeFitter>& fields)
{
    fields.Add("width", &SizeFitter::width);
    fields.Add("height", &SizeFitter::height);
}

// Only the given axis changes; the other keeps its present size.
void SizeFitter::FitSelf(Axis axis)
{
    if (!(axis == AxisX ? width : height))
        return;
    Vec2 size = GetNode().Size();
    size[axis] = LayoutElement::SizeOf(GetNode(), axis).preferred;
    Resize(GetNode(), size);
}

void AspectFitter::Describe(Fields<AspectFitter>& fields)
{
    fields.Add("ratio", &AspectFitter::ratio);
    fields.Add("mode", &AspectFitter::mode);
}

// Sets both sides whichever axis is asked for, and needs a parent to measure against. In a parent
// of 1000 by 900 with ratio 16/9, Fit takes min(1000, 1600) and gives 1000 by 562.5, while Cover
// gives 1600 by 900.
void AspectFitter::FitSelf(Axis)
{
    const Vec2 room = GetNode().Parent()->Size();
    const float width = mode == Mode::Fit     ? std::min(room.x, room.y * ratio)
                        : mode == Mode::Cover ? std::max(room.x, room.y * ratio)
                                              : room.x;
    Resize(GetNode(), {width, width / ratio});
}

} // namespace engine
