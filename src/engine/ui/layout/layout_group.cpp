/*
 * Places the children of a node in a line or in a grid. Measure reports upward what the members
 * need with padding, and ArrangeChildren turns the node's actual room into one span per member,
 * which Place applies. Both work on one axis at a time and gather the members afresh, so spans and
 * members match by index. Widths have to be settled before heights, because wrapped texts and the
 * grid's column count depend on them.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/registry.h"

namespace engine {

template <>
struct JsonCodec<Padding> {
    static void Read(const JsonReader& in, Padding& padding)
    {
        const auto sides = in.As<Vec4>();
        padding = {sides[0], sides[1], sides[2], sides[3]};
    }
};

namespace {

/// Hangs the node on its parent's top left corner, with one of its axes covering the span.
void Cover(Node& node, Axis axis, LayoutSpan span)
{
    constexpr Vec2 TopLeft{0, 1};
    Vec2 size = node.Size();
    Vec2 position = node.AnchoredPosition();
    size[axis] = span.size;
    // Spans run downward from the top while positions run upward, hence the minus sign. A span
    // from 10 of size 40 with a centred pivot gives x = 30 on one axis and y = -30 on the other.
    position[axis] =
        axis == AxisX ? span.start + span.size * node.Pivot().x : -(span.start + span.size * (1 - node.Pivot().y));
    // With both anchors in one point the size delta is the whole size. The other axis keeps its
    // old numbers until its own pass.
    node.SetAnchors(TopLeft, TopLeft);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
}

} // namespace

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(GridLayout);

void LayoutGroup::Describe(Fields<LayoutGroup>& fields)
{
    fields.Add("padding", &LayoutGroup::padding);
    fields.Add("align", &LayoutGroup::align);
}

std::vector<Node*> LayoutGroup::Members() const
{
    std::vector<Node*> members;
    for (const auto& child : GetNode().Children()) {
        const auto* element = child->Get<LayoutElement>();
        if (child->IsActiveSelf() && !child->IsDoomed() && !(element && element->ignore))
            members.push_back(child.get());
    }
    return members;
}

float LayoutGroup::PaddingAlong(Axis axis) const
{
    return axis == AxisX ? padding.left + padding.right : padding.top + padding.bottom;
}

// The size turns negative when the padding is larger than the node.
LayoutSpan LayoutGroup::Room(Axis axis) const
{
    return {axis == AxisX ? padding.left : padding.top, GetNode().Size()[axis] - PaddingAlong(axis)};
}

// Remembers the last span by index, separately for each axis. When a member leaves, those after it
// move up a slot, no longer match what is stored there and are placed again.
void LayoutGroup::Place(std::span<Node* const> members, Axis axis, std::span<const LayoutSpan> places)
{
    std::vector<Placed>& placed = _placed[axis];
    placed.resize(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        const LayoutSpan& place = places[i];
        if (placed[i].node.Get() == members[i] && placed[i].span == place)
            continue;
        placed[i] = {members[i], place};
        Cover(*members[i], axis, place);
    }
}

void LinearLayout::Describe(Fields<LinearLayout>& fields)
{
    fields.Include<LayoutGroup>();
    fields.Add("spacing", &LinearLayout::spacing);
    fields.Add("controlWidth", &LinearLayout::controlWidth);
    fields.Add("controlHeight", &LinearLayout::controlHeight);
    fields.Add("expandWidth", &LinearLayout::expandWidth);
    fields.Add("expandHeight", &LinearLayout::expandHeight);
}

std::vector<LayoutSize> LinearLayout::SizesOf(std::span<Node* const> members, Axis axis) const
{
    const bool control = axis == AxisX ? controlWidth : controlHeight;
    const bool expand = axis == AxisX ? expandWidth : expandHeight;

    std::vector<LayoutSize> sizes;
    for (const Node* member : members) {
        const float own = member->Size()[axis];
        // A child that keeps its own size can neither shrink nor grow, so minimum and preferred
        // are the same.
        LayoutSize size = control ? LayoutElement::SizeOf(*member, axis) : LayoutSize{own, own, 0};
        // Expanding gives every member at least one share of the spare room, but a larger share of
        // its own stands.
        if (expand)
            size.flexible = std::max(size.flexible, 1.f);
        sizes.push_back(size);
    }
    return sizes;
}

LayoutSize LinearLayout::Measure(Axis axis)
{
    const std::vector<LayoutSize> sizes = SizesOf(Members(), axis);
    // Sizes add up along the line, while across it the largest member decides.
    const LayoutSize total = axis == _direction ? SizeAlong(sizes, spacing) : SizeAcross(sizes);
    return {total.min + PaddingAlong(axis), total.preferred + PaddingAlong(axis), total.flexible};
}

// Spans are shared out first, then narrowed for children that keep their size: one of 50 in a
// stretch of 90 from 0, centred, starts at (90 - 50) * 0.5 = 20.
void LinearLayout::ArrangeChildren(Axis axis)
{
    const std::vector<Node*> members = Members();
    const std::vector<LayoutSize> sizes = SizesOf(members, axis);
    const float alignment = FractionsOf(align)[axis];

    std::vector<LayoutSpan> places(members.size());
    if (axis == _direction)
        DistributeAlong(sizes, Room(axis), spacing, alignment, places);
    else
        std::ranges::transform(sizes, places.begin(),
                               [&](auto size) { return PlaceAcross(size, Room(axis), alignment); });

    // A child that keeps its own size is aligned within the stretch that it was given.
    if (!(axis == AxisX ? controlWidth : controlHeight))
        for (std::size_t i = 0; i < places.size(); ++i)
            places[i] = {places[i].start + (places[i].size - sizes[i].min) * alignment, sizes[i].min};
    Place(members, axis, places);
}

void GridLayout::Describe(Fields<GridLayout>& fields)
{
    fields.Include<LayoutGroup>();
    fields.Add("cell", &GridLayout::cell);
    fields.Add("spacing", &GridLayout::spacing);
    fields.Add("columns", &GridLayout::columns);
}

// The last cell needs no gap after it, so one spacing is added to the room: 320 wide with cells of
// 100 and spacing 10 gives 330 / 110 = 3 columns. The slack keeps a rounding error from losing a
// column. The result is at least 1, as callers divide by it.
int GridLayout::ColumnCount() const
{
    constexpr float RoundingSlack = 0.01f;
    const float pitch = std::max(cell.x + spacing.x, 1.f);
    return columns > 0 ? columns : std::max(1, int((Room(AxisX).size + spacing.x + RoundingSlack) / pitch));
}

float GridLayout::Extent(int cells, Axis axis) const
{
    // No cells take no room, rather than minus one spacing.
    return cells > 0 ? float(cells) * (cell[axis] + spacing[axis]) - spacing[axis] : 0;
}

LayoutSize GridLayout::Measure(Axis axis)
{
    const int count = int(Members().size());
    const int perRow = ColumnCount();
    // Rows are rounded up: 7 members at 3 per row make (7 + 2) / 3 = 3 rows.
    const int cells = axis == AxisX ? std::min(count, perRow) : (count + perRow - 1) / perRow;
    const float size = Extent(cells, axis) + PaddingAlong(axis);
    return {size, size, 0};
}

void GridLayout::ArrangeChildren(Axis axis)
{
    const std::vector<Node*> members = Members();
    const int count = int(members.size());
    const int perRow = ColumnCount();
    const LayoutSpan room = Room(axis);

    std::vector<LayoutSpan> places;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int index = axis == AxisX ? i % perRow : row;
        // Across, only the cells of this row count, so the seventh of 7 members at 3 per row is
        // aligned as a row of one. Down, all rows are aligned as one block.
        const int cells = axis == AxisX ? std::min(perRow, count - row * perRow) : (count + perRow - 1) / perRow;
        const float start = room.start + (room.size - Extent(cells, axis)) * FractionsOf(align)[axis];
        places.push_back({start + float(index) * (cell[axis] + spacing[axis]), cell[axis]});
    }
    Place(members, axis, places);
}

} // namespace engine
