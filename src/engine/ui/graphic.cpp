/*
 * Declares the fields graphics share; alpha uses accessors because it is part of the color.
 */
#include "engine/ui/graphic.h"

#include "engine/json/fields.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields)
{
    fields.Include<Renderer>();
    fields.Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
    fields.Add("raycast", &Graphic::_raycastTarget);
}

} // namespace engine
