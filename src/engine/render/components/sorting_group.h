#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// Makes its node and all below it sort as one: among themselves by their own layers and orders, and against the rest
/// by those of the group.
class SortingGroup : public SortedDrawable {
public:
    static void Describe(Fields<SortingGroup>& fields);

    void Contribute(NodeDrawing& drawing) override { drawing.group = this; }

    /// The members' own layers, orders and depths count for nothing: parents are drawn first, then the children in
    /// turn. This is how the interface is drawn.
    bool inHierarchyOrder = false;
    /// The group takes its place among the scene's top-level renderers, whatever groups lie around it.
    bool sortAtRoot = false;
};

} // namespace engine
