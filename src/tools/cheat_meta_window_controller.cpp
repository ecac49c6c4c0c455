/*
 * Turns button presses into bus events and clipboard text, and keeps at most one pick mode on.
 * Choosing a mode records it, puts up an overlay and sends the matching Take event to the map; the
 * map answers with Save events, which end in `Report`, where the text goes to the overlay and the
 * clipboard. The mode outlives both the hidden page and a change of world, so the bus listeners
 * are added again after each cleaning and the mode is sent again to a newly loaded map.
 */
#include "tools/cheat_meta_window_controller.h"

#include "core/dispatch/event_aggregator.h"
#include "engine/base/strings.h"
#include "engine/platform/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/story/scenario_controller.h"
#include "world/camera/map_pick_events.h"
#include "world/camera/world_camera_controller.h"
#include "world/constructions/building_events.h"
#include "world/scene/world_controller.h"

#include <cmath>

namespace game {
namespace {

// Null when there is no world controller or it has no map controller. The two copy buttons test
// for that and then leave the clipboard as it was.
WorldCameraController* WorldCamera()
{
    auto* world = Views().GetSceneController<WorldController>();
    return world && world->FindMapController() ? &world->WorldCameraController() : nullptr;
}

void Copy(const std::string& text)
{
    engine::Engine::Current().GetDesktop().SetClipboard(text);
}

} // namespace

REGISTER_COMPONENT(CheatMetaWindowController);

void CheatMetaWindowController::Describe(Fields<CheatMetaWindowController>& fields)
{
    fields.Required("play", &CheatMetaWindowController::_play);
    fields.Required("close", &CheatMetaWindowController::_close);
    fields.Required("coords", &CheatMetaWindowController::_coords);
    fields.Required("construction", &CheatMetaWindowController::_construction);
    fields.Required("animatioButton", &CheatMetaWindowController::_animatioButton);
    fields.Required("cameraButton", &CheatMetaWindowController::_cameraButton);
    fields.Required("zoomButton", &CheatMetaWindowController::_zoomButton);
    fields.Required("upgradeValue", &CheatMetaWindowController::_upgradeValue);
    fields.Required("koValue", &CheatMetaWindowController::_koValue);
    fields.Required("visualValue", &CheatMetaWindowController::_visualValue);
    fields.Required("scenarioValue", &CheatMetaWindowController::_scenarioValue);
}

void CheatMetaWindowController::OnCreated()
{
    _play->Clicked.Connect(this, &CheatMetaWindowController::PlayScenario);
    _close->Clicked.Connect(this, [this] { CloseWindow(false); });
    _coords->Clicked.Connect(this, [this] { SwitchPickMode(PickMode::Coords); });
    _construction->Clicked.Connect(this, [this] { SwitchPickMode(PickMode::Construction); });
    _animatioButton->Clicked.Connect(this, &CheatMetaWindowController::PlayUpgrade);
    _cameraButton->Clicked.Connect(this, &CheatMetaWindowController::CopyCameraPosition);
    _zoomButton->Clicked.Connect(this, &CheatMetaWindowController::CopyZoom);

    // The bus is emptied whenever the world is left, and a pick mode outlasts a level.
    ListenToMap();
    // The call above covers the bus as it is now. This signal covers each later emptying, after
    // which both listeners have to be added again.
    EventAggregator::Cleaned().Connect(this, &CheatMetaWindowController::ListenToMap);
    WorldController::WorldLoaded().Connect(this, &CheatMetaWindowController::TellNewMapThePickMode);
}

void CheatMetaWindowController::OnDestroyed()
{
    // The listener is released only while the bus can still be found, as this component may be
    // destroyed after it.
    if (FindService<EventAggregator>())
        EventAggregator::ReleaseListener(this);
}

void CheatMetaWindowController::ListenToMap()
{
    EventAggregator::AddListener<SaveCoordsEvent>(this, &CheatMetaWindowController::OnSaveCoords);
    EventAggregator::AddListener<SaveConstructionEvent>(this, &CheatMetaWindowController::OnSaveConstruction);
}

void CheatMetaWindowController::TellNewMapThePickMode() const
{
    if (_pickMode != PickMode::None)
        SendTake(_pickMode, true);
}

void CheatMetaWindowController::CloseWindow(bool full)
{
    SetActive(false);
    if (full)
        GetNode().Parent()->SetActive(false);
}

void CheatMetaWindowController::CopyCameraPosition()
{
    if (const auto* camera = WorldCamera()) {
        const Vec2 position = camera->MainCameraPosition();
        Copy(fmt::format("({:.1f}, {:.1f})", position.x, position.y));
    }
}

// A zoom of 62.5 is copied as 62, and one of 63.5 as 64.
void CheatMetaWindowController::CopyZoom()
{
    // Halves round to the even neighbour.
    if (const auto* camera = WorldCamera())
        Copy(fmt::format("{}", std::lrint(camera->GetCurrentPercentOfZoom())));
}

void CheatMetaWindowController::PlayUpgrade()
{
    // Only the visual id must be a number. If it is not, no event is sent and the page stays open;
    // the two other ids go out exactly as typed.
    const auto visual = engine::ParseNumber<int>(engine::Trim(_visualValue->Text()));
    if (!visual)
        return;
    EventAggregator::Invoke(BuildingUpgradeEvent{.BuildingId = _koValue->Text(),
                                                 .UpgradeId = _upgradeValue->Text(),
                                                 .VisualId = *visual,
                                                 .TypeUpgrade = BuildingTypeUpgrade::All});
    CloseWindow(true);
}

void CheatMetaWindowController::PlayScenario()
{
    EventAggregator::Invoke(StartScenarioEvent{.Id = _scenarioValue->Text()});
    CloseWindow(true);
}

// Pressing the button of the mode that is on turns it off. From `Coords`, a press of Construction
// sends `TakeCoordsEvent` with false, destroys the overlay, makes a new one and sends
// `TakeConstructionEvent` with true; a second press of Coords ends after the first two steps. Both
// windows close either way.
void CheatMetaWindowController::SwitchPickMode(PickMode mode)
{
    // The map is told of the mode that goes off too, so that it never reports to an overlay that has gone.
    const PickMode before = std::exchange(_pickMode, _pickMode == mode ? PickMode::None : mode);
    if (before != PickMode::None) {
        SendTake(before, false);
        // The member is emptied before the node is destroyed, so a late answer from the map finds
        // no overlay and `Report` drops it.
        if (const Ref<Node> overlay = std::exchange(_coordsUI, nullptr))
            overlay->Destroy();
    }
    if (_pickMode != PickMode::None) {
        // Hung two levels up, because `CloseWindow(true)` below switches the parent off and would
        // hide an overlay placed inside it. It is made before the map is told, so that even an
        // immediate answer has somewhere to appear.
        _coordsUI = engine::Instantiate("CheatUICoords", *GetNode().Parent()->Parent());
        SendTake(_pickMode, true);
    }
    CloseWindow(true);
}

void CheatMetaWindowController::SendTake(PickMode mode, bool take) const
{
    // Whatever is not `Coords` goes out as a construction event, `None` included, so callers must
    // rule out `None` first.
    if (mode == PickMode::Coords)
        EventAggregator::Invoke(TakeCoordsEvent{.Take = take});
    else
        EventAggregator::Invoke(TakeConstructionEvent{.Take = take});
}

void CheatMetaWindowController::Report(const std::string& text)
{
    if (!_coordsUI)
        return;
    _coordsUI->GetInChildren<Label>()->SetText(text);
    Copy(text);
}

void CheatMetaWindowController::OnSaveCoords(const SaveCoordsEvent& event)
{
    Report(fmt::format("({}, {}, {})", event.Coords.x, event.Coords.y, event.Coords.z));
}

void CheatMetaWindowController::OnSaveConstruction(const SaveConstructionEvent& event)
{
    Report(event.Id);
}

} // namespace game
