#include "world/scene/build_world_controller.h"

#include "core/hub.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/scheduler.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/world/world_model.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/optimization_controller.h"
#include "world/scene/disappearance_object_controller.h"
#include "world/scene/dont_destroy_world_controller.h"
#include "world/scene/light_controller.h"
#include "world/scene/lock_zone_controller.h"
#include "world/scene/map_config.h"
#include "world/scene/path_controller.h"
#include "world/scene/sort_objects_controller.h"
#include "world/scene/tile_controller.h"
#include "world/scene/world_controller.h"
#include "world/scene/world_object_controller.h"

#include <algorithm>

namespace game {
namespace {

struct Layer {
    const char* name;
    float depth;
    /// Drawn as batches of still sprites.
    bool batched = false;
    /// Drawn from pictures of its chunks in wide views.
    bool pictured = false;
};

/// The kept layers, in the order in which they are made.
constexpr std::array<Layer, 14> KeptLayers{{
    {"Tiles", BuildWorldController::TilesIndex, true, true},
    {"Borders", BuildWorldController::BordersIndex, true},
    {"Under Objects", BuildWorldController::UnderIndex},
    {"Under Water Objects", BuildWorldController::UnderWaterIndex},
    {"Sort Objects", 0},
    {"Above Objects", BuildWorldController::AboveIndex},
    {"Key Objects", 0},
    {"Lock Zone", 0},
    {"Global Effects", BuildWorldController::AboveIndex},
    {"Disappearance Objects", BuildWorldController::AboveIndex},
    {"Path", 0},
    {"Sounds", BuildWorldController::SoundIndex},
    {"Prefabs", 0},
    // The characters are kept too, so that coming back from a level makes none of them anew.
    {"Characters", 0},
}};

/// That of the ground and of what lies under water, which its depth puts behind the ground.
constexpr std::string_view GroundSortingLayer = "Background";

/// The density of the pictures of the ground's chunks, which the widest views draw instead of the tiles: at the art's
/// half, they are sharp wherever the camera shows less than that.
constexpr float GroundPicturePixelsPerUnit = 1;
/// A wide view shows the pictured ground as a few large pictures, which share a draw call; a close one draws the
/// meshes of the chunks it touches, a quarter of the island or less.
constexpr float GroundPictureChunkSize = 1024;

/// A frame of the game's loop, at 60 a second.
constexpr std::int64_t BeatMilliseconds = 17;

/// Destroys what was added under `layer` since it had `childCount` children.
void RemoveAddedSince(Node& layer, int childCount)
{
    for (int i = childCount; i < layer.ChildCount(); ++i)
        layer.Child(i).Destroy();
}

} // namespace

BuildWorldController::BuildWorldController(WorldController& worldController, const MapConfig& config,
                                           Node& worldContainer, Camera& mainCamera)
    : _worldController(worldController), _mapConfig(config), _mainCamera(mainCamera), _worldContainer(worldContainer)
{
    if (Node* scenes = worldContainer.Parent()) {
        for (const auto& child : scenes->Children()) {
            auto* holder = child->Get<game::DontDestroyWorldController>();
            if (!holder || child->IsDoomed())
                continue;
            if (holder->IsFirstBuild()) {
                // Hidden before its first build ended: what it holds is half a world.
                holder->SelfDestroy();
                continue;
            }
            _dontDestroyWorldController = holder;
        }
    }
    CreateContainers();
}

void BuildWorldController::CreateContainers()
{
    if (_dontDestroyWorldController) {
        _containers = _dontDestroyWorldController->Containers();
        _dontDestroyWorldController->Init(_worldController);
    } else {
        Node& scenes = *_worldContainer->Parent();
        auto& holder = _worldController.WorldObjectController().InstantiatePrefab<game::DontDestroyWorldController>(
            WORLD_OBJECT::DontDestroyWorldObjects, scenes);
        _dontDestroyWorldController = holder;
        for (const Layer& layer : KeptLayers) {
            Node& node = createLayer(layer.name, {0, 0, layer.depth}, holder.GetNode());
            if (layer.batched) {
                auto& batch = node.Add<engine::SpriteBatch>();
                batch.SetSortingLayer(GroundSortingLayer);
                if (layer.pictured) {
                    batch.SetCachePixelsPerUnit(GroundPicturePixelsPerUnit);
                    batch.SetChunkSize(GroundPictureChunkSize);
                }
            }
            _containers.emplace(layer.name, node);
        }
        holder.Init(_worldController, _containers);
    }
    _charactersContainer = Container("Characters");
}

Node& BuildWorldController::createLayer(std::string name, Vec3 position, Node& parent)
{
    Node& layer = parent.AddChild(std::move(name));
    layer.SetLocalPosition(position);
    return layer;
}

Node& BuildWorldController::Container(const std::string& name) const
{
    return *_containers.at(name);
}

void BuildWorldController::GiveContainers()
{
    WorldController& world = _worldController;
    world.LockZoneController().SetContainer(Container("Lock Zone"));
    world.TileController().SetContainers(Container("Borders"), Container("Tiles"));
    world.SortObjectsController().SetContainers(Container("Under Objects"), Container("Sort Objects"),
                                                Container("Above Objects"), Container("Under Water Objects"));
    world.LightController().SetContainer(Container("Global Effects"));
    world.DisappearanceObjectController().SetContainer(Container("Disappearance Objects"));
    world.PathController().SetContainer(Container("Path"));
    world.KeyObjectController().SetContainer(Container("Key Objects"));
    world.SoundBuildController().SetContainer(Container("Sounds"));
    world.PrefabObjectsController().SetContainers(Container("Prefabs"));
    _dontDestroyWorldController->Load();
}

bool BuildWorldController::Guarded(std::string_view file, std::size_t index, std::string_view id, const auto& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: [{}] {}: {}", file, index, id, error.what());
        return false;
    }
}

