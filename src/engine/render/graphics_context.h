#pragma once

namespace engine {

/// The OpenGL ES context that the render thread draws with, and the window whose picture it shows, if any. It is made
/// on the main thread and left current on none; from then on only the render thread uses it.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;

    /// Makes the context current on the calling thread, or on none before that thread ends.
    virtual void MakeCurrent(bool current) = 0;
    /// Shows what was drawn into the window.
    virtual void Present() = 0;
    /// Whether what was drawn into the window is still there once it has been shown, for the next frame to draw over:
    /// known once the context has been made current.
    virtual bool KeepsShownPicture() const { return false; }
};

} // namespace engine
