/*
 * Keeps a second camera and a quad switched on only while the followed effects report a
 * distortion. OnCreated gives the camera's target to the quad's material as a texture. LateUpdate
 * then matches that camera to the field camera's settings and the main camera's aspect before it
 * sizes the quad.
 */
#include "gamefield/view/screen/distortion_pass.h"

#include "core/camera_manager.h"
#include "engine/render/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/registry.h"
#include "gamefield/view/effects/vfx_controller.h"

namespace game {

REGISTER_COMPONENT(DistortionPass);

void DistortionPass::Describe(Fields<DistortionPass>& fields)
{
    fields.Required("distortCamera", &DistortionPass::_distortCamera);
    fields.Required("distortCanvas", &DistortionPass::_distortCanvas);
}

void DistortionPass::Follow(VFXController& effects)
{
    _effects = effects;
}

void DistortionPass::OnCreated()
{
    _distortCanvas->OwnMaterial().SetTexture("_DisplacementTex", _distortCamera->Target());
}

void DistortionPass::LateUpdate()
{
    const bool distorting = _effects && _effects->IsDistorting();
    _distortCamera->SetEnabled(distorting);
    _distortCanvas->SetEnabled(distorting);
    if (!distorting)
        return;

    const CameraManager& cameras = Hub().CameraManager();
    cameras.GameFieldCameraSettings.Write(*_distortCamera);
    _distortCamera->SetAspect(cameras.MainCamera().Aspect());

    const Rect view = _distortCamera->View();
    // Built anew in each distorting frame, because the view follows from the settings and aspect
    // written just above.
    engine::Mesh quad;
    quad.AddQuad(view.min, view.max);
    _distortCanvas->SetMesh(std::move(quad));
}

} // namespace game