Task<> BuildWorldController::BuildWorld()
{
    GiveContainers();
    if (_dontDestroyWorldController->IsFirstBuild()) {
        co_await BuildFirst();
        if (_cancelled)
            co_return;
    } else {
        _dontDestroyWorldController->GetNode().SetActive(true);
    }
    _mainCamera->SetClearColor(_mapConfig.ColorOfBackgound());
}

Task<> BuildWorldController::BuildFirst()
{
    const WorldModel& world = *Config().WorldModel;
    WorldController& controller = _worldController;
    Log::Info("build");
    _frameShare.Restart();
    _shareMilliseconds = MillisecondsPerFrame;
    controller.KeyObjectController().Complete.Connect(this, &BuildWorldController::KoComplete);

    for (std::size_t i = 0; i < world.SortObjects.size(); ++i) {
        const auto& model = world.SortObjects[i];
        try {
            co_await controller.SortObjectsController().ApplyObject(model);
        } catch (const std::exception& error) {
            Log::Error("sortObjects.json: [{}] {}: {}", i, model->ID, error.what());
        }
        if (!co_await GoOn())
            co_return;
    }
    for (std::size_t i = 0; i < world.Prefabs.size(); ++i) {
        Guarded("prefabs.json", i, world.Prefabs[i]->ID,
                [&] { controller.PrefabObjectsController().ApplyObject(*world.Prefabs[i]); });
        if (!co_await GoOn())
            co_return;
    }
    for (std::size_t i = 0; i < world.DisappearanceObjectModels.size(); ++i) {
        Guarded("roofs.json", i, world.DisappearanceObjectModels[i]->ID, [&] {
            controller.DisappearanceObjectController().ApplyDisappearanceObject(world.DisappearanceObjectModels[i]);
        });
        if (!co_await GoOn())
            co_return;
    }
    for (std::size_t i = 0; i < world.Lights.size(); ++i) {
        Guarded("light.json", i, world.Lights[i]->ID,
                [&] { controller.LightController().ApplyLight(world.Lights[i]); });
        if (!co_await GoOn())
            co_return;
    }

    Node& keyObjects = Container("Key Objects");
    for (std::size_t i = 0; i < world.KeyObjects.size(); ++i) {
        const auto& model = world.KeyObjects[i];
        const int before = keyObjects.ChildCount();
        try {
            co_await controller.KeyObjectController().ApplyKeyObject(model);
        } catch (const std::exception& error) {
            Log::Error("keyObjects.json: [{}] {}: {}", i, model->ID, error.what());
            RemoveAddedSince(keyObjects, before);
            std::erase_if(_dontDestroyWorldController->Kept().buildings,
                          [](const Ref<Building>& building) { return !building || building->GetNode().IsDoomed(); });
        }
        if (!co_await GoOn())
            co_return;
    }
    controller.KeyObjectController().Complete.Raise();

    for (std::size_t i = 0; i < world.Sounds.size(); ++i) {
        Guarded("sound.json", i, world.Sounds[i]->ID,
                [&] { controller.SoundBuildController().ApplySound(*world.Sounds[i]); });
        if (!co_await GoOn())
            co_return;
    }
    for (std::size_t i = 0; i < world.Tiles.size(); ++i) {
        Guarded("tiles.json", i, world.Tiles[i]->Name, [&] { controller.TileController().ApplyTile(world.Tiles[i]); });
        if (!co_await GoOn())
            co_return;
    }

    const auto& unlocked = User().userWorld.UnlockedZones();
    const Elements<LockZoneModel> noZones;
    const Elements<LockZoneModel>& zones = world.LockZones ? *world.LockZones : noZones;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const auto& zone = zones[i];
        if (zone->ID.empty() || std::ranges::find(unlocked, zone->ID) != unlocked.end() || !zone->EnabledAtStart)
            continue;
        Guarded("lockZones.json", i, zone->ID, [&] { controller.LockZoneController().ApplyLockZone(zone); });
        if (!co_await GoOn())
            co_return;
    }

    _dontDestroyWorldController->SetInit(false);
    WorldBuilt.Raise();
    Log::Info("end");
}

Task<bool> BuildWorldController::GoOn()
{
    if (_frameShare.ElapsedMilliseconds() >= _shareMilliseconds) {
        const engine::Stopwatch rest;
        co_await engine::NextFrame();
        // Where frames come more slowly than the loop's beat, as when drawing in software on a busy machine, the
        // build takes a share of what they last beyond it: the main thread would only wait for the drawing meanwhile,
        // and a build spread thin would end much later.
        _shareMilliseconds = std::max(MillisecondsPerFrame, (rest.ElapsedMilliseconds() - BeatMilliseconds) * 2 / 3);
        _frameShare.Restart();
    }
    co_return !_cancelled;
}

void BuildWorldController::KoComplete()
{
    _worldController.KeyObjectController().Complete.Disconnect(this);
    _worldController.OptimizationController().CheckKO();
    Guarded("keyObjects.json", 0, "after the key objects", [&] { _worldController.LightController().AfterKoBuilt(); });
}

void BuildWorldController::SelfDestroy()
{
    if (_dontDestroyWorldController)
        _dontDestroyWorldController->SelfDestroy();
}

} // namespace game
