/*
 * Answers what a node asks of a layout along one axis. The content is measured first, and an
 * enabled LayoutElement then overrules single numbers of that answer.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/scene/registry.h"

namespace engine {
namespace {

// The first enabled component with content decides; later ones are not asked.
LayoutSize ContentSizeOf(const Node& node, Axis axis)
{
    for (const auto& component : node.Components())
        if (auto* content = dynamic_cast<ILayoutContent*>(component.get()); content && component->IsEnabled())
            return content->Measure(axis);
    return {0, node.Size()[axis], 0};
}

} // namespace

REGISTER_COMPONENT(LayoutElement);

// Relies on the enumerators running row by row: BottomLeft is 6, so 6 % 3 = 0 and 6 / 3 = 2, which
// halve to (0, 1).
Vec2 FractionsOf(Alignment alignment)
{
    const int index = int(alignment);
    return Vec2(index % 3, index / 3) / 2.f;
}

void LayoutElement::Describe(Fields<LayoutElement>& fields)
{
    fields.Add("min", &LayoutElement::min);
    fields.Add("preferred", &LayoutElement::preferred);
    fields.Add("flexible", &LayoutElement::flexible);
    fields.Add("max", &LayoutElement::max);
    fields.Add("ignore", &LayoutElement::ignore);
}

LayoutSize LayoutElement::SizeOf(const Node& node, Axis axis)
{
    LayoutSize size = ContentSizeOf(node, axis);
    if (const auto* element = node.Get<LayoutElement>(); element && element->IsEnabled()) {
        const auto overrule = [axis](Vec2 wish, float value) { return wish[axis] < 0 ? value : wish[axis]; };
        size.min = overrule(element->min, size.min);
        size.preferred = overrule(element->preferred, size.preferred);
        // An unset max falls back to the preferred size itself and so caps nothing.
        size.preferred = std::min(size.preferred, overrule(element->max, size.preferred));
        size.flexible = overrule(element->flexible, size.flexible);
    }
    // The minimum has the last word: preferred 300 with max 200 and min 250 ends as 250.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

} // namespace engine
