#pragma once

#include "world/scene/kept_world.h"
#include "worldeditor/layers/prefab_object.h"
#include "worldeditor/world_editor_controller.h"

#include "engine/render/sprite.h"

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace game {
class PrefabObjectsController;
} // namespace game

namespace editor {

struct IdsElsewhere;

/// The editor's placed templates: the document's own list placed by the world's layer as the game places it, each
/// with a `PrefabObject` view that knows its model and its tile. One whose template is not there shows the checker in
/// its place, and stays in the document as it was read. Building never looks at the stroke guard.
class PrefabObjectsEditController final : public BaseEditorWorldController {
public:
    static constexpr std::string_view File = "prefabs.json";

    explicit PrefabObjectsEditController(const EditorLayerContext& context);

    /// The world's layer takes the "Prefabs" container, and its table.
    void SetContainers(const EditorContainers& containers) override;

    /// Places every template of the document in its order; a bad entry is logged and skipped alone.
    engine::Task<> Build() override;
    void Clear() override;
    std::vector<game::BaseEditorObject*> GetObjectsByIndex(engine::Vec2 index) const override;

    /// Records the model (`AddPrefabObject`) and places it; one that is refused is not placed.
    void ApplyObject(const std::shared_ptr<game::PrefabObjectModel>& prefabObjectModel);
    /// Records a model in the document. The very model listed already changes nothing; another one whose id is taken
    /// is refused with "Prefab_3 is taken" in the log; a new one is appended, and the result is true.
    bool AddPrefabObject(const std::shared_ptr<game::PrefabObjectModel>& prefabObjectModel);
    /// Takes the model out of the document and its template out of the world.
    void RemoveObject(const game::PrefabObjectModel& prefabObjectModel);
    /// Puts `replacement` in the model's place in the document and in the world.
    void ReplaceObject(const game::PrefabObjectModel& prefabObjectModel,
                       std::shared_ptr<game::PrefabObjectModel> replacement);

    /// Shows the model anew after its fields changed, keeping its place in the document.
    void Rebuild(const game::PrefabObjectModel& prefabObjectModel);
    /// Moves the model to `position` and shows it there, filed under its new tile. A template sorted by its y, as
    /// every shipped one is, keeps being so.
    void ChangePosition(const game::PrefabObjectModel& prefabObjectModel, engine::Vec2 position);
    /// "Prefab_" and one more than the largest number of the "Prefab_" ids, the document's and those that the world
    /// folder holds elsewhere while one builder zone is open alone.
    std::string NextId() const;

    /// The view of the model, or null.
    PrefabObject* ViewOf(const game::PrefabObjectModel& prefabObjectModel) const;
    /// The views, in the order in which they were placed.
    std::vector<PrefabObject*> Objects() const;

private:
    void Place(const std::shared_ptr<game::PrefabObjectModel>& prefabObjectModel, std::size_t index);
    /// Takes the model's template and view out of the world.
    void Lift(const game::PrefabObjectModel& prefabObjectModel);

    game::Elements<game::PrefabObjectModel>& _prefabObjectModels;
    const IdsElsewhere& _elsewhere;
    game::PrefabObjectsController& _placed;
    engine::SpritePtr _checker;
    /// The names of missing templates that the log has told of: each once.
    std::set<std::string, std::less<>> _told;
    engine::Ref<engine::Node> _prefabObjectContainer;
    std::vector<engine::Ref<PrefabObject>> _objects;
    std::unordered_map<const game::PrefabObjectModel*, engine::Ref<PrefabObject>> _views;
};

} // namespace editor
