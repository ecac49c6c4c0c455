#pragma once

#include "world/scene/kept_world.h"
#include "worldeditor/layers/layer_visibility.h"
#include "worldeditor/world_editor_controller.h"

#include <functional>
#include <memory>
#include <string_view>

namespace game {
class MapVFXController;
class WorldObjectController;
class Building;
class WorldObjectAnimationController;
struct AnimationUpgradeModel;
class KeyObjectController;
class OptimizationController;
struct KeyObjectModel;
struct KeyObjectUpgradeModel;
struct LightModel;
struct UpgradeVisualModel;
} // namespace game

namespace editor {

/// The editor's buildings: the document's own list of key objects, each built by the world's layer at the stage and
/// look that its description names, with the parts, effects, paving tiles and lights of that look. A stage of -1 shows
/// the empty building, a look of -1 the stage without a look. A stage or look that the lists do not hold (a file edited
/// by hand) is said once with the building's id and shown as none, and the document keeps the value that it read.
/// Each part of the shown look is filed under the tile it stands on, for picking and for the builder zones.
class KeyObjectsEditController final : public BaseEditorWorldController {
public:
    static constexpr std::string_view File = "keyObjects.json";

    explicit KeyObjectsEditController(const EditorLayerContext& context);
    ~KeyObjectsEditController() override;

    void SetContainers(const EditorContainers& containers) override;
    /// Builds every key object of the document in its order, one after another; a bad entry is logged and skipped.
    engine::Task<> Build() override;
    void Clear() override;
    /// The parts of the shown looks that stand on that tile, in build order.
    std::vector<game::BaseEditorObject*> GetObjectsByIndex(Vec2 index) const override;

    const game::Elements<game::KeyObjectModel>& KeyObjects() const { return _keyObjects; }
    /// The key objects whose position lies on that tile, in the document's order.
    std::vector<std::shared_ptr<game::KeyObjectModel>> GetKoByIndex(Vec2 index) const;

    /// Appends a key object to the document and builds it. False, with nothing changed, when its id is listed.
    engine::Task<bool> AddKeyObject(std::shared_ptr<game::KeyObjectModel> keyObjectModel);
    /// Takes that very model out of the document and its building out of the world. False for one not listed.
    bool RemoveKeyObject(const game::KeyObjectModel& keyObjectModel);
    /// Builds the model anew after its fields changed, keeping its place in the document.
    engine::Task<> Rebuild(const game::KeyObjectModel& keyObjectModel);
    /// Shows `look` of `stage` on the building of `keyObjectModel` in place of the look that its description names,
    /// from now on and through every rebuild, as draw mode wants it; the building that showed a drawn look before shows
    /// its own again. Null ends it. The description keeps the look that its stage names.
    engine::Task<> ShowDrawnLook(std::shared_ptr<game::KeyObjectModel> keyObjectModel,
                                 std::shared_ptr<game::KeyObjectUpgradeModel> stage,
                                 std::shared_ptr<game::UpgradeVisualModel> look);

    /// Every key object at its first stage; one without stages keeps -1. The world is rebuilt after it.
    void ResetAll();
    /// Every key object at its last stage, -1 for one without stages. The world is rebuilt after it.
    void UpgradeAll();

    /// Plays `animations` (a list that may not be saved yet) on the part `partId` of the shown look of the building
    /// `keyObjectId`, as its arise would play them, or its disappearance: from the part as it stands to where the steps
    /// end. A building or part that is not shown is said once, and nothing plays; so is a preset that the document
    /// lacks. `done` follows once, when the animations have ended.
    void PlayKOAnimation(std::string_view keyObjectId, std::string_view partId,
                         const game::Elements<game::AnimationUpgradeModel>& animations, bool arise,
                         std::function<void()> done = {});

    /// Where a played part's dust and leaves go; none go without it.
    void SetMapEffects(game::MapVFXController& effects);

    /// The building of the model, or null.
    game::Building* ViewOf(const game::KeyObjectModel& keyObjectModel) const;

    /// Gives each light that a shown look names a view of its own beside the light layer's one.
    using LightView = std::function<void(std::shared_ptr<game::LightModel>)>;
    void SetLightView(LightView lightView) { _lightView = std::move(lightView); }

private:
    struct Shown {
        std::shared_ptr<game::KeyObjectUpgradeModel> stage;
        std::shared_ptr<game::UpgradeVisualModel> look;
    };
    /// The stage and look that the description names; a bad index is logged and gives none.
    static Shown ShownBy(const game::KeyObjectModel& keyObjectModel);

    engine::Task<> Place(std::shared_ptr<game::KeyObjectModel> keyObjectModel, std::size_t index);
    /// Files the shown look's parts by tile, and gives its lights their second view.
    void FileParts(const game::Building& building, const Shown& shown);
    void Forget(const game::Building& building);
    /// The gleam that a part is lent for a preview, shared by the previews that play it at once.
    Ref<Node> LendGleam(game::UpgradePartComponent& part);
    /// Ends one preview's hold on a lent gleam; the last takes it off its part.
    void ReturnGleam(const Ref<Node>& gleam);

    game::Elements<game::KeyObjectModel>& _keyObjects;
    const game::Elements<game::LightModel>& _lights;
    game::KeyObjectController& _world;
    game::OptimizationController& _optimization;
    /// The world's templates, which give a part played with a gleam the gleam it was built without.
    const game::WorldObjectController& _templates;
    std::unique_ptr<game::WorldObjectAnimationController> _preview;
    LayerVisibility _visibility;
    LightView _lightView;
    /// The building that shows a drawn look, and what it shows.
    std::shared_ptr<game::KeyObjectModel> _drawnKeyObject;
    Shown _drawn;
    /// The parts of the shown looks, by tile, each with the building it belongs to.
    game::ByTile<std::vector<engine::Ref<game::BaseEditorObject>>> _parts;
    /// The gleams lent for previews, each with the number of previews playing it.
    std::vector<std::pair<Ref<Node>, int>> _lentGleams;
};

} // namespace editor
