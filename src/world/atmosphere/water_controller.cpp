#include "world/atmosphere/water_controller.h"

#include "core/camera_manager.h"
#include "core/hub.h"
#include "engine/assets/assets.h"
#include "engine/json/fields.h"
#include "engine/render/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

namespace game {
namespace {

/// A little beyond the view, so that no edge shows while the camera moves within a frame.
constexpr float Margin = 1.05f;

} // namespace

REGISTER_COMPONENT(WaterController);

void WaterController::Describe(Fields<WaterController>& fields)
{
    fields.Add("zoom", &WaterController::_zoom);
    fields.Add("sprite", &WaterController::_sprite);
}

void WaterController::OnCreated()
{
    _renderer = GetNode().Get<engine::MeshRenderer>();
    if (!_renderer) {
        Log::Error("the water has no mesh renderer to draw the sea on");
        return;
    }
    const engine::SpritePtr sea = engine::Assets::Current().GetSprite(_sprite);
    _renderer->SetTexture(sea->texture);
    _repeat = sea->Size() * _zoom;
}

void WaterController::LateUpdate()
{
    if (!_renderer)
        return;
    // The game's camera, or in the world editor, which has no hub of the game, the one that draws.
    const CameraManager* cameras = FindService<CameraManager>();
    const Camera* main = cameras ? &cameras->MainCamera() : Camera::Main();
    if (!main)
        return;
    const Camera& camera = *main;
    const Vec2 at = Vec2(camera.GetNode().Position());
    const Vec2 half = Vec2(camera.Size() * camera.Aspect(), camera.Size()) * Margin;
    Node& node = GetNode();
    node.SetPosition({at, node.Position().z});

    // The quad moves with the camera, and its picture is read where the world lies under it.
    engine::Mesh mesh;
    mesh.AddQuad(-half, half, (at - half) / _repeat, (at + half) / _repeat);
    _renderer->SetMesh(std::move(mesh));
}

} // namespace game
