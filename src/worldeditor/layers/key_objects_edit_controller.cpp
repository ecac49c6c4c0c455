/*
 * Turns the document's key objects into buildings of the world and keeps an index from tiles to
 * their shown parts. Place is the common path: Build, AddKeyObject and Rebuild go through it, and
 * it picks the stage and look, has the world build them, then files the parts by tile. Forget
 * undoes that filing and has to run while the building still stands, as it recognises the parts by
 * their place under the building's node. Previews run apart from this on an animation controller
 * of their own, with gleams lent and counted per preview.
 */
#include "worldeditor/layers/key_objects_edit_controller.h"

#include "engine/scene/node.h"
#include "model/lookup.h"
#include "model/world/key_object_model.h"
#include "model/world/world_model.h"
#include "world/constructions/building.h"
#include "world/constructions/flare_animation.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/optimization_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/constructions/world_object_animation_controller.h"
#include "world/ground/geom_utils.h"
#include "world/scene/world_layers.h"
#include "world/scene/world_object_controller.h"
#include "worldeditor/layers/document_list.h"
#include "worldeditor/layers/key_object_part.h"
#include "worldeditor/model/editor_model.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace editor {
REGISTER_EDITOR_LAYER(EditableType::KeyObject, KeyObjectsEditController);

namespace {

// With three entries 0 to 2 pass while -1 and 3 fail; for an empty list no index passes.
bool Holds(int index, std::size_t count)
{
    return index >= 0 && std::size_t(index) < count;
}

} // namespace

// The lists are held by reference, so adding, removing or changing stages here edits the document
// itself, which must outlive this controller.
KeyObjectsEditController::KeyObjectsEditController(const EditorLayerContext& context)
    : _keyObjects(context.document.WorldModel().KeyObjects),
      _lights(context.document.WorldModel().Lights),
      _world(context.layers.KeyObjectController()),
      _optimization(context.layers.OptimizationController()),
      _templates(context.layers.WorldObjectController()),
      _preview(std::make_unique<game::WorldObjectAnimationController>(game::WorldObjectAnimationConfig{},
                                                                      &context.document.AnimationPresetModel())),
      _visibility(context.data)
{
}

// Defined here because the unique_ptr member needs the complete animation controller type to
// delete it, and the header only declares that type.
KeyObjectsEditController::~KeyObjectsEditController() = default;

void KeyObjectsEditController::SetContainers(const EditorContainers& containers)
{
    _world.SetContainer(containers.keyObjects);
    _world.Keep(containers.kept.buildings);
    _optimization.Keep(containers.kept.dictionary);
    _visibility.Follow(HideType::KeyObjects, containers.keyObjects);
}

// Each step indexes the list anew and hands Place its own share of the model, so no iterator into
// the list is held across a wait.
engine::Task<> KeyObjectsEditController::Build()
{
    for (std::size_t i = 0; i < _keyObjects.size(); ++i)
        co_await Place(_keyObjects[i], i);
    _visibility.Apply();
}

// Only the tile index goes. The drawn look stays, so a later Build shows it again.
void KeyObjectsEditController::Clear()
{
    _parts.clear();
}

KeyObjectsEditController::Shown KeyObjectsEditController::ShownBy(const game::KeyObjectModel& keyObject)
{
    // -1 is a valid choice of no stage and passes silently; any other index outside the list, such
    // as -2, is logged below.
    if (keyObject.CurrentUpgradeID == -1)
        return {};
    if (!Holds(keyObject.CurrentUpgradeID, keyObject.KeyObjectUpgradeModels.size())) {
        Log::Error("{}: {} has no stage {}", File, keyObject.ID, keyObject.CurrentUpgradeID);
        return {};
    }
    Shown shown{.stage = keyObject.KeyObjectUpgradeModels[std::size_t(keyObject.CurrentUpgradeID)]};
    const game::KeyObjectUpgradeModel& stage = *shown.stage;
    // From here on the stage is kept whatever happens to the look, so a bad look still shows the
    // building at its stage.
    if (stage.CurrentVisual == -1)
        return shown;
    if (stage.UpgradeVisualModels.empty())
        Log::Error("{} doesn't have visuals", stage.ID);
    else if (!Holds(stage.CurrentVisual, stage.UpgradeVisualModels.size()))
        Log::Error("{}: {} has no look {} at its stage {}", File, keyObject.ID, stage.CurrentVisual, stage.ID);
    else
        shown.look = stage.UpgradeVisualModels[std::size_t(stage.CurrentVisual)];
    return shown;
}

