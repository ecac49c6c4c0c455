#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace engine {

/// A text in the world, set in its node's rectangle. On a node without a size it does not wrap, and is aligned on the
/// node's position.
class TextRenderer : public Renderer {
public:
    static void Describe(Fields<TextRenderer>& fields);

    const std::string& Text() const { return _block.Text(); }
    void SetText(std::string_view text) { _block.SetText(text); }
    const TextStyle& Style() const { return _block.Style(); }
    void SetStyle(const TextStyle& style) { _block.SetStyle(style); }

    Rect LocalBounds() const override { return Fitted().DrawnBounds(); }
    void Draw(Painter& painter) override { Fitted().Draw(painter, GetColor()); }

private:
    const TextBlock& Fitted() const;

    mutable TextBlock _block;
};

} // namespace engine
