/*
 * Adds up the heights of the active children, the padding and the spacing in every update, and
 * scales the node down when the sum exceeds its height.
 */
#include "gui/widgets/fit_column.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/layout/layout_group.h"

namespace game {

REGISTER_COMPONENT(FitColumn);

void FitColumn::Describe(Fields<FitColumn>&) {}

void FitColumn::OnStarted()
{
    // Every later scale starts from this one, so shrinking does not build up from frame to frame.
    _placedScale = GetNode().LocalScale();
}

void FitColumn::Update()
{
    const auto* layout = GetNode().Get<engine::VerticalLayout>();
    if (!layout)
        return;

    // The children that the layout lines up, as it measures them.
    float height = layout->padding.top + layout->padding.bottom;
    int members = 0;
    for (const auto& child : GetNode().Children()) {
        if (child->IsActiveSelf() && !child->IsDoomed()) {
            height += child->Size().y;
            ++members;
        }
    }
    height += layout->spacing * float(std::max(members - 1, 0));

    const float room = GetNode().Size().y;
    // A column 500 high in a room of 400 gets 0.8 of its placed scale.
    const Vec3 scale = height > room ? _placedScale * (room / height) : _placedScale;
    if (GetNode().LocalScale() != scale)
        GetNode().SetLocalScale(scale);
}

} // namespace game
