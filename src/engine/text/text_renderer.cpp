/*
 * Registers the world text component and gives its block the node's current rectangle before each
 * use.
 */
#include "engine/text/text_renderer.h"

#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(TextRenderer);

void TextRenderer::Describe(Fields<TextRenderer>& fields)
{
    fields.Include<Renderer>();
    fields.Property("text", &TextRenderer::Text, &TextRenderer::SetText);
    fields.Property("style", &TextRenderer::Style, &TextRenderer::SetStyle);
}

const TextBlock& TextRenderer::Fitted() const
{
    // Done on every call, so a resized node needs no notification.
    _block.SetBox(GetNode().LocalRect());
    return _block;
}

} // namespace engine
