#include "world/scene/dont_destroy_world_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "world/constructions/key_object_controller.h"
#include "world/scene/disappearance_object_controller.h"
#include "world/scene/light_controller.h"
#include "world/scene/lock_zone_controller.h"
#include "world/scene/map_vfx_controller.h"
#include "world/scene/sort_objects_controller.h"
#include "world/scene/tile_controller.h"
#include "world/scene/world_controller.h"

namespace game {

REGISTER_COMPONENT(DontDestroyWorldController);

void DontDestroyWorldController::OnCreated()
{
    std::string name = GetNode().Name();
    if (constexpr std::string_view suffix = "(Clone)"; name.ends_with(suffix)) {
        name.resize(name.size() - suffix.size());
        GetNode().SetName(name);
    }
}

void DontDestroyWorldController::Init(WorldController& worldController)
{
    _worldController = worldController;
}

void DontDestroyWorldController::Init(WorldController& worldController, std::map<std::string, Ref<Node>> containers)
{
    _worldController = worldController;
    _containers = std::move(containers);
}

void DontDestroyWorldController::Load()
{
    WorldController& world = *_worldController;
    world.LockZoneController().Keep(_kept.zones);
    world.KeyObjectController().Keep(_kept.buildings);
    world.SortObjectsController().Keep(_kept.sortObjects);
    world.LightController().Keep(_kept.lights);
    world.DisappearanceObjectController().Keep(_kept.disappearance);
    world.TileController().Keep(_kept.tiles);
    world.MapVFXController().Keep(*this);
}

void DontDestroyWorldController::Hide()
{
    _worldController = nullptr;
    GetNode().SetActive(false);
}

void DontDestroyWorldController::Clear()
{
    _kept.zones = {};
    _kept.buildings.clear();
    _kept.lights = {};
    _kept.disappearance = {};
    _kept.tiles.Tiles.clear();
    _kept.tiles.Borders.clear();
    _kept.dictionary.clear();
    if (Node* effects = _kept.mapEffects.parent.Get())
        effects->Destroy();
    _kept.mapEffects = {};
    _worldController = nullptr;
}

void DontDestroyWorldController::SelfDestroy()
{
    Clear();
    DestroyNode();
}

} // namespace game
