/*
 * Holds the editor's layers by type and builds the scene through them. Registered factories become
 * controllers in MakeEditorLayers; WorldEditorController keeps these and hands pointers to them,
 * in BuildOrder, to the build controller, which makes the container nodes, gives them to the
 * layers and builds one layer after another. CreateContainers must come before BuildWorld, and
 * HandlerReload runs the whole cycle. The paths' layer stands outside this map and is set on its
 * own.
 */
#include "worldeditor/world_editor_controller.h"

#include "engine/scene/node.h"
#include "model/world/world_model.h"
#include "world/objects/world_object.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/kept_world.h"
#include "worldeditor/layers/key_objects_edit_controller.h"
#include "worldeditor/layers/light_edit_controller.h"
#include "worldeditor/path_input.h"

#include <algorithm>
#include <array>

namespace editor {
namespace {

using World = game::BuildWorldController;

/// The containers, in the order in which they are made, at the depths of the game's world.
constexpr std::array<game::LayerContainer, 14> Layers{{
    {"Tiles", World::TilesIndex, true, true},
    {"Borders", World::BordersIndex, true},
    {"Under Objects", World::UnderIndex},
    {"Under Water Objects", World::UnderWaterIndex},
    {"Sort Objects", 0},
    {"Above Objects", World::AboveIndex},
    {"Lock Zone Tiles", 0},
    {"Builder Zone Tiles", 0},
    {"Way points", 0},
    {"Key Objects", 0},
    {"Light", 0},
    {"Sounds", World::AboveIndex},
    {"Roofs", World::AboveIndex},
    {"Prefabs", 0},
}};

/// The layers are built in the game's order, which lights and roofs rely on: what a key object's look switches on
/// must be there before it.
constexpr std::array BuildOrder{EditableType::Sort,  EditableType::Prefab,    EditableType::Roof,
                                EditableType::Light, EditableType::KeyObject, EditableType::Sound,
                                EditableType::Tile,  EditableType::LockZone,  EditableType::BuilderZone};

// A static inside a function exists from the first call, so a registration that runs during static
// initialisation in another source file still finds the map ready.
std::map<EditableType, EditorLayerFactory>& Factories()
{
    static std::map<EditableType, EditorLayerFactory> factories;
    return factories;
}

} // namespace

bool RegisterEditorLayer(EditableType type, EditorLayerFactory factory)
{
    // The first factory for a type wins: a second one is not stored, and the answer is false.
    return Factories().emplace(type, std::move(factory)).second;
}

WorldEditorController::Layers MakeEditorLayers(const EditorLayerContext& context)
{
    WorldEditorController::Layers layers;
    // This follows the order of the map's keys, not BuildOrder, so a factory must not count on
    // another layer having been made.
    for (const auto& [type, factory] : Factories())
        layers.emplace(type, factory(context));
    return layers;
}

WorldEditorBuildController::WorldEditorBuildController(Node& worldContainer,
                                                       std::vector<IEditorWorldController*> controllers)
    : _worldContainer(worldContainer), _controllers(std::move(controllers))
{
}

WorldEditorBuildController::~WorldEditorBuildController() = default;

Node& WorldEditorBuildController::CreateLayer(std::string name, Vec3 position, Node& parent)
{
    Node& layer = parent.AddChild(std::move(name));
    layer.SetLocalPosition(position);
    return layer;
}

void WorldEditorBuildController::CreateContainers()
{
    // Refilled from the start, because BuildWorld finds each container by its position, which must
    // be its position in Layers.
    _containers.clear();
    for (const game::LayerContainer& layer : Layers) {
        Node& node = CreateLayer(layer.name, {0, 0, layer.depth}, *_worldContainer);
        // The ground is drawn as the game draws it.
        game::DrawAsLayer(node, layer);
        _containers.emplace_back(node);
    }
    // Each set of containers gets a new one, and the former one is destroyed here, before
    // BuildWorld gives the layers the new one.
    _kept = std::make_unique<game::KeptWorld>();
}

Node& WorldEditorBuildController::Container(std::string_view name) const
{
    // The first match wins. Before CreateContainers and after ClearWorld the list is empty, so
    // every name throws.
    for (const Ref<Node>& container : _containers)
        if (container && container->Name() == name)
            return *container;
    throw std::out_of_range("the editor has no layer " + std::string(name));
}

Task<> WorldEditorBuildController::BuildWorld()
{
    Log::Info("build");
    // CreateContainers must have run. The indices repeat the order of Layers: a row inserted after
    // "Borders" would become .underObjects and shift all that follow, so both lists must change
    // together.
    const EditorContainers containers{
        .tiles = *_containers[0],
        .borders = *_containers[1],
        .underObjects = *_containers[2],
        .underWaterObjects = *_containers[3],
        .sortObjects = *_containers[4],
        .aboveObjects = *_containers[5],
        .lockZoneTiles = *_containers[6],
        .builderZoneTiles = *_containers[7],
        .wayPoints = *_containers[8],
        .keyObjects = *_containers[9],
        .light = *_containers[10],
        .sounds = *_containers[11],
        .roofs = *_containers[12],
        .prefabs = *_containers[13],
        .kept = *_kept,
    };
    // All layers get their containers before any is built, because one may call into another, as
    // key objects do with the lights' layer through SetLightView.
    for (IEditorWorldController* controller : _controllers)
        controller->SetContainers(containers);
    // A layer that fails costs only itself: the others are built all the same.
    for (IEditorWorldController* controller : _controllers) {
        try {
            // Awaited one at a time, so that a layer has finished, or failed, before the next
            // starts; BuildOrder means nothing without this.
            co_await controller->Build();
        } catch (const std::exception& error) {
            Log::Error("build: a layer failed: {}", error.what());
        }
    }
    // Raised even if some layers failed, so it tells that the build has ended, not that every
    // layer is there.
    Built.Raise();
}

void WorldEditorBuildController::ClearWorld()
{
    // The layers let go of their contents first, while the container nodes are still there; only
    // then are the nodes destroyed.
    for (IEditorWorldController* controller : _controllers)
        controller->Clear();
    for (const Ref<Node>& container : _containers)
        if (container)
            container->Destroy();
    _containers.clear();
}

Task<> WorldEditorBuildController::HandlerReload()
{
    ClearWorld();
    CreateContainers();
    co_await BuildWorld();
}

WorldEditorController::WorldEditorController(const EditorLayerContext& context, Node& worldContainer)
    : WorldEditorController(MakeEditorLayers(context), worldContainer)
{
}

WorldEditorController::WorldEditorController(Layers layers, Node& worldContainer)
    : _editorModels{
          {typeid(game::LightModel), EditableType::Light},
          {typeid(game::SortObjectModel), EditableType::Sort},
          {typeid(game::PrefabObjectModel), EditableType::Prefab},
          {typeid(game::DisappearanceObjectModel), EditableType::Roof},
          {typeid(game::TileModel), EditableType::Tile},
          {typeid(game::SoundModel), EditableType::Sound},
          {typeid(game::KeyObjectModel), EditableType::KeyObject},
          {typeid(game::LockZoneModel), EditableType::LockZone},
          {typeid(game::PathModel), EditableType::Path},
          {typeid(game::BuilderZoneModel), EditableType::BuilderZone},
      },
      _editorControllers(std::move(layers))
{
    std::vector<IEditorWorldController*> controllers;
    // A type with no layer is skipped, so the editor also works with only some of them. A layer
    // whose type is not in BuildOrder can still be found by GetController but is not built.
    for (const EditableType type : BuildOrder)
        if (const auto layer = _editorControllers.find(type); layer != _editorControllers.end())
            controllers.push_back(layer->second.get());
    _build = std::make_unique<WorldEditorBuildController>(worldContainer, std::move(controllers));
    // A building's look gives each of its lights a view of its own in the lights' layer.
    const auto keyObjects = _editorControllers.find(EditableType::KeyObject);
    // The link is made only when both layers are present and of the expected classes. The callback
    // keeps a bare pointer, so the lights' layer must live as long as the key objects' layer may
    // call it.
    const auto lights = _editorControllers.find(EditableType::Light);
    if (keyObjects != _editorControllers.end() && lights != _editorControllers.end())
        if (auto* buildings = dynamic_cast<KeyObjectsEditController*>(keyObjects->second.get()))
            if (auto* lightLayer = dynamic_cast<LightEditController*>(lights->second.get()))
                buildings->SetLightView([lightLayer](std::shared_ptr<game::LightModel> light) {
                    lightLayer->ApplyLight(std::move(light));
                });
}

WorldEditorController::~WorldEditorController() = default;

void WorldEditorController::SetPathEditController(std::unique_ptr<editor::PathEditController> paths)
{
    // The former layer is destroyed here, so a pointer to it must not be kept across this call;
    // PathInput asks for the layer at each event instead.
    _pathEditController = std::move(paths);
}

EditableType WorldEditorController::GetEditorType(const std::type_info& modelClass) const
{
    // The exact class is looked up: a class derived from a listed model is not found and throws.
    const auto found = _editorModels.find(modelClass);
    if (found == _editorModels.end())
        throw std::out_of_range("the editor has no kind for " + engine::TypeName(modelClass));
    return found->second;
}

BaseEditorWorldController& WorldEditorController::GetController(EditableType type) const
{
    const auto found = _editorControllers.find(type);
    if (found == _editorControllers.end())
        throw std::out_of_range("the editor has no layer for " + EnumName(type));
    return *found->second;
}

std::vector<game::BaseEditorObject*> WorldEditorController::InstantiatedObjects() const
{
    // Gathered from the scene at each call, leaving out doomed nodes, which are still in the tree
    // but on their way out. The pointers are not owned, so use them before the world is cleared.
    std::vector<game::BaseEditorObject*> views;
    for (const Ref<Node>& container : _build->Containers())
        if (container && !container->IsDoomed())
            for (game::BaseEditorObject* view : container->GetAllInChildren<game::BaseEditorObject>())
                if (!view->GetNode().IsDoomed())
                    views.push_back(view);
    return views;
}

} // namespace editor
