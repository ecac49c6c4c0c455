#include "world/constructions/optimization_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/scheduler.h"
#include "world/constructions/upgrade_part_component.h"

#include <algorithm>

namespace game {
namespace {

/// The least camera size that the box is made for.
constexpr float LeastSize = 150;
/// The box's height for a camera size: 2.5 sizes, three times over.
constexpr float HeightPerSize = 2.5f * 3;
/// How long a pass rests between its slices.
constexpr double SliceRestSeconds = 0.002;
/// How long the passes after a build go on.
constexpr double StartCheckSeconds = 3;

} // namespace

OptimizationController::OptimizationController() = default;

void OptimizationController::Follow(engine::Camera& worldCamera, Signal<>& moving)
{
    _worldCamera = worldCamera;
    _lastPos = Vec2(worldCamera.GetNode().Position());
    moving.Connect(this, &OptimizationController::CameraMoving);
}

void OptimizationController::AddUpgradeComponent(UpgradePartComponent& upgradePartComponent)
{
    upgradePartComponent.Load();
    _table->Add(upgradePartComponent, {upgradePartComponent.Position(), CameraDepth});
}

void OptimizationController::RemoveUpgradeComponent(UpgradePartComponent& upgradePartComponent)
{
    upgradePartComponent.ReleaseLater();
    Forget(upgradePartComponent);
}

void OptimizationController::Forget(const UpgradePartComponent& upgradePartComponent)
{
    _table->Erase(upgradePartComponent);
}

bool OptimizationController::IsRegistered(const UpgradePartComponent& upgradePartComponent) const
{
    return _table->Contains(upgradePartComponent);
}

void OptimizationController::CameraMoving()
{
    if (!_worldCamera)
        return;
    const Vec2 position(_worldCamera->GetNode().Position());
    const Vec2 moved = position - _lastPos;
    // Small moves add up, measured from where the last pass was made.
    if (std::abs(moved.x) <= MaxDelta && std::abs(moved.y) <= MaxDelta)
        return;
    CheckKO();
    _lastPos = position;
}

void OptimizationController::CheckKO()
{
    if (!_checked || !_worldCamera)
        return;
    _routines.Start(Pass());
}

Routine OptimizationController::Pass()
{
    _checked = false;
    // A snapshot: parts that come and go while the pass rests do not disturb it.
    std::vector<VisiblePart> parts;
    parts.reserve(_table->Size());
    for (const auto& [key, entry] : _table->Entries())
        parts.push_back(entry);
    for (std::size_t start = 0; start < parts.size(); start += PartsPerSlice) {
        if (start > 0)
            co_await engine::Wait(SliceRestSeconds);
        const std::size_t end = std::min(parts.size(), start + PartsPerSlice);
        CheckParts(std::span(parts).subspan(start, end - start));
    }
    _checked = true;
}

void OptimizationController::CheckParts(std::span<const VisiblePart> parts)
{
    // The box is made anew for each slice, so that a move of the camera while the pass rests counts.
    const Rect box = CameraBounds();
    for (const VisiblePart& entry : parts) {
        UpgradePartComponent* part = entry.part.Get();
        if (!part)
            continue;
        if (box.Contains(Vec2(entry.point)))
            part->Load();
        else
            part->Unload();
    }
}

Rect OptimizationController::CameraBounds()
{
    if (!_worldCamera)
        return {};
    const engine::Camera& camera = *_worldCamera;
    if (camera.Size() != _orthographicSize || _bounds.Size() == Vec2(0)) {
        _orthographicSize = camera.Size();
        const float height = std::max(camera.Size(), LeastSize) * HeightPerSize;
        const Vec2 half = Vec2(height * camera.Aspect(), height) / 2.f;
        _bounds = {_cameraPos - half, _cameraPos + half};
    }
    const Vec2 position(camera.GetNode().Position());
    if (position != _cameraPos) {
        const Vec2 half = _bounds.Size() / 2.f;
        _cameraPos = position;
        _bounds = {position - half, position + half};
    }
    return _bounds;
}

Routine OptimizationController::StartCheck()
{
    double t = 0;
    while (t <= 1) {
        t += engine::DeltaTime() / StartCheckSeconds;
        CheckKO();
        co_await engine::Wait(0);
    }
}

} // namespace game
