#pragma once

#include "engine/ui/layout/layout_controller.h"

#include <array>
#include <vector>

namespace engine {

/// Room kept free inside the edges of a rectangle. In a template: one number, or [left, bottom, right, top].
struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// Base of the layouts that place the active children of their node. A child is touched only when its place changes,
/// so a tween may move it meanwhile.
class LayoutGroup : public LayoutController, public ILayoutContent {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    Padding padding;
    Alignment align = Alignment::Center;

protected:
    std::vector<Node*> Members() const;
    float PaddingAlong(Axis axis) const;
    /// The node's rectangle without the padding.
    LayoutSpan Room(Axis axis) const;
    void Place(std::span<Node* const> members, Axis axis, std::span<const LayoutSpan> places);

private:
    struct Placed {
        Ref<Node> node;
        LayoutSpan span;
    };

    std::array<std::vector<Placed>, 2> _placed;
};

/// Lines the children up along one axis.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayout>& fields);

    float spacing = 0;
    /// Whether the layout sets the children's width and height to what they ask for. Otherwise they keep their own.
    bool controlWidth = false;
    bool controlHeight = false;
    /// Whether the children share all of the spare room.
    bool expandWidth = false;
    bool expandHeight = false;

protected:
    explicit LinearLayout(Axis direction) : _direction(direction) {}

private:
    LayoutSize Measure(Axis axis) override;
    void ArrangeChildren(Axis axis) override;
    std::vector<LayoutSize> SizesOf(std::span<Node* const> members, Axis axis) const;

    Axis _direction;
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(AxisX) {}
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(AxisY) {}
};

/// Puts the children into equal cells, row by row. Each row is aligned by itself, so a short last one can be centred.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 cell{100};
    Vec2 spacing{0};
    /// 0 for as many as fit.
    int columns = 0;

private:
    LayoutSize Measure(Axis axis) override;
    void ArrangeChildren(Axis axis) override;
    int ColumnCount() const;
    float Extent(int cells, Axis axis) const;
};

} // namespace engine
