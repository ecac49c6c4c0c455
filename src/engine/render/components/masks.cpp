/*
 * Registers both masks; the stencil one clips the children through NodeDrawing, and leaves `use`
 * as it was when its shape shows.
 */
#include "engine/render/components/masks.h"

#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(StencilMask);
REGISTER_COMPONENT(SpriteMask);

void StencilMask::Describe(Fields<StencilMask>& fields)
{
    fields.Add("showShape", &StencilMask::showShape);
}

void StencilMask::Contribute(NodeDrawing& drawing)
{
    drawing.clipsChildren = true;
    if (!showShape)
        drawing.use = NodeDrawing::Use::Hidden;
}

} // namespace engine