// Errors derived from std::exception end here with a log line, so one bad entry does not stop the
// callers' remaining work.
engine::Task<> KeyObjectsEditController::Place(std::shared_ptr<game::KeyObjectModel> model, std::size_t index)
{
    // Compared by identity, not by id: only the very model given to ShowDrawnLook takes the drawn
    // look.
    const Shown shown = model == _drawnKeyObject ? _drawn : ShownBy(*model);
    // The world's stage records the look that it shows as the stage's own choice: a drawn look is not saved as that.
    const int described = shown.stage ? shown.stage->CurrentVisual : -1;
    // The message is carried out of the handler so that the stage's own look is put back below on
    // success and failure alike.
    std::optional<std::string> failure;
    try {
        co_await _world.ShowKeyObject(model, shown.stage, shown.look);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (shown.stage)
        shown.stage->CurrentVisual = described;
    if (failure) {
        Log::Error("{}: [{}] {}: {}", File, index, model->ID, *failure);
        co_return;
    }
    if (const game::Building* building = _world.ViewOf(*model))
        FileParts(*building, shown);
}

// Reads the parts from the building as it now stands, but the light ids from the description in
// `shown`.
void KeyObjectsEditController::FileParts(const game::Building& building, const Shown& shown)
{
    const game::UpgradeObject* stage = building.CurrentUpgradeObject();
    const game::UpgradeVisualComponent* look = stage ? stage->CurrentUpgradeVisual() : nullptr;
    if (look)
        for (game::UpgradePartComponent* part : look->UpgradePartComponents()) {
            const auto& model = part->UpgradeComponentModel();
            // A part without a sprite shows nothing, and nothing finds it.
            if (!model || model->SpriteName.empty())
                continue;
            // A node that already has a handle gets it filled anew instead of a second one.
            auto& view = part->GetNode().Get<KeyObjectPart>() ? *part->GetNode().Get<KeyObjectPart>()
                                                              : part->GetNode().Add<KeyObjectPart>();
            // The tile of the part's place in the building, from the building's own place.
            const Vec2 at = building.KeyObjectModel().Position + Vec2(model->UpgradePosition);
            // For a building at (100, 40) and a part at (10, -5) the tile is that of (110, 35),
            // which may differ from the building's own tile.
            view.Init(model, game::GeomUtils::CalcTileIndex({at, 0}));
            _parts[view.IndexSource()].emplace_back(view);
        }
    if (!shown.look || !shown.look->UpgradeLightModelsIds || !_lightView)
        return;
    // An id without a light is logged and the remaining ones still get their views.
    for (const std::string& id : *shown.look->UpgradeLightModelsIds) {
        if (const auto light = game::FindBy(_lights, &game::LightModel::ID, id))
            _lightView(light);
        else
            Log::Error("{}: {} names no light {}", File, building.KeyObjectModel().ID, id);
    }
}

// Entries whose part is gone or whose node is doomed are passed over, since the index may still
// hold them until Forget or Clear runs.
std::vector<game::BaseEditorObject*> KeyObjectsEditController::GetObjectsByIndex(Vec2 index) const
{
    std::vector<game::BaseEditorObject*> found;
    if (const auto filed = _parts.find(index); filed != _parts.end())
        for (const engine::Ref<game::BaseEditorObject>& part : filed->second)
            if (part && !part->GetNode().IsDoomed())
                found.push_back(part.Get());
    return found;
}

// Works the tiles out from the current positions on each call, so a moved key object is found
// without being filed again.
std::vector<std::shared_ptr<game::KeyObjectModel>> KeyObjectsEditController::GetKoByIndex(Vec2 index) const
{
    std::vector<std::shared_ptr<game::KeyObjectModel>> found;
    for (const auto& keyObject : _keyObjects)
        if (game::GeomUtils::CalcTileIndex({keyObject->Position, 0}) == index)
            found.push_back(keyObject);
    return found;
}

game::Building* KeyObjectsEditController::ViewOf(const game::KeyObjectModel& model) const
{
    return _world.ViewOf(model);
}

engine::Task<bool> KeyObjectsEditController::AddKeyObject(std::shared_ptr<game::KeyObjectModel> model)
{
    if (IdListed(_keyObjects, model->ID))
        co_return false;
    // Listed before it is built, so a model whose building fails stays in the document and the
    // result is still true.
    _keyObjects.push_back(model);
    co_await Place(model, _keyObjects.size() - 1);
    co_return true;
}

// Goes through all tiles, as a building's parts may stand on several, and drops dead references of
// other buildings along the way. Emptied tiles keep their empty lists.
void KeyObjectsEditController::Forget(const game::Building& building)
{
    for (auto& [tile, parts] : _parts)
        std::erase_if(parts, [&](const engine::Ref<game::BaseEditorObject>& part) {
            return !part || part->GetNode().IsAtOrBelow(building.GetNode());
        });
}

bool KeyObjectsEditController::RemoveKeyObject(const game::KeyObjectModel& model)
{
    // Kept alive until its building and the tiles that its look laid are gone.
    const std::shared_ptr<game::KeyObjectModel> kept = TakeOut(_keyObjects, model);
    if (!kept)
        return false;
    // The parts are forgotten first, because the building's node is needed to tell which are its
    // own.
    if (const game::Building* building = _world.ViewOf(*kept))
        Forget(*building);
    _world.RemoveKeyObject(*kept);
    return true;
}

engine::Task<> KeyObjectsEditController::Rebuild(const game::KeyObjectModel& model)
{
    const std::size_t index = IndexIn(_keyObjects, model);
    if (index == _keyObjects.size())
        co_return;
    // Holds a share of the model through the removal and the wait, whatever the caller's reference
    // does meanwhile.
    std::shared_ptr<game::KeyObjectModel> listed = _keyObjects[index];
    if (const game::Building* building = _world.ViewOf(*listed))
        Forget(*building);
    _world.RemoveKeyObject(*listed);
    co_await Place(std::move(listed), index);
}

engine::Task<> KeyObjectsEditController::ShowDrawnLook(std::shared_ptr<game::KeyObjectModel> model,
                                                       std::shared_ptr<game::KeyObjectUpgradeModel> stage,
                                                       std::shared_ptr<game::UpgradeVisualModel> look)
{
    // The new state is set before either rebuild, since Place reads it: the former building then
    // falls back to its described look, and the new one takes the drawn look. When both are the
    // same model it is rebuilt once.
    const std::shared_ptr<game::KeyObjectModel> before = std::exchange(_drawnKeyObject, model);
    _drawn = model ? Shown{.stage = std::move(stage), .look = std::move(look)} : Shown{};
    if (before && before != model)
        co_await Rebuild(*before);
    if (model)
        co_await Rebuild(*model);
}

void KeyObjectsEditController::PlayKOAnimation(std::string_view keyObjectId, std::string_view partId,
                                               const game::Elements<game::AnimationUpgradeModel>& animations,
                                               bool arise, std::function<void()> done)
{
    // An empty callback is replaced by one that does nothing, so the paths below call it without a
    // test.
    if (!done)
        done = [] {};
    // A missing building, stage or look leaves `look` null and ends at the error below.
    const game::Building* building = _world.GetBuilding(keyObjectId);
    const game::UpgradeObject* stage = building ? building->CurrentUpgradeObject() : nullptr;
    const game::UpgradeVisualComponent* look = stage ? stage->CurrentUpgradeVisual() : nullptr;
    if (look)
        for (game::UpgradePartComponent* part : look->UpgradePartComponents())
            if (part->UpgradeComponentModel() && part->UpgradeComponentModel()->ID == partId) {
                // The world gives a gleam only to a part that rises with its stage; a preview plays any list. The
                // gleam lent for it goes when it ends, so that the part looks as it did before.
                const bool gleams = std::ranges::any_of(
                    animations, [](const auto& animation) { return animation && animation->AnimationId == "Flare"; });
                const Ref<Node> lent = gleams && arise ? LendGleam(*part) : Ref<Node>();
                // The gleam is given back before `done` runs, so the caller hears of the end only
                // after this preview has let go of it. A null `lent` means there is nothing to
                // return.
                return _preview->PlayPart(*part, animations, !arise, [this, done = std::move(done), lent] {
                    if (lent)
                        ReturnGleam(lent);
                    done();
                });
            }
    Log::Error("{}: {} shows no part {} to play", File, keyObjectId, partId);
    // Called here too, so a caller waiting for the end is not left hanging when nothing plays.
    done();
}

Ref<Node> KeyObjectsEditController::LendGleam(game::UpgradePartComponent& part)
{
    // Entries whose node is gone are swept out first, so the search below meets only living
    // gleams.
    std::erase_if(_lentGleams, [](const auto& lent) { return !lent.first || lent.first->IsDoomed(); });
    const game::FlareAnimation* own = part.Flare();
    if (own && !own->GetNode().IsDoomed()) {
        // A gleam of the part's own stays; one lent to a preview still playing is shared.
        const auto lent =
            std::ranges::find(_lentGleams, &own->GetNode(), [](const auto& each) { return each.first.Get(); });
        if (lent == _lentGleams.end())
            return {};
        // A second preview raises the count from 1 to 2; the first to end leaves it at 1 with the
        // gleam in place, and the next brings it to 0 and removes it.
        ++lent->second;
        return lent->first;
    }
    auto& flare =
        _templates.InstantiatePrefab<game::FlareAnimation>(game::WORLD_OBJECT::FlareUpgradeComponent, part.GetNode());
    // The part is told of the gleam, so that a further call finds it through Flare and shares it
    // instead of making another.
    part.SetFlare(flare);
    _lentGleams.emplace_back(flare.GetNode(), 1);
    return _lentGleams.back().first;
}

void KeyObjectsEditController::ReturnGleam(const Ref<Node>& gleam)
{
    const auto lent = std::ranges::find(_lentGleams, gleam.Get(), [](const auto& each) { return each.first.Get(); });
    // The count drops within this test, and only for a listed gleam; one already swept out is
    // ignored.
    if (lent == _lentGleams.end() || --lent->second > 0)
        return;
    if (lent->first)
        lent->first->Destroy();
    _lentGleams.erase(lent);
}

void KeyObjectsEditController::SetMapEffects(game::MapVFXController& effects)
{
    _preview->SetMapEffects(&effects);
}

// Changes only the stage numbers; no building is touched here.
void KeyObjectsEditController::ResetAll()
{
    for (const auto& keyObject : _keyObjects)
        keyObject->CurrentUpgradeID = keyObject->KeyObjectUpgradeModels.empty() ? -1 : 0;
}

void KeyObjectsEditController::UpgradeAll()
{
    // The size becomes an int before the subtraction, so three stages give 2 and none gives -1
    // without unsigned wrap-around.
    for (const auto& keyObject : _keyObjects)
        keyObject->CurrentUpgradeID = int(keyObject->KeyObjectUpgradeModels.size()) - 1;
}

} // namespace editor
