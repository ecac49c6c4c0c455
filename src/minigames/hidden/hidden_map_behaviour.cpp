/*
 * Lets the player search the map: it turns taps on map parts into finds, greys what was found and
 * flashes parts as hints. FindItems links the game's items to parts of the map, and the other
 * methods work on that list. Start and Attach both run it, so the list can be filled again when a
 * window is handed over later. A tap goes through SingleTap to CanClick, then to the window's
 * MatchObject, and a find ends in ObjectAnimation. Stop undoes the changes to the map before it
 * drops the list.
 */
#include "minigames/hidden/hidden_map_behaviour.h"

#include "core/sound/sound_manager.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tweens.h"
#include "gui/view_manager.h"
#include "minigames/hidden/hidden_window_controller.h"
#include "world/camera/input_world_model.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/world_object_animation_controller.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_controller.h"

namespace game {
namespace {

constexpr WorldObjectAnimationCondition FoundPulse{
    .WorldObjectAnimateType = WorldObjectAnimateType::ScaleUp, .StartTime = 0.25f, .EndTime = 0.25f};
constexpr WorldObjectAnimationCondition HintFlash{.WorldObjectAnimateType = WorldObjectAnimateType::Flash,
                                                  .StartValue = {1, 0},
                                                  .EndValue = {1.3f, 0},
                                                  .StartTime = 0.5f,
                                                  .EndTime = 0.5f};
constexpr float GreySeconds = 1;
constexpr Color FoundGrey{0.55f, 0.55f, 0.55f, 1};

/// Every map of the world can be searched.
[[maybe_unused]] const bool Added = MapController::AddBehaviour(
    [](InputWorldModel& input, MapController& map) { return std::make_unique<HiddenMapBehaviour>(input, map); });

} // namespace

HiddenMapBehaviour::HiddenMapBehaviour(InputWorldModel& inputWorldModel, MapController& mapController)
    : _inputWorldModel(inputWorldModel), _mapController(mapController)
{
}

void HiddenMapBehaviour::Start()
{
    _hiddenWindowController = Views().Get<HiddenWindowController>(Window::HiddenMiniGame);
    _inputWorldModel.HiddenMode = true;
    FindItems();
}

void HiddenMapBehaviour::Attach(HiddenWindowController& window)
{
    _hiddenWindowController = window;
    FindItems();
}

// Without a window, a world or game settings the list stays empty, and taps or hints then find no
// part. An item that has no part on this map is left out, so GetUpgradePart gives null for it.
void HiddenMapBehaviour::FindItems()
{
    _hiddenItems.clear();
    const game::WorldController* world = _mapController.WorldController();
    if (!_hiddenWindowController || !world || !_hiddenWindowController->GameSettingsModel())
        return;
    for (const HiddenItemModel& item : _hiddenWindowController->GameSettingsModel()->Items)
        if (UpgradePartComponent* part = world->KeyObjectController().FindComponentById(item.Id))
            _hiddenItems[item.Type].emplace_back(part);
}

// The colours are restored before `_hiddenItems` is cleared, because that list is the only record
// here of which parts may be grey.
void HiddenMapBehaviour::Stop()
{
    _inputWorldModel.HiddenMode = false;
    _inputWorldModel.UpgradeParts.clear();
    StopFlash();
    RestoreColor();
    _hiddenWindowController = nullptr;
    _hiddenItems.clear();
}

void HiddenMapBehaviour::RestoreColor()
{
    for (const auto& [type, parts] : _hiddenItems)
        for (const Ref<UpgradePartComponent>& part : parts)
            if (part) {
                // A tint still under way would go on turning the part grey after its colour was
                // restored, so it is killed first.
                if (SpriteRenderer* renderer = part->CurrentSpriteRenderer())
                    engine::tween::Kill(renderer);
                part->ChangeColor(Color{});
            }
}

void HiddenMapBehaviour::SingleTap()
{
    // The window is tested first, so taps made without one don't count towards the block in
    // CanClick.
    if (!_hiddenWindowController || !CanClick())
        return;
    const HiddenFoundObject found = _hiddenWindowController->MatchObject(_inputWorldModel.UpgradeParts);
    if (found.Found)
        ObjectAnimation(found.UpgradePartComponent.Get(), true);
}

// Refuses taps for a while after too many in quick succession, hits and misses alike. The burst is
// timed from its first tap, not from the latest. With a limit of 3, four quick taps pass and bring
// the count to 4; the fifth finds 4 > 3, starts the block and is refused. Taps during the block
// are not counted and don't prolong it.
bool HiddenMapBehaviour::CanClick()
{
    const double now = engine::Now();
    if (_clickCount > MaxClickCount) {
        _clickCount = 0;
        _blockTime = now + BlockSeconds;
    }
    if (now < _blockTime) {
        Log::Info("Blocked");
        SoundManager::Play(AudioClipType::hidden_overtap, {.maxSameClip = 1});
        return false;
    }
    if (_clickCount == 0)
        _firstClickTime = now;
    // A tap after the burst has run out is let through but not counted; the next one starts a new
    // burst.
    if (now > _firstClickTime + BurstSeconds)
        _clickCount = 0;
    else
        ++_clickCount;
    return true;
}

// Pulses the part and, if `changeColor` is set, greys it afterwards. The tint waits for the 0.25 +
// 0.25 seconds of the pulse and then takes a second, so the part is fully grey about 1.5 seconds
// after the tap.
void HiddenMapBehaviour::ObjectAnimation(UpgradePartComponent* part, bool changeColor)
{
    if (!part)
        return;
    _mapController.AnimationController().Scale(part->GetNode(), FoundPulse);
    if (!changeColor)
        return;
    const Ref<SpriteRenderer> renderer = part->CurrentSpriteRenderer();
    // The renderer is captured as a Ref and tested again, as it may be gone when the delay is
    // over.
    engine::After(this, FoundPulse.StartTime + FoundPulse.EndTime, [renderer] {
        if (renderer)
            engine::tween::Tint(renderer, FoundGrey, GreySeconds);
    });
}

UpgradePartComponent* HiddenMapBehaviour::GetUpgradePart(const HiddenItemModel& item) const
{
    const auto parts = _hiddenItems.find(item.Type);
    if (parts == _hiddenItems.end())
        return nullptr;
    // A part may have disappeared from the map since FindItems ran, so empty references are
    // skipped.
    for (const Ref<UpgradePartComponent>& part : parts->second)
        if (part && part->UpgradeComponentModel()->ID == item.Id)
            return part.Get();
    return nullptr;
}

void HiddenMapBehaviour::FlashItem(const HiddenItemModel& item)
{
    UpgradePartComponent* part = GetUpgradePart(item);
    if (!part || !part->CurrentSpriteRenderer())
        return;
    // Remembered so that StopFlash can give the part its default material back.
    _flashed.emplace_back(part);
    _mapController.AnimationController().Flash(
        {AnimatedPiece{.transform = part->GetNode(), .renderers = {part->CurrentSpriteRenderer()}}}, HintFlash);
}

// The animation is stopped before the materials are reset. std::exchange empties `_flashed` while
// the loop walks the old list, so a second call has no materials left to reset.
void HiddenMapBehaviour::StopFlash()
{
    _mapController.AnimationController().StopAnimation();
    for (const Ref<UpgradePartComponent>& part : std::exchange(_flashed, {}))
        if (part)
            part->SetDefaultMaterial();
}

} // namespace game
