/*
 * Turns what the cameras see into commands for the render thread. Each camera is painted into a
 * draw list, the textures that the list needs are recorded ahead of its pass, and the finished set
 * is handed over, or dropped if the window already shows its picture. Two command sets take turns:
 * one is open for recording while the other is carried out, then kept to compare the next frame
 * with. Calls that return a result record a command that points at a local variable and flush
 * before they return.
 */
#include "engine/render/render_system.h"

#include "engine/render/camera.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/gl/render_thread.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace {

// False sorts before true, so cameras with a target come first whatever their depth, and the
// window's cameras can then show what was drawn there. A target camera of depth 5 goes before a
// window camera of depth -1.
bool DrawsEarlier(const Camera* a, const Camera* b)
{
    return std::pair(!a->Target(), a->Depth()) < std::pair(!b->Target(), b->Depth());
}

/// The camera's scissor in the pixels of what it draws into, `size` of them. A target shows the camera's view over the
/// screen, scaled, and whatever reads it smoothed reads a texel beyond each pixel that it covers: there one box holds
/// them all, so that none overlap.
std::optional<PixelBoxes> ScissorIn(const Camera& camera, glm::ivec2 size)
{
    // No value means that the camera has no scissor; an empty set of boxes means that it has one,
    // with nothing of it inside the picture.
    if (!camera.Scissor())
        return std::nullopt;
    const PixelBox whole{glm::ivec2(0), size};
    PixelBoxes scissor;
    if (!camera.Target()) {
        for (const PixelBox& box : camera.Scissor()->Boxes())
            if (const PixelBox within = box.Within(whole); !within.IsEmpty())
                scissor.Add(within);
        return scissor;
    }
    // The screen counts as at least one pixel each way, so that a size of zero is not divided by.
    const Vec2 scale = Vec2(size) / Vec2(glm::max(Screen::Current().Size(), glm::ivec2(1)));
    std::optional<PixelBox> bounds;
    for (const PixelBox& box : camera.Scissor()->Boxes()) {
        // Rounded outwards, then widened by one texel. At a scale of 0.5, a box from 101 to 203
        // becomes 50 to 102, then 49 to 103.
        const PixelBox scaled{glm::ivec2(glm::floor(Vec2(box.min) * scale)) - 1,
                              glm::ivec2(glm::ceil(Vec2(box.max) * scale)) + 1};
        // The widening would give an empty box an area, so the unscaled box is tested.
        if (!box.IsEmpty())
            bounds = bounds ? bounds->Joined(scaled) : scaled;
    }
    if (bounds && !bounds->Within(whole).IsEmpty())
        scissor.Add(bounds->Within(whole));
    return scissor;
}

} // namespace

