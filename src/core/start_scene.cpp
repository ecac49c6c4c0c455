/*
 * Registers the component and lists its eight references, each required and keyed by its member's
 * name, so a renamed key here also needs the scene data that carries it to change.
 */
#include "core/start_scene.h"

#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"

namespace game {

REGISTER_COMPONENT(StartScene);

void StartScene::Describe(Fields<StartScene>& fields)
{
    fields.Required("mainCanvas", &StartScene::mainCanvas);
    fields.Required("loaderCanvas", &StartScene::loaderCanvas);
    fields.Required("scenarioCanvas", &StartScene::scenarioCanvas);
    fields.Required("worldCamera", &StartScene::worldCamera);
    fields.Required("lightCamera", &StartScene::lightCamera);
    fields.Required("shadowCamera", &StartScene::shadowCamera);
    fields.Required("shadowMesh", &StartScene::shadowMesh);
    fields.Required("logoAnimation", &StartScene::logoAnimation);
}

} // namespace game
