/*
 * Chooses the background picture on creation and, on request, draws it again as a frame with a
 * hole over the board. The frame copies the picture chosen by then, so ActivateFrame has to come
 * after creation. dimmerTo tints the frame and leaves the main picture alone.
 */
#include "gamefield/view/screen/background_component_controller.h"

#include "core/camera_manager.h"
#include "core/resources/resource_manager.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "model/state/user_data.h"

namespace game {

REGISTER_COMPONENT(BackgroundComponentController);

void BackgroundComponentController::Describe(Fields<BackgroundComponentController>& fields)
{
    fields.Required("mainImage", &BackgroundComponentController::_mainImage);
    fields.Required("maskImage", &BackgroundComponentController::_maskImage);
    fields.Required("smooth", &BackgroundComponentController::_smooth);
}

void BackgroundComponentController::OnCreated()
{
    // Without user data or a level, the picture of the template stays. A picture that the level
    // names goes before the night one.
    const auto* user = FindService<UserData>();
    if (!user || !user->LevelData)
        return;

    // A level that names a picture which is not there gets the usual one.
    if (auto own = Resources().GetSpriteByName(user->LevelData->background))
        _mainImage->SetSprite(std::move(own));
    else if (user->userWorld.globalEffectType == GlobalEffectType::Night)
        _mainImage->SetSprite("background_night");
}

void BackgroundComponentController::ActivateFrame()
{
    _maskImage->SetActive(true);
    _maskImage->SetSprite(_mainImage->GetSprite());

    // In world space the hole stays right whatever becomes of the screen.
    const Camera& camera = Hub().CameraManager().MainCamera();
    // The corners are converted with the camera as it stands now, so it needs its final size and
    // position before this call. The vector holds the lower corner in x and y, the upper one in z
    // and w.
    const Rect hole = GameFieldComponentController::GameFieldViewportFading(camera);
    engine::Material& material = _maskImage->OwnMaterial();
    material.SetVector("_SoftClip", engine::Vec4(camera.ViewportToWorld(hole.min), camera.ViewportToWorld(hole.max)));
    material.SetFloat("_Softness", _smooth);
}

void BackgroundComponentController::dimmerTo(float dim, float time)
{
    // An earlier dimming that still runs would write the same tint. Alpha stays 1, so dimming does
    // not make the frame transparent.
    _dimming.Kill();
    _dimming = engine::tween::Tint(_maskImage, {dim, dim, dim, 1}, time);
}

} // namespace game
