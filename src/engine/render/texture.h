#pragma once

#include "engine/render/bitmap.h"

#include <functional>
#include <memory>

namespace engine {

struct GlTexture;

/// How a texture is read when it is drawn.
struct Sampling {
    /// Coordinates beyond 0..1 start the picture again, instead of smearing its edge.
    bool repeat = false;
    /// Keeps the picture smooth when it is drawn at less than half its size.
    bool mipmaps = true;
};

/// A picture that can be drawn. It reaches the graphics card when it is first drawn, so it needs no window until then.
/// It lives on the main thread: what the render thread needs of its pixels is sent to it with the frame that draws it,
/// and a frame holds every texture that it draws until it has been drawn, so a texture must be owned by a shared
/// pointer.
///
/// Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right. `Size` is the size that sprites
/// are measured in; a loader may answer with the same picture at any density.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Loader = std::function<Bitmap()>;

    /// Keeps the pixels in memory.
    explicit Texture(Bitmap pixels, Sampling sampling = {});
    /// Asks for the pixels whenever they are needed, and keeps none.
    Texture(glm::ivec2 size, Loader loader, Sampling sampling = {});
    /// A texture for a camera to draw into; transparent until then.
    static std::shared_ptr<Texture> RenderTarget(glm::ivec2 size);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    glm::ivec2 Size() const { return _size; }
    const Sampling& GetSampling() const { return _sampling; }
    /// Empty for a render target, whose pixels `RenderSystem::Read` fetches.
    Bitmap Pixels() const;

    /// Changes part of a texture that keeps its pixels; `corner` counts from the top left. Only the changed part is
    /// sent to the graphics card again.
    void Paste(const Bitmap& patch, glm::ivec2 corner);
    /// Exchanges the whole picture of a texture that keeps its pixels for `pixels`, of the same size, which then holds
    /// the old one: a texture shown anew each frame, as a film's, copies nothing to be shown.
    void Replace(Bitmap& pixels);
    /// The same, where `copy` is `CopyForCard(pixels)`, made beside the picture off the main thread (a film's worker
    /// makes both): the graphics card is sent it as it is, so that the main thread copies nothing.
    void Replace(Bitmap& pixels, Bitmap copy);
    /// The copy of a whole picture that the graphics card is sent. Any thread may make it.
    static Bitmap CopyForCard(const Bitmap& pixels) { return CardRows(pixels, {0, 0}, pixels.Size()); }
    /// Whether the graphics card has a copy, or is about to be sent one.
    bool IsUploaded() const { return _sent; }
    /// Whether every pixel of the copy sent to the graphics card is wholly opaque, so that every level of its mipmaps
    /// is too, wherever it is read; false until it is sent, and for a render target.
    bool IsOpaque() const { return _opaque; }
    /// Drops the graphics card's copy. The next draw makes a new one.
    void Unload();

private:
    friend class GlDevice;
    friend class RenderSystem;

    bool HasChanges() const { return glm::all(glm::lessThan(_changedMin, _changedMax)); }
    /// Part of a picture as the graphics card is sent it: bottom row first, as OpenGL counts them.
    static Bitmap CardRows(const Bitmap& pixels, glm::ivec2 min, glm::ivec2 size);

    glm::ivec2 _size;
    Sampling _sampling;
    Bitmap _pixels;
    Loader _loader;

    // The main thread's side.
    /// Set once the render thread has been sent the pixels.
    mutable bool _sent = false;
    /// What `Paste` has changed since they were sent, from its top left corner to past its bottom right one.
    mutable glm::ivec2 _changedMin{0};
    mutable glm::ivec2 _changedMax{0};
    mutable bool _opaque = false;
    /// The whole picture as the card is sent it, while it is what has changed: given by `Replace`, dropped by any
    /// other change.
    mutable Bitmap _copyForCard;

    // The render thread's side.
    mutable std::shared_ptr<GlTexture> _uploaded;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine
