#pragma once

#include "worldeditor/editor_data.h"
#include "worldeditor/editor_system_controller.h"
#include "worldeditor/vocabulary.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace game {
class BaseEditorObject;
class IResourceManager;
class WorldLayers;
class WorldSprites;
struct KeptWorld;
} // namespace game

namespace editor {

class PathEditController;

/// The editor's fourteen layer containers, children of the world container in this order.
struct EditorContainers {
    Node& tiles;
    Node& borders;
    Node& underObjects;
    Node& underWaterObjects;
    Node& sortObjects;
    Node& aboveObjects;
    Node& lockZoneTiles;
    Node& builderZoneTiles;
    Node& wayPoints;
    Node& keyObjects;
    Node& light;
    Node& sounds;
    Node& roofs;
    Node& prefabs;
    /// What the world's layer controllers fill while they build: made anew with the containers.
    game::KeptWorld& kept;
};

/// A layer of the editor: it makes its views of the document, and forgets them.
class IEditorWorldController {
public:
    virtual ~IEditorWorldController() = default;

    /// Takes the containers that it builds into; called before each `Build`.
    virtual void SetContainers(const EditorContainers& containers) = 0;
    /// Makes the layer's views of the document's own list.
    virtual Task<> Build() = 0;
    /// Forgets its views; they go with the containers.
    virtual void Clear() = 0;
};

/// A layer whose views stand on tiles.
class BaseEditorWorldController : public IEditorWorldController, public EditorBaseController {
public:
    /// The views of this layer that stand on the tile of that grid index.
    virtual std::vector<game::BaseEditorObject*> GetObjectsByIndex(Vec2 index) const = 0;
};

/// What a layer is made from: the world's own layer controllers, which it drives, and the document they show.
struct EditorLayerContext {
    game::WorldLayers& layers;
    EditorModel& document;
    EditorData& data;
    /// Where the layers that draw sprites of their own (the roofs) and play clips (the sounds) find them; a layer
    /// without one shows the checker and stays silent.
    const game::WorldSprites* sprites = nullptr;
    const game::IResourceManager* resources = nullptr;
    /// The folder of the world files, in which the builder zones keep theirs.
    std::filesystem::path worldFolder = {};
};

using EditorLayerFactory = std::function<std::unique_ptr<BaseEditorWorldController>(const EditorLayerContext&)>;

/// Registers the layer that edits `type`; the layers' own files do it with `REGISTER_EDITOR_LAYER`.
bool RegisterEditorLayer(EditableType type, EditorLayerFactory factory);
/// A layer of each registered kind.
std::map<EditableType, std::unique_ptr<BaseEditorWorldController>> MakeEditorLayers(const EditorLayerContext& context);

#define REGISTER_EDITOR_LAYER(type, Class)                                                                             \
    static const bool Class##Registered = ::editor::RegisterEditorLayer(                                               \
        type,                                                                                                          \
        [](const ::editor::EditorLayerContext& context) -> std::unique_ptr<::editor::BaseEditorWorldController> {      \
            return std::make_unique<Class>(context);                                                                   \
        })

/// The editor world's containers and its build: `BuildWorld` builds every layer in the game's order, a layer that
/// fails logged and skipped alone; `HandlerReload` takes the world down and builds it again.
class WorldEditorBuildController final {
public:
    WorldEditorBuildController(Node& worldContainer, std::vector<IEditorWorldController*> controllers);
    ~WorldEditorBuildController();

    /// Makes the fourteen containers under the world container.
    void CreateContainers();
    Task<> BuildWorld();
    void ClearWorld();
    Task<> HandlerReload();

    /// The containers in the order in which they were made.
    const std::vector<Ref<Node>>& Containers() const { return _containers; }
    Node& Container(std::string_view name) const;
    Node& WorldContainer() const { return *_worldContainer; }

    /// Raised once each build of the world has ended, the first one and those of a reload.
    engine::Signal<> Built;

private:
    Node& CreateLayer(std::string name, Vec3 position, Node& parent);

    Ref<Node> _worldContainer;
    std::vector<IEditorWorldController*> _controllers;
    std::vector<Ref<Node>> _containers;
    std::unique_ptr<game::KeptWorld> _kept;
};

/// The editor's layers and tools, and the tables that find a model's kind and a kind's layer.
class WorldEditorController final : public EditorBaseController {
public:
    using Layers = std::map<EditableType, std::unique_ptr<BaseEditorWorldController>>;

    /// Makes every registered layer on the world's layer controllers.
    WorldEditorController(const EditorLayerContext& context, Node& worldContainer);
    /// With these layers alone.
    WorldEditorController(Layers layers, Node& worldContainer);
    ~WorldEditorController();

    /// The kind of the model's exact class; throws `std::out_of_range` for a class not in the table.
    EditableType GetEditorType(const std::type_info& modelClass) const;
    template <class Model>
    EditableType GetEditorType(const Model& model) const
    {
        return GetEditorType(typeid(model));
    }
    /// The layer that edits the kind; throws `std::out_of_range` for a kind that has none.
    BaseEditorWorldController& GetController(EditableType type) const;
    bool HasController(EditableType type) const { return _editorControllers.contains(type); }

    /// Every view of the editor world that stands now, in the order of the layers.
    std::vector<game::BaseEditorObject*> InstantiatedObjects() const;

    WorldEditorBuildController& BuildController() { return *_build; }

    /// The paths' layer, which the mouse drives while paths are edited; null until one is given.
    editor::PathEditController* PathEditController() const { return _pathEditController.get(); }
    void SetPathEditController(std::unique_ptr<editor::PathEditController> paths);

private:
    std::map<std::type_index, EditableType> _editorModels;
    Layers _editorControllers;
    std::unique_ptr<WorldEditorBuildController> _build;
    std::unique_ptr<editor::PathEditController> _pathEditController;
};

} // namespace editor