RenderSystem::RenderSystem(SortingLayers layers, std::function<GraphicsContext&()> makeContext)
    : _layers(std::move(layers)), _makeContext(std::move(makeContext))
{
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::AddCamera(Camera& camera)
{
    _cameras.push_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera)
{
    std::erase(_cameras, &camera);
}

Camera* RenderSystem::MainCamera() const
{
    Camera* first = nullptr;
    // Searches them all rather than relying on their order, since the list is sorted only when a
    // frame begins. Null if every camera has a target.
    for (Camera* camera : _cameras)
        if (!camera->Target() && (!first || DrawsEarlier(camera, first)))
            first = camera;
    return first;
}

Bitmap RenderSystem::CaptureFrame()
{
    const TexturePtr picture = Texture::RenderTarget(Screen::Current().Size());
    // Only records and submits; the read that follows waits for the pixels, and `picture` lives
    // until then.
    DrawFrame(picture.get(), false);
    return Read(*picture);
}

void RenderSystem::PrepareFrame()
{
    BeginFrame();
    for (const Camera* camera : _cameras) {
        Prepare(*camera, _scratch);
        // The list is shared by the cameras, so it is emptied before the next one, or that one
        // would count these batches again.
        _scratch.Clear();
    }
    // What the painting asked of the render thread, such as pictures of still chunks, goes now, as a frame would.
    if (_thread && !Open().IsEmpty())
        Submit();
}

void RenderSystem::Draw(const Camera& camera, const Texture* target, std::optional<bool> ofWindow)
{
    Thread();
    DrawList& list = Open().NewList();
    Prepare(camera, list);
    const glm::ivec2 size = camera.PixelSize();
    // `ofWindow` defaults to whether the target is null. A capture draws the window's cameras into
    // a texture, so `DrawFrame` passes the answer itself.
    AddDraw({.target = target,
             .targetSize = size,
             .view = camera.View(),
             .clearColor = camera.ClearColor(),
             .seconds = float(Now()),
             .scissor = ScissorIn(camera, size),
             .ofWindow = ofWindow.value_or(!target)},
            list);
}

void RenderSystem::DrawInto(const Texture& target, const Rect& view, const DrawList& list)
{
    Thread();
    DrawList& copy = Open().NewList();
    // The recorded pass keeps a pointer to its list and may be drawn after this returns, so it
    // needs one that belongs to the command set.
    copy.CopyFrom(list);
    AddDraw({.target = &target,
             .targetSize = target.Size(),
             .view = view,
             .clearColor = Color{0, 0, 0, 0},
             .seconds = float(Now())},
            copy);
}

Bitmap RenderSystem::Read(const Texture& target)
{
    Thread();
    // Changes still pending in the texture go first, so that the read comes after them.
    Send(target);
    Bitmap pixels;
    Open().Add(command::Read{target.shared_from_this(), &pixels});
    Flush();
    return pixels;
}

bool RenderSystem::ChecksPartialFrames()
{
    return GlDevice::CheckPartialFrames();
}

int RenderSystem::PartialFrameMismatches()
{
    return GlDevice::PartialMismatches();
}

Bitmap RenderSystem::ReadShown()
{
    Thread();
    Bitmap pixels;
    Open().Add(command::Read{nullptr, &pixels});
    Flush();
    return pixels;
}

void RenderSystem::Finish()
{
    Thread();
    Open().Add(command::Finish());
    Flush();
}

void RenderSystem::Compile(const Shader& shader)
{
    Thread();
    Open().Add(command::Compile{&shader});
    Flush();
}

GraphicsInfo RenderSystem::Graphics()
{
    Thread();
    GraphicsInfo info;
    Open().Add(command::Describe{&info});
    Flush();
    return info;
}

double RenderSystem::RenderThreadMilliseconds() const
{
    return _thread ? _thread->CpuMilliseconds() : 0;
}

RenderThread& RenderSystem::Thread()
{
    if (!_thread)
        _thread = std::make_unique<RenderThread>(_makeContext());
    return *_thread;
}

void RenderSystem::BeginFrame()
{
    _statistics = {};
    // Sorts only when a camera or a depth has changed the order.
    if (!std::ranges::is_sorted(_cameras, DrawsEarlier))
        std::ranges::sort(_cameras, DrawsEarlier);
}

void RenderSystem::DrawFrame(const Texture* screen, bool show)
{
    BeginFrame();
    Thread();
    // The main camera is the first to draw into the window, so its clear colour wipes the last
    // frame. Without one, this empty pass clears to black instead.
    if (const Camera* main = MainCamera(); !main || !main->ClearColor())
        AddDraw({.target = screen,
                 .targetSize = Screen::Current().Size(),
                 .clearColor = Color{0, 0, 0, 1},
                 .ofWindow = true},
                Open().NewList());
    for (const Camera* camera : _cameras)
        Draw(*camera, camera->Target() ? camera->Target().get() : screen, !camera->Target());
    if (_overlay) {
        // Comes last and has no clear colour, so it lies over the cameras' pictures. Its view is
        // as large as the screen, which makes one unit one pixel.
        DrawList& copy = Open().NewList();
        copy.CopyFrom(*_overlay);
        const glm::ivec2 size = Screen::Current().Size();
        AddDraw({.target = screen,
                 .targetSize = size,
                 .view = {Vec2(0), Vec2(size)},
                 .seconds = float(Now()),
                 .ofWindow = true},
                copy);
    }
    if (show)
        Open().Add(command::Present());
    Open().Add(command::CollectGarbage());
    const bool toWindow = show && !screen;
    bool intoPicture = false;
    // Only while the flag holds is the other set the window's picture, and so fit to compare with.
    if (toWindow && _shownIsLastHandedOver) {
        const DrawCommands& shown = _commands[1 - _open];
        const bool same = Open().DrawsTheSameAs(shown);
        intoPicture = !same && Open().LimitToChangesSince(shown, _pictureKept);
        // A frame that changes no pixel is still handed over if it sends something: `Send` marks
        // textures as sent when it records them, so dropping the set would lose their pixels.
        if (same || (intoPicture && Open().ChangesNoPixel() && !Open().Sends())) {
            // The window keeps its picture, and the set that drew it stays as it is, to be compared with the next
            // frame.
            Open().Clear();
            ++_unchangedFrames;
            return;
        }
        if (intoPicture && _pictureKept)
            ++_partlyDrawnFrames;
    }
    Submit();
    // Set after `Submit`, since every hand-over resets both flags.
    _shownIsLastHandedOver = toWindow;
    // A window that keeps what it shows holds this frame for the next to draw over, however it was drawn.
    _pictureKept = intoPicture || (toWindow && Thread().WindowKeepsPicture());
}

void RenderSystem::Prepare(const Camera& camera, DrawList& list)
{
    if (!camera.HasRoot()) {
        _queue.Paint(Stage::Current().Root(), camera, list);
    } else if (const Node* root = camera.Root().Get(); root && root->IsActiveInHierarchy()) {
        _queue.Paint(*root, camera, list);
    } else {
        // Nothing is painted for a root that is gone or inactive, but `Draw` still records the
        // pass, so its target is cleared if the camera has a clear colour.
        return;
    }
    for (const Batch& batch : list.Batches()) {
        ++_statistics.drawCalls;
        _statistics.triangles += int(batch.IndexCount() / 3);
    }
    _statistics.hiddenTriangles += _queue.HiddenTriangles();
}

void RenderSystem::AddDraw(const RenderPass& pass, const DrawList& list)
{
    std::shared_ptr<const Texture> target;
    if (pass.target) {
        Send(*pass.target);
        // The shared pointer keeps the target alive until the command has been carried out.
        target = pass.target->shared_from_this();
    }
    // What lies hidden beneath an opaque backdrop goes too, so that its pictures are on the graphics card once it
    // shows.
    for (const DrawState& state : list.PieceStates())
        if (state.texture)
            Send(*state.texture);
    for (const Batch& batch : list.Batches()) {
        if (batch.state.texture)
            Send(*batch.state.texture);
        // Materials may read further textures through their shader values; these must be sent
        // before the draw as well.
        for (const Shader::Value& value : list.ValuesOf(batch))
            if (const auto* texture = std::get_if<TexturePtr>(&value); texture && *texture)
                Send(**texture);
    }
    // `Prepare` has counted the veil's batch, so that is taken back here: for a quad of 6 indices,
    // one draw call and 2 triangles.
    if (const Veil* veil = FoldedVeil(pass, list)) {
        ++_statistics.foldedVeils;
        --_statistics.drawCalls;
        _statistics.triangles -= int(list.Batches()[veil->batch].IndexCount() / 3);
    }
    Open().Add(command::Draw{.pass = pass, .target = std::move(target), .list = &list});
}

void RenderSystem::Send(const Texture& texture)
{
    if (!texture._sent) {
        texture._sent = true;
        // The whole picture is about to go, with any pending changes in it, so these are forgotten
        // rather than sent twice.
        texture._changedMin = texture._changedMax = {};
        texture._copyForCard = {};
        Bitmap pixels = texture.Pixels();
        // Must be asked before the pixels are moved into the command.
        texture._opaque = pixels.IsOpaque();
        Open().Add(command::Upload{texture.shared_from_this(), std::move(pixels)});
    } else if (texture.HasChanges()) {
        // Both corners are read before the reset below. Changes from (10, 20) to (14, 28) give a
        // patch of 4 by 8 at (10, 20).
        const glm::ivec2 min = texture._changedMin;
        const glm::ivec2 size = texture._changedMax - min;
        texture._changedMin = texture._changedMax = {};
        Bitmap rows = texture._copyForCard.IsEmpty() ? Texture::CardRows(texture._pixels, min, size)
                                                     : std::exchange(texture._copyForCard, {});
        Open().Add(command::Patch{texture.shared_from_this(), min, std::move(rows)});
    }
}

void RenderSystem::Unload(const Texture& texture)
{
    texture._changedMin = texture._changedMax = {};
    texture._copyForCard = {};
    Open().Add(command::Release{texture.shared_from_this()});
}

void RenderSystem::Submit()
{
    HandOver(&RenderThread::Submit);
}

void RenderSystem::Flush()
{
    // Waiting for the card, or asking it something, leaves the frame on show the one that the next is compared with.
    if (Open().OnlyAsks()) {
        // Clears the set even if `Run` throws, as a failed compilation may, so that the question
        // is not asked again with the next commands. The sets do not change places here.
        struct ClearAsked {
            DrawCommands& asked;
            ~ClearAsked() { asked.Clear(); }
        } clearAsked{Open()};
        return Thread().Run(Open());
    }
    HandOver(&RenderThread::Run);
}

void RenderSystem::HandOver(void (RenderThread::*handOver)(const DrawCommands&))
{
    RenderThread& thread = Thread();
    // Runs before the hand-over, while the set is still this thread's alone. Null damage tells the
    // watcher that the pass is drawn whole.
    if (_passWatcher)
        for (const DrawCommand& command : Open().Commands())
            if (const auto* draw = std::get_if<command::Draw>(&command))
                _passWatcher(draw->pass, *draw->list, draw->damage && !draw->damage->IsAll() ? draw->damage : nullptr);
    // Whatever is handed over replaces the set that drew the window. `DrawFrame` sets the flags
    // again if this was a shown frame.
    _shownIsLastHandedOver = false;
    _pictureKept = false;
    // Taken before `_open` flips, after which `Open` answers the other set.
    DrawCommands& handed = Open();
    _open = 1 - _open;
    // The other set was done before the hand-over of this one returns, and this one stays as it is until the next.
    struct ClearNext {
        // Clears in its destructor, hence after the hand-over, even one that throws. Any earlier,
        // the render thread might still be drawing from that set.
        DrawCommands& next;
        ~ClearNext() { next.Clear(); }
    } clearNext{Open()};
    (thread.*handOver)(handed);
}

} // namespace engine
