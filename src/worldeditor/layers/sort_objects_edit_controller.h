#pragma once

#include "world/scene/kept_world.h"
#include "worldeditor/layers/layer_visibility.h"
#include "worldeditor/world_editor_controller.h"

#include <memory>
#include <string_view>

namespace game {
class SortObjectsController;
struct SortObjectModel;
} // namespace game

namespace editor {

/// The editor's decorations: the document's own list of sorted objects placed by the world's layer, under, among or
/// above the rest or under water, each filed under the tile it stands on. Each shows its own sprite, as in the game;
/// one whose sprite is missing shows the editor's checker, which its sprite source gives, and stays in the document as
/// it was read. Building and rebuilding never look at the stroke guard, which only painting reads.
class SortObjectsEditController final : public BaseEditorWorldController {
public:
    static constexpr std::string_view File = "sortObjects.json";

    explicit SortObjectsEditController(const EditorLayerContext& context);

    /// The world's layer takes the four containers of decorations, and its tables. Those of the decorations under,
    /// among and above the rest show while the working state shows their kind.
    void SetContainers(const EditorContainers& containers) override;

    /// Places every object of the document in its order, one after another; a bad entry is logged and skipped alone.
    engine::Task<> Build() override;
    void Clear() override;
    std::vector<game::BaseEditorObject*> GetObjectsByIndex(engine::Vec2 index) const override;

    /// Places one object and records its model (`AddSortObject`).
    engine::Task<> ApplyObject(std::shared_ptr<game::SortObjectModel> sortObjectModel);
    /// Records a model in the document. The very model listed already changes nothing; another one with its id gives
    /// the listed one its position; a new one is appended, and the result is true.
    bool AddSortObject(const std::shared_ptr<game::SortObjectModel>& sortObjectModel);
    /// Takes the model out of the document and its object out of the world. Nothing for a model that is not listed.
    void RemoveObject(const game::SortObjectModel& sortObjectModel);
    /// Shows the model anew after its fields changed, keeping its place in the document.
    engine::Task<> Rebuild(const game::SortObjectModel& sortObjectModel);
    /// Puts `replacement` in the model's place in the document and in the world.
    engine::Task<> ReplaceObject(const game::SortObjectModel& sortObjectModel,
                                 std::shared_ptr<game::SortObjectModel> replacement);

    /// The first object with that id, or null.
    game::WorldObject* FindWorldObject(std::string_view id) const;
    /// The listed model that the object shows, or null.
    std::shared_ptr<game::SortObjectModel> FindWorldObjectModel(const game::WorldObject& object) const;
    game::WorldObject* ViewOf(const game::SortObjectModel& sortObjectModel) const;

    const std::vector<engine::Ref<game::WorldObject>>& Objects() const;
    game::SortObjectsController& World() const { return _objects; }

private:
    /// Places the model, the entry `index` of the document; one that cannot be placed is logged with its file and
    /// place.
    engine::Task<> Place(std::shared_ptr<game::SortObjectModel> sortObjectModel, std::size_t index);
    std::size_t IndexOf(const game::SortObjectModel& sortObjectModel) const;

    game::Elements<game::SortObjectModel>& _sortObjectModels;
    game::SortObjectsController& _objects;
    LayerVisibility _visibility;
    game::KeptWorld::SortObjects* _kept = nullptr;
};

} // namespace editor
