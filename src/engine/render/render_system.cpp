#include "engine/render/render_system.h"

#include "engine/render/camera.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace {

bool DrawsEarlier(const Camera* a, const Camera* b)
{
    return std::pair(!a->Target(), a->Depth()) < std::pair(!b->Target(), b->Depth());
}

} // namespace

RenderSystem::RenderSystem(SortingLayers layers, std::function<void()> makeContext)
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
    for (Camera* camera : _cameras)
        if (!camera->Target() && (!first || DrawsEarlier(camera, first)))
            first = camera;
    return first;
}

Bitmap RenderSystem::CaptureFrame()
{
    const TexturePtr picture = Texture::RenderTarget(Screen::Current().Size());
    DrawFrame(picture.get());
    return Read(*picture);
}

void RenderSystem::PrepareFrame()
{
    BeginFrame();
    for (const Camera* camera : _cameras)
        Prepare(*camera);
}

void RenderSystem::Draw(const Camera& camera, const Texture* target)
{
    Prepare(camera);
    RenderPass pass{.target = target,
                    .targetSize = camera.PixelSize(),
                    .view = camera.View(),
                    .clearColor = camera.ClearColor(),
                    .seconds = float(Now())};
    Device().Draw(pass, _list);
}

void RenderSystem::DrawInto(const Texture& target, const Rect& view, const DrawList& list)
{
    const RenderPass pass{.target = &target,
                          .targetSize = target.Size(),
                          .view = view,
                          .clearColor = Color{0, 0, 0, 0},
                          .seconds = float(Now())};
    Device().Draw(pass, list);
}

Bitmap RenderSystem::Read(const Texture& target)
{
    return Device().Read(target);
}

void RenderSystem::Finish()
{
    Device().Finish();
}

void RenderSystem::Compile(const Shader& shader)
{
    Device().Compile(shader);
}

GraphicsInfo RenderSystem::Graphics()
{
    return Device().Info();
}

GlDevice& RenderSystem::Device()
{
    if (!_device) {
        _makeContext();
        _device = std::make_unique<GlDevice>();
    }
    return *_device;
}

void RenderSystem::BeginFrame()
{
    _statistics = {};
    if (!std::ranges::is_sorted(_cameras, DrawsEarlier))
        std::ranges::sort(_cameras, DrawsEarlier);
}

void RenderSystem::DrawFrame(const Texture* screen)
{
    BeginFrame();
    if (const Camera* main = MainCamera(); !main || !main->ClearColor())
        Device().Draw({.target = screen, .targetSize = Screen::Current().Size(), .clearColor = Color{0, 0, 0, 1}}, {});
    for (const Camera* camera : _cameras)
        Draw(*camera, camera->Target() ? camera->Target().get() : screen);
    Device().CollectGarbage();
}

void RenderSystem::Prepare(const Camera& camera)
{
    if (!camera.HasRoot()) {
        _queue.Collect(Stage::Current().Root(), camera);
    } else if (const Node* root = camera.Root().Get(); root && root->IsActiveInHierarchy()) {
        _queue.Collect(*root, camera);
    } else {
        _list.Clear();
        return;
    }
    _queue.Paint(_list);
    for (const Batch& batch : _list.Batches()) {
        ++_statistics.drawCalls;
        _statistics.triangles += int(batch.indices.size() / 3);
    }
}

} // namespace engine
