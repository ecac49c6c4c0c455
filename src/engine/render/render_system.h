#pragma once

#include "engine/base/ambient.h"
#include "engine/render/frame/render_queue.h"
#include "engine/render/frame/sorting_layers.h"
#include "engine/render/gl/graphics_info.h"
#include "engine/render/texture.h"

#include <functional>

namespace engine {

class GlDevice;
class Shader;

/// What one picture of the scene took, over all its cameras.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the stage through its cameras. It does not touch OpenGL until pixels are wanted.
class RenderSystem : public Ambient<RenderSystem> {
public:
    /// `makeContext` is called before the first use of OpenGL; that context must outlive the system.
    RenderSystem(SortingLayers layers, std::function<void()> makeContext);
    ~RenderSystem();

    const SortingLayers& Layers() const { return _layers; }

    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    Camera* MainCamera() const;

    /// Draws the frame into the window.
    void DrawFrame() { DrawFrame(nullptr); }
    /// Draws the frame into a texture of the screen's size, and returns its pixels.
    Bitmap CaptureFrame();
    /// Culls, sorts and batches the frame but rasterises nothing, so it needs no context.
    void PrepareFrame();
    const FrameStatistics& LastFrame() const { return _statistics; }

    /// Draws one camera's picture; a null `target` is the window.
    void Draw(const Camera& camera, const Texture* target);
    /// Rasterises a list that was painted apart from any camera into a render target, which it clears first: `view` is
    /// the part of the world that fills the target.
    void DrawInto(const Texture& target, const Rect& view, const DrawList& list);
    /// The pixels of a render target.
    Bitmap Read(const Texture& target);
    /// Waits until all that was drawn has been rasterised.
    void Finish();
    /// Compiles a shader ahead of its first use. Throws with the driver's message.
    void Compile(const Shader& shader);
    GraphicsInfo Graphics();

private:
    GlDevice& Device();
    void BeginFrame();
    void DrawFrame(const Texture* screen);
    void Prepare(const Camera& camera);

    SortingLayers _layers;
    std::function<void()> _makeContext;
    std::unique_ptr<GlDevice> _device;
    std::vector<Camera*> _cameras;
    RenderQueue _queue;
    DrawList _list;
    FrameStatistics _statistics;
};

} // namespace engine
