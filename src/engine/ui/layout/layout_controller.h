#pragma once

#include "engine/ui/layout/layout_element.h"

namespace engine {

/// A component that sets the size of its own node or the places of its children.
class LayoutController : public Component {
public:
    virtual void FitSelf(Axis) {}
    virtual void ArrangeChildren(Axis) {}
};

/// Lays out a subtree now, for code that needs the result. Canvases do it by themselves at the end of each frame.
void RebuildLayout(Node& root);

} // namespace engine
