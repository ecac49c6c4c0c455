#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// Clips all that is below its node to the shape of the node's renderer, where that is at least half opaque whatever
/// its colour; without a renderer, to the node's rectangle. Masks nest.
class StencilMask : public Drawable {
public:
    static void Describe(Fields<StencilMask>& fields);

    void Contribute(NodeDrawing& drawing) override;

    /// Whether the node's renderer is drawn too.
    bool showShape = false;
};

/// Turns its node's renderer into an unseen shape that renderers anywhere in the scene can show inside or outside of;
/// see `MaskInteraction`. This is how holes are cut into a dimmed screen.
class SpriteMask final : public Drawable {
public:
    void Contribute(NodeDrawing& drawing) override { drawing.use = NodeDrawing::Use::SpriteMask; }
};

} // namespace engine
