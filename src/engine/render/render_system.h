#pragma once

#include "engine/base/ambient.h"
#include "engine/render/frame/draw_commands.h"
#include "engine/render/frame/render_queue.h"
#include "engine/render/frame/sorting_layers.h"
#include "engine/render/gl/graphics_info.h"
#include "engine/render/texture.h"

#include <functional>

namespace engine {

class GraphicsContext;
class RenderThread;
class Shader;

/// What one picture of the scene took, over all its cameras.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
    /// Painted, but left out of the draw calls: they lay wholly hidden beneath an opaque backdrop.
    int hiddenTriangles = 0;
    /// Of the passes into the window, the veils folded into what lay beneath them rather than drawn: neither their
    /// draw calls nor their triangles are counted.
    int foldedVeils = 0;
};

/// Draws the stage through its cameras. It does not touch OpenGL until pixels are wanted.
///
/// The main thread walks and paints each camera's picture into draw lists; a render thread that owns the context
/// draws them, and shows the window's picture, while the main thread goes on with the next frame. Everything that
/// needs the graphics card goes to that thread, in the order asked: textures and their pastes, render targets,
/// shaders, reading pixels back. At most one frame is in flight; `DrawFrame` waits only while the one before it is
/// still being drawn, and what answers with pixels or a result waits for them.
class RenderSystem : public Ambient<RenderSystem> {
public:
    /// `makeContext` is called on the main thread before the first use of OpenGL, and answers a context current on no
    /// thread that must outlive the system.
    RenderSystem(SortingLayers layers, std::function<GraphicsContext&()> makeContext);
    /// Waits for the render thread to finish what it was given, and ends it.
    ~RenderSystem();

    const SortingLayers& Layers() const { return _layers; }

    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    Camera* MainCamera() const;

    /// Draws the frame into the window's back buffer.
    void DrawFrame() { DrawFrame(nullptr, false); }
    /// Draws the frame into the window and shows it there, unless it is the picture that the window shows already: a
    /// still screen costs the graphics card nothing.
    void ShowFrame() { DrawFrame(nullptr, true); }
    /// Tells that the window's picture has been lost (uncovered, restored, resized), so that the next frame is drawn.
    void ForgetShownFrame() { _shownIsLastHandedOver = false; }
    /// How many frames `ShowFrame` has left undrawn since the system started, since they were the picture on show.
    int UnchangedFrames() const { return _unchangedFrames; }
    /// How many frames `ShowFrame` has drawn only in part, where they changed the picture on show.
    int PartlyDrawnFrames() const { return _partlyDrawnFrames; }
    /// Whether BRAMBLEFORD_CHECK_PARTIAL=1 has each frame drawn in part drawn whole beside it and compared, and how
    /// many of those have differed so far.
    static bool ChecksPartialFrames();
    static int PartialFrameMismatches();
    /// Draws the frame into a texture of the screen's size, and returns its pixels.
    Bitmap CaptureFrame();
    /// Culls, sorts and batches the frame but rasterises nothing, so it needs no context.
    void PrepareFrame();
    const FrameStatistics& LastFrame() const { return _statistics; }

    /// Draws one camera's picture; a null `target` is the window. `ofWindow`: the target, null or not, stands for the
    /// window, as a picture of it taken in its place does.
    void Draw(const Camera& camera, const Texture* target, std::optional<bool> ofWindow = std::nullopt);
    /// Rasterises a list that was painted apart from any camera into a render target, which it clears first: `view` is
    /// the part of the world that fills the target. The list is copied, and may be reused at once.
    void DrawInto(const Texture& target, const Rect& view, const DrawList& list);
    /// The pixels of a render target.
    Bitmap Read(const Texture& target);
    /// The pixels that the window shows where the last frame was drawn into the picture kept for it, as a frame that
    /// changed little is; else empty.
    Bitmap ReadShown();
    /// Waits until all that was drawn has been rasterised.
    void Finish();
    /// Compiles a shader ahead of its first use. Throws with the driver's message.
    void Compile(const Shader& shader);
    GraphicsInfo Graphics();

    /// The processor time that the render thread has spent, in milliseconds; 0 before it starts.
    double RenderThreadMilliseconds() const;

    /// Draws `list` over the pictures of every camera in each frame, in screen pixels from the bottom left corner,
    /// until it is set to null: a layer of tools, such as the world editor's panels. The list must outlive that; each
    /// frame draws a copy of it as it stands.
    void SetOverlay(const DrawList* list) { _overlay = list; }

    /// Sees each pass as it is handed to the render thread, with all that it draws and, where the frame is drawn in
    /// part, the only pixels of the window that it draws: for measuring what a frame draws.
    using PassWatcher = std::function<void(const RenderPass&, const DrawList&, const Damage*)>;
    /// An empty one stops watching.
    void WatchPasses(PassWatcher watcher) { _passWatcher = std::move(watcher); }

private:
    friend class Texture;

    RenderThread& Thread();
    void BeginFrame();
    void DrawFrame(const Texture* screen, bool show);
    void Prepare(const Camera& camera, DrawList& list);
    void AddDraw(const RenderPass& pass, const DrawList& list);
    /// Sends the texture's pixels, or what has changed of them, ahead of its first use in the commands that follow.
    void Send(const Texture& texture);
    void Unload(const Texture& texture);
    /// Hands the open commands to the render thread, and opens the other set.
    void Submit();
    /// Submits, and waits until the commands are done.
    void Flush();
    /// Hands the open commands over with `handOver`, opens the other set and clears it.
    void HandOver(void (RenderThread::*handOver)(const DrawCommands&));
    DrawCommands& Open() { return _commands[_open]; }

    SortingLayers _layers;
    std::function<GraphicsContext&()> _makeContext;
    std::vector<Camera*> _cameras;
    RenderQueue _queue;
    /// What `PrepareFrame` paints, which is drawn nowhere.
    DrawList _scratch;
    FrameStatistics _statistics;
    PassWatcher _passWatcher;
    const DrawList* _overlay = nullptr;
    DrawCommands _commands[2];
    int _open = 0;
    /// Whether the set handed over last, the one not open, is the picture that the window shows.
    bool _shownIsLastHandedOver = false;
    int _unchangedFrames = 0;
    int _partlyDrawnFrames = 0;
    /// Whether the frame on show is kept where the next may draw over it in part: in the picture that the device keeps
    /// for the window, or in the window itself where it keeps what it shows.
    bool _pictureKept = false;
    /// Last, so that it ends before the commands that it may still be carrying out.
    std::unique_ptr<RenderThread> _thread;
};

} // namespace engine
