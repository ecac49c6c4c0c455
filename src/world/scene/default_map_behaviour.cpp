/*
 * Turns taps, holds and the steps of choosing a building's look into changes of the map
 * controller's state. A hold reaches the three-argument LongTap, which finds the building and
 * checks that it may be edited; the one-argument LongTap then records the look shown and lets
 * MapBehaviour open the edit mode and its window. ApplyBuilding or Cancel ends the edit by passing
 * through COMPLETE back to DEFAULT, the state that a new edit needs. The recorded look and the
 * running cancel are shared between these steps, so a new edit waits for the cancel before it
 * overwrites the look.
 */
#include "world/scene/default_map_behaviour.h"

#include "core/dispatch/event_aggregator.h"
#include "core/game_controller.h"
#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "gui/widgets/pointer_presenter.h"
#include "gui/windows/choose_object_window_controller.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "model/world/key_object_model.h"
#include "model/world/world_model.h"
#include "world/camera/input_world_model.h"
#include "world/camera/map_pick_events.h"
#include "world/camera/world_camera_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/constructions/visual_upgrade_controller.h"
#include "world/constructions/world_object_animation_controller.h"
#include "world/ground/geom_utils.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_controller.h"

namespace game {
namespace {

/// The edit mode frames the building over this many seconds.
constexpr float EditFocusSeconds = 1;

/// A building needs this many looks for the player to choose among.
constexpr std::size_t LooksToChooseFrom = 2;

bool HasUpgrades(const Building& construction)
{
    return !construction.KeyObjectModel().KeyObjectUpgradeModels.empty();
}

} // namespace

bool DefaultMapBehaviour::IsTapable(const Building& construction) const
{
    // A building for which the map controller has no upgrade object counts as not tapable, so it
    // neither bounces nor opens for editing.
    const UpgradeObject* upgrade = _mapController.UpgradeOf(construction);
    return upgrade && upgrade->IsTapable();
}

DefaultMapBehaviour::DefaultMapBehaviour(InputWorldModel& inputWorldModel, MapController& mapController)
    : _inputWorldModel(inputWorldModel), _mapController(mapController)
{
    // Both listeners are registered under `this` and capture it, so the destructor has to release
    // them before the object goes.
    EventAggregator::AddListener<TakeCoordsEvent>(this,
                                                  [this](const TakeCoordsEvent& event) { _takeCoords = event.Take; });
    EventAggregator::AddListener<TakeConstructionEvent>(
        this, [this](const TakeConstructionEvent& event) { _takeConstruction = event.Take; });
}

DefaultMapBehaviour::~DefaultMapBehaviour()
{
    // The aggregator is looked up first, since it may be gone before this object; there is then
    // nothing to release.
    if (FindService<EventAggregator>())
        EventAggregator::ReleaseListener(this);
}

void DefaultMapBehaviour::SingleTap()
{
    Building* under = _inputWorldModel.CurrentConstructionElement();
    if (_takeCoords) {
        // Halves round to the even neighbour; the grid's depth follows its height.
        const Vec2 point = _inputWorldModel.ClickPosition();
        // In the default rounding mode a click at (2.5, 3.5) is reported as {2, 4, 4}.
        const int x = int(std::lrint(point.x)), y = int(std::lrint(point.y));
        EventAggregator::Invoke(SaveCoordsEvent{.Coords = {x, y, y}});
        Log::Info("{} {} {}", x, y, y);
    }
    // A tap on another building while the window is open moves the edit there.
    if (Views().IsShowing(Window::ChooseObject) && under && under != _prevConstruction.Get()) {
        // The coroutine LongTap refuses a state other than DEFAULT, so the open edit's state is
        // dropped first. A hold of length 0 asks for the edit at once; the 1 is not read on that
        // path.
        _mapController.State = MapState::DEFAULT;
        LongTap(under, 1, 0);
    }
    if (_takeConstruction && under) {
        EventAggregator::Invoke(SaveConstructionEvent{.Id = under->Name()});
        Log::Info("{}", under->Name());
    }
    if (under && IsTapable(*under))
        _mapController.AnimationController().Animate(*under, WorldObjectAnimateType::ScaleDown);
}

void DefaultMapBehaviour::LongTap(Building* construction, float currentTapDuration, float longTapDuration)
{
    construction = ResolveConstruction(construction);
    if (!construction)
        return;

    // At night a building opens for editing only if the count of its event-unlocked looks is above
    // zero.
    const auto& visuals = _mapController.CurrentVisualModels(*construction);
    if (User().userWorld.globalEffectTypeVisual == GlobalEffectType::Night &&
        _mapController.GetEventUnlockedVisuals(visuals) == 0)
        return;
    if (!IsTapable(*construction) || !HasUpgrades(*construction))
        return;

    // A zero hold with two unlocked looks starts the edit here; with one look it falls to the next
    // check and ends there. A hold with a real length goes on to the pointer.
    const std::size_t unlocked = _mapController.GetUnlockedVisualModels(visuals).size();
    if (longTapDuration == 0 && unlocked >= LooksToChooseFrom) {
        // The cancel comes before the new edit, which waits for it: the edit overwrites the
        // recorded look that the cancel puts back.
        CancelApplyBuilding(_editConstruction.Get());
        LongTap(Ref<Building>(construction));
        return;
    }
    if (longTapDuration == 0 || unlocked < LooksToChooseFrom || _inputWorldModel.IsDrag.CurrentValue())
        return;

    const Vec2 point = _inputWorldModel.ClickPosition();
    auto& pointer = dynamic_cast<PointerPresenter&>(Views().Show(UiPanel::Pointer));
    pointer.Show(PointerArgument{.Position = {point, 0}});
    pointer.OnHoldClick(currentTapDuration, longTapDuration);
    // With a hold of 0.5, a call at 0.3 only updates the pointer and one at 0.5 starts the edit.
    // Later calls of the same press do not start it again while the state is other than DEFAULT.
    if (currentTapDuration >= longTapDuration)
        LongTap(Ref<Building>(construction));
}

Building* DefaultMapBehaviour::ResolveConstruction(Building* construction)
{
    if (Building* under = _inputWorldModel.CurrentConstructionElement())
        return under;
    // A press that began on a ground building stays with it until MouseUp clears the model, even
    // over another tile. A building directly under the pointer still comes first.
    if (_currentModel)
        return _mapController.GetConstructionByModel(*_currentModel);

    const WorldController* world = _mapController.WorldController();
    if (!world)
        return construction;
    const Vec2 index = GeomUtils::CalcTileIndex(Vec3(_inputWorldModel.CurrentInputPosition(), 0), true);
    // The first model whose tiles hold this exact index wins, and is remembered for the rest of
    // the press.
    for (const auto& [model, tiles] : world->KeyObjectController().VisualUpgradeController().keyObjectTiles())
        if (std::ranges::find(tiles, index) != tiles.end()) {
            _currentModel = model;
            return _mapController.GetConstructionByModel(*model);
        }
    return construction;
}

Task<> DefaultMapBehaviour::LongTap(Ref<Building> construction)
{
    // A cancel that is still putting the last look back must end before this edit begins, or it would end this one.
    co_await _runningCancel;
    // Checked after the wait, during which the building may have gone or another edit may have
    // begun.
    if (!construction || !_mapController.UpgradeOf(*construction) || _mapController.State != MapState::DEFAULT)
        co_return;

    if (IsTapable(*construction))
        _mapController.AnimationController().Animate(*construction, WorldObjectAnimateType::ScaleDown);
    _prevConstruction = construction;
    _editConstruction = construction;
    const auto& visuals = _mapController.CurrentVisualModels(*construction);
    // The index is kept even when it is out of range, and the model is then null: with three
    // looks, 2 gives the last one, while -1 or 3 gives none. Both are read before the edit can
    // change the look, since Cancel puts them back.
    _prevVisualIndex = _mapController.UpgradeOf(*construction)->CurrentVisual();
    _prevVisualModel = _prevVisualIndex >= 0 && _prevVisualIndex < std::ssize(visuals)
                           ? visuals[std::size_t(_prevVisualIndex)]
                           : nullptr;
    // MapBehaviour acts on the state it finds, so the state is set first; the edit mode then opens
    // at once rather than at the next HoldClick.
    _mapController.State = MapState::ENTEREDITMODE;
    MapBehaviour();
}

void DefaultMapBehaviour::MapBehaviour()
{
    switch (_mapController.State) {
    case MapState::DEFAULT:
    case MapState::EDITMODE: break;
    case MapState::ENTEREDITMODE: EnterEditModeBehaviour(); break;
    case MapState::COMPLETE: _mapController.State = MapState::DEFAULT; break;
    case MapState::CAMERASWIPEMODE:
        // A swipe only suspends the edit: once it ends, the state goes back to EDITMODE, not to
        // DEFAULT.
        if (!_inputWorldModel.IsSwipe.CurrentValue())
            _mapController.State = MapState::EDITMODE;
        break;
    default: Log::Error("нет такого стейта у мап контроллера {}", EnumName(_mapController.State)); break;
    }
}

void DefaultMapBehaviour::EnterEditModeBehaviour()
{
    Building* construction = _editConstruction.Get();
    if (!construction ||
        _mapController.GetUnlockedVisualModels(_mapController.CurrentVisualModels(*construction)).size() <
            LooksToChooseFrom) {
        _mapController.State = MapState::DEFAULT;
        return;
    }

    // Set before the views are touched, so that a MapBehaviour call made from here on does not
    // enter the edit mode a second time.
    _mapController.State = MapState::EDITMODE;
    if (Views().IsShowing(Window::ChooseObject))
        Views().Hide(Window::ChooseObject);
    // The window frames the building once it knows how much of the screen it takes.
    _mapController.CameraController().LockCamera(CameraMoveState::LOCK);
    _mapController.AnimationController().Animate(*construction, WorldObjectAnimateType::Flash);
    Views().Show(Window::ChooseObject, ChooseObjectParams{.id = construction->Name(), .needCloseButton = true});
}

std::optional<Rect> DefaultMapBehaviour::GroundBounds(const Building& construction) const
{
    const WorldController* world = _mapController.WorldController();
    if (!world)
        return std::nullopt;
    // Stays empty until the first tile, so a building that laid none gives no rectangle rather
    // than one at the origin.
    std::optional<Rect> bounds;
    for (const auto& [model, tiles] : world->KeyObjectController().VisualUpgradeController().keyObjectTiles())
        if (model.get() == &construction.KeyObjectModel())
            for (const Vec2 index : tiles) {
                const Rect tile = Rect::Around(Vec2(GeomUtils::GetTargetPosition(index)),
                                               {GeomUtils::TileWidth, GeomUtils::TileHeight});
                bounds = bounds ? bounds->Joined(tile) : tile;
            }
    return bounds;
}

void DefaultMapBehaviour::FrameForChoosing(const Building& construction, float coveredBelow)
{
    // A ground building has no parts to touch, only the tiles it laid.
    std::optional<Rect> bounds = construction.Bounds();
    if (!bounds)
        bounds = GroundBounds(construction);
    // With neither parts nor tiles the camera still gets a point to rest on: a rectangle of no
    // size at the building's position.
    _mapController.CameraController().FrameAbove(bounds.value_or(Rect::Around(Vec2(construction.Position()), Vec2(0))),
                                                 coveredBelow, EditFocusSeconds);
}

Task<> DefaultMapBehaviour::ApplyBuilding(Building& construction, const UpgradeVisualModel* visualModel,
                                          bool isFirstPlace)
{
    _mapController.CameraController().LockCamera(CameraMoveState::UNLOCK);
    // Read before the first wait: only the reference is kept across it.
    const Ref<Building> kept = construction;
    const UpgradeObject* upgrade = _mapController.UpgradeOf(construction);
    if (!upgrade)
        co_return;
    // Without a model the current index goes along with the null.
    const int index = visualModel ? upgrade->GetVisualIndex(*visualModel) : upgrade->CurrentVisual();
    co_await _mapController.MapUpgradeController().ChangeVisual(*kept, visualModel, true, isFirstPlace, index);
    // Saving waits for the change to finish; Cancel does not save, as it returns to the earlier
    // look.
    Game().UserController().SaveUserData();
    EndHighlight(kept.Get());
    _mapController.State = MapState::COMPLETE;
    MapBehaviour();
}

void DefaultMapBehaviour::EndHighlight(const Building* construction)
{
    // A null building, one without an upgrade object and one with no visual skip the materials,
    // but the animation is stopped in every case.
    if (UpgradeObject* upgrade = construction ? _mapController.UpgradeOf(*construction) : nullptr)
        if (UpgradeVisualComponent* shown = upgrade->CurrentUpgradeVisual())
            shown->SetDefaultMaterials();
    _mapController.AnimationController().StopAnimation();
}

void DefaultMapBehaviour::CancelApplyBuilding(Building* construction)
{
    // The edit of a building that is no longer under edit has been cancelled already, when the edit moved on: the old
    // look it would put back is now that of the other building.
    if (construction && construction != _editConstruction.Get())
        return;
    _mapController.CameraController().LockCamera(CameraMoveState::UNLOCK);
    // A null building passes the check above and asks only for the camera to be unlocked.
    if (!construction)
        return;
    // Kept in the member because the next edit waits on it.
    _runningCancel = Cancel(Ref<Building>(construction));
}

Task<> DefaultMapBehaviour::Cancel(Ref<Building> construction)
{
    _cancelling = true;
    // The raw pointer stays valid through the wait because _prevVisualModel shares ownership of
    // the model, and a new edit replaces it only after the running cancel has ended.
    co_await _mapController.MapUpgradeController().ChangeVisual(*construction, _prevVisualModel.get(), false, true,
                                                                _prevVisualIndex);
    EndHighlight(construction.Get());
    _mapController.State = MapState::COMPLETE;
    // Cleared once the look and the highlight are settled; MapBehaviour then turns COMPLETE into
    // DEFAULT, which lets a waiting edit pass its check.
    _cancelling = false;
    MapBehaviour();
}

} // namespace game
