#pragma once

#include "world/scene/kept_world.h"
#include "worldeditor/layers/layer_visibility.h"
#include "worldeditor/world_editor_controller.h"

#include <memory>
#include <string_view>
#include <utility>

namespace game {
class SortObjectsController;
struct SortObjectModel;
} // namespace game

namespace editor {

struct IdsElsewhere;

/// The component of a scale or rotation that a change sets.
enum class Axis { X, Y, Z };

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

    /// Records the model (`AddSortObject`) and places it; one that is refused is not placed.
    engine::Task<> ApplyObject(std::shared_ptr<game::SortObjectModel> sortObjectModel);
    /// Records a model in the document. The very model listed already changes nothing; another one whose id is taken
    /// is refused with "Sort_17 is taken" in the log; a new one is appended, and the result is true.
    bool AddSortObject(const std::shared_ptr<game::SortObjectModel>& sortObjectModel);
    /// Takes the model out of the document and its object out of the world. Nothing for a model that is not listed.
    void RemoveObject(const game::SortObjectModel& sortObjectModel);
    /// Shows the model anew after its fields changed, keeping its place in the document.
    engine::Task<> Rebuild(const game::SortObjectModel& sortObjectModel);
    /// Moves the model to `position` and shows it there, filed under its new tile.
    engine::Task<> ChangePosition(const game::SortObjectModel& sortObjectModel, engine::Vec2 position);
    /// Puts `replacement` in the model's place in the document and in the world.
    engine::Task<> ReplaceObject(const game::SortObjectModel& sortObjectModel,
                                 std::shared_ptr<game::SortObjectModel> replacement);

    // The object panel's changes, each to the model of that id and its view; nothing for an id that is not listed.
    /// Whether it casts a shadow, which tilts a centred object back; rebuilt in its place.
    engine::Task<> SetShadow(std::string_view id, bool cast);
    /// Its layer by `OBJECT_TYPE`'s number; rebuilt, and moved to the end of the file.
    engine::Task<> SetType(std::string_view id, int index);
    void SetFlip(std::string_view id, bool flip);
    /// X or Y of the scale; Z changes no model, and the view's z scale stays 0.
    void SetScale(std::string_view id, float value, Axis axis);
    /// The first (X) or second (Y) angle, in degrees; Z changes nothing.
    void SetRotate(std::string_view id, float value, Axis axis);
    void SetLayer(std::string_view id, int sortOrder);
    /// The model of that id and its view: the first listed, and null for either that is not there.
    std::pair<std::shared_ptr<game::SortObjectModel>, game::WorldObject*> FindObjects(std::string_view id) const;

    /// The next id of a new decoration: "Sort_" and one more than the largest number of the "Sort_" ids, the
    /// document's and those that the world folder holds elsewhere while one builder zone is open alone.
    std::string NextId() const;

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
    const IdsElsewhere& _elsewhere;
    game::SortObjectsController& _objects;
    LayerVisibility _visibility;
    game::KeptWorld::SortObjects* _kept = nullptr;
};

} // namespace editor
