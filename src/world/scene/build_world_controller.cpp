#include "world/scene/build_world_controller.h"

#include "core/hub.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/scheduler.h"
#include "model/world/world_model.h"
#include "world/atmosphere/light_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/optimization_controller.h"
#include "world/ground/tile_controller.h"
#include "world/objects/sort_objects_controller.h"
#include "world/paths/path_controller.h"
#include "world/scene/disappearance_object_controller.h"
#include "world/scene/dont_destroy_world_controller.h"
#include "world/scene/map_config.h"
#include "world/scene/world_layers.h"
#include "world/scene/world_object_controller.h"
#include "world/scene/world_progress.h"
#include "world/zones/lock_zone_controller.h"

#include <algorithm>

namespace game {
namespace {

/// The kept layers, in the order in which they are made.
constexpr std::array<LayerContainer, 14> KeptLayers{{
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

/// How an entry of a world file is named in the log: by its id, a tile by its sprite.
template <class Model>
std::string_view IdOf(const Model& model)
{
    if constexpr (requires { model.ID; })
        return model.ID;
    else
        return model.Name;
}

/// Destroys what was added under `layer` since it had `childCount` children.
void RemoveAddedSince(Node& layer, int childCount)
{
    for (int i = childCount; i < layer.ChildCount(); ++i)
        layer.Child(i).Destroy();
}

} // namespace

void DrawAsLayer(Node& node, const LayerContainer& layer)
{
    if (!layer.batched)
        return;
    auto& batch = node.Add<engine::SpriteBatch>();
    batch.SetSortingLayer(GroundSortingLayer);
    if (layer.pictured) {
        batch.SetCachePixelsPerUnit(GroundPicturePixelsPerUnit);
        batch.SetChunkSize(GroundPictureChunkSize);
    }
}

BuildWorldController::BuildWorldController(WorldLayers& layers, const MapConfig& config, Node& worldContainer,
                                           Camera& mainCamera)
    : _layers(layers),
      _mapConfig(config),
      _mainCamera(mainCamera),
      _dontDestroyWorldController(FindKeptHolder(worldContainer)),
      _worldContainer(worldContainer)
{
    CreateContainers();
}

game::DontDestroyWorldController* BuildWorldController::FindKeptHolder(Node& worldContainer)
{
    Node* scenes = worldContainer.Parent();
    if (!scenes)
        return nullptr;
    game::DontDestroyWorldController* kept = nullptr;
    for (const auto& child : scenes->Children()) {
        auto* holder = child->Get<game::DontDestroyWorldController>();
        if (!holder || child->IsDoomed())
            continue;
        if (holder->IsFirstBuild()) {
            // Hidden before its first build ended: what it holds is half a world.
            holder->SelfDestroy();
            continue;
        }
        kept = holder;
    }
    return kept;
}

void BuildWorldController::CreateContainers()
{
    if (_dontDestroyWorldController) {
        _containers = _dontDestroyWorldController->Containers();
    } else {
        Node& scenes = *_worldContainer->Parent();
        auto& holder = _layers.WorldObjectController().InstantiatePrefab<game::DontDestroyWorldController>(
            WORLD_OBJECT::DontDestroyWorldObjects, scenes);
        _dontDestroyWorldController = holder;
        for (const LayerContainer& layer : KeptLayers) {
            Node& node = createLayer(layer.name, {0, 0, layer.depth}, holder.GetNode());
            DrawAsLayer(node, layer);
            _containers.emplace(layer.name, node);
        }
        holder.Init(_containers);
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
    _layers.Keep(*_dontDestroyWorldController);
}

template <class Model, class Build>
Task<bool> BuildWorldController::BuildEach(std::string_view file, const Elements<Model>& list, Build build)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            if constexpr (std::is_void_v<decltype(build(list[i]))>)
                build(list[i]);
            else
                co_await build(list[i]);
        } catch (const std::exception& error) {
            Log::Error("{}: [{}] {}: {}", file, i, IdOf(*list[i]), error.what());
        }
        if (!co_await GoOn())
            co_return false;
    }
    co_return true;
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
    const WorldModel& world = _layers.Document();
    Log::Info("build");
    _frameShare.Restart();
    _shareMilliseconds = MillisecondsPerFrame;
    _layers.KeyObjectController().Complete.Connect(this, &BuildWorldController::KoComplete);

    WorldLayers& layers = _layers;
    if (!co_await BuildEach("sortObjects.json", world.SortObjects,
                            [&](const auto& model) { return layers.SortObjectsController().ApplyObject(model); }))
        co_return;
    if (!co_await BuildEach("prefabs.json", world.Prefabs,
                            [&](const auto& model) { layers.PrefabObjectsController().ApplyObject(*model); }))
        co_return;
    if (!co_await BuildEach("roofs.json", world.DisappearanceObjectModels, [&](const auto& model) {
            layers.DisappearanceObjectController().ApplyDisappearanceObject(model);
        }))
        co_return;
    if (!co_await BuildEach("light.json", world.Lights,
                            [&](const auto& model) { layers.LightController().ApplyLight(model); }))
        co_return;
    Node& keyObjects = Container("Key Objects");
    if (!co_await BuildEach("keyObjects.json", world.KeyObjects, [&](const auto& model) -> Task<> {
            // What a building that fails leaves behind goes with it.
            const int before = keyObjects.ChildCount();
            try {
                co_await layers.KeyObjectController().ApplyKeyObject(model);
            } catch (...) {
                RemoveAddedSince(keyObjects, before);
                std::erase_if(_dontDestroyWorldController->Kept().buildings, [](const Ref<Building>& building) {
                    return !building || building->GetNode().IsDoomed();
                });
                throw;
            }
        }))
        co_return;
    layers.KeyObjectController().Complete.Raise();
    if (!co_await BuildEach("sound.json", world.Sounds,
                            [&](const auto& model) { layers.SoundBuildController().ApplySound(*model); }))
        co_return;
    if (!co_await BuildEach("tiles.json", world.Tiles,
                            [&](const auto& model) { layers.TileController().ApplyTile(model); }))
        co_return;
    if (!co_await BuildEach("builderZone.json", world.BuilderZoneModels,
                            [&](const auto& zone) { layers.TileController().ApplyBuilderZone(zone); }))
        co_return;
    const Elements<LockZoneModel> noZones;
    if (!co_await BuildEach("lockZones.json", world.LockZones ? *world.LockZones : noZones, [&](const auto& zone) {
            if (!zone->ID.empty() && zone->EnabledAtStart && !layers.Progress().IsZoneOpen(zone->ID))
                layers.LockZoneController().ApplyLockZone(zone);
        }))
        co_return;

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
    _layers.KeyObjectController().Complete.Disconnect(this);
    _layers.OptimizationController().CheckKO();
    try {
        _layers.LightController().AfterKoBuilt();
    } catch (const std::exception& error) {
        Log::Error("keyObjects.json: [0] after the key objects: {}", error.what());
    }
}

void BuildWorldController::SelfDestroy()
{
    if (_dontDestroyWorldController)
        _dontDestroyWorldController->SelfDestroy();
}

} // namespace game
