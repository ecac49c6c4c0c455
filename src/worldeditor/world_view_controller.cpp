#include "worldeditor/world_view_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace editor {
namespace {

/// The height of what a camera shows.
float HeightOf(const Camera& camera)
{
    return camera.View().Size().y;
}

/// Makes the camera show that height: its size is a fixed part of it.
void SetHeight(Camera& camera, float height)
{
    camera.SetSize(height * camera.Size() / HeightOf(camera));
}

} // namespace

WorldViewController::WorldViewController(Camera& mainCamera) : _mainCamera(mainCamera) {}

void WorldViewController::SetWorldBounds(Rect bounds)
{
    _world = bounds;
    const Vec2 size = bounds.Size();
    const float aspect = std::max(_mainCamera->Aspect(), 0.01f);
    // The height at which the wider of the two sides fits.
    _maxSize = std::max({size.y, size.x / aspect, MinSize});
    Clamp();
}

void WorldViewController::ShowWholeWorld()
{
    SetHeight(*_mainCamera, _maxSize);
    Node& node = _mainCamera->GetNode();
    const Vec2 centre = _world.Center();
    node.SetPosition({centre, node.Position().z});
}

void WorldViewController::BeginPan(Vec2 screen)
{
    _panFrom = _mainCamera->ScreenToWorld(screen);
}

void WorldViewController::Pan(Vec2 screen)
{
    if (!_panFrom)
        return BeginPan(screen);
    // The point that was under the pointer is brought back under it.
    const Vec2 under = _mainCamera->ScreenToWorld(screen);
    Node& node = _mainCamera->GetNode();
    node.SetPosition(node.Position() + Vec3(*_panFrom - under, 0));
    Clamp();
}

void WorldViewController::Zoom(float notches, Vec2 screen)
{
    if (notches == 0)
        return;
    const Vec2 before = _mainCamera->ScreenToWorld(screen);
    SetHeight(*_mainCamera, std::clamp(HeightOf(*_mainCamera) * std::pow(ZoomStep, -notches), MinSize, _maxSize));
    const Vec2 after = _mainCamera->ScreenToWorld(screen);
    Node& node = _mainCamera->GetNode();
    node.SetPosition(node.Position() + Vec3(before - after, 0));
    Clamp();
    if (_panFrom)
        _panFrom = _mainCamera->ScreenToWorld(screen);
}

void WorldViewController::Clamp()
{
    // The middle of the view stays over the island, so that it never wanders off into the empty sea.
    Node& node = _mainCamera->GetNode();
    const Vec3 position = node.Position();
    node.SetPosition({std::clamp(position.x, _world.min.x, _world.max.x),
                      std::clamp(position.y, _world.min.y, _world.max.y), position.z});
}

Task<> WorldViewController::MoveCameraToPoint(Vec3 position, float offset)
{
    constexpr double Seconds = 1;
    constexpr double Step = 1.0 / 60;
    const Ref<Camera> camera = _mainCamera;
    const Vec3 from = camera->GetNode().Position();
    const Vec3 to{position.x + offset, position.y, from.z};
    const double start = engine::Now();
    for (;;) {
        co_await engine::NextFrame();
        if (!camera)
            co_return;
        // A stop motion: the time is taken in whole steps.
        const double elapsed = std::floor((engine::Now() - start) / Step) * Step;
        const float t = float(std::min(elapsed / Seconds, 1.0));
        camera->GetNode().SetPosition(glm::mix(from, to, engine::ApplyEase(engine::Ease::InOutSine, t)));
        if (t >= 1)
            co_return;
    }
}

} // namespace editor
