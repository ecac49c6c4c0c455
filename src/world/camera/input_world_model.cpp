/*
 * Works out what lies under the pointer and turns the left button into holds, swipes, drags and
 * taps on the world. `LocalUpdate` refreshes the hits and, for a press that began off the
 * interface, the state of that press; `LocalLateUpdate` ends it on release. The flags raised in
 * between stay up until that release. `Init` must run first, as without the layer masks there are
 * no hits.
 */
#include "world/camera/input_world_model.h"

#include "core/dispatch/event_aggregator.h"
#include "engine/input/finger_set.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/events/event_system.h"
#include "world/constructions/building.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/scene/map_config.h"

#include <algorithm>

namespace game {
namespace {

/// How far the world point under the pointer moves before a press is a drag, in world units.
constexpr float DragDistance = 1;

const engine::Input& Pointer()
{
    return engine::Input::Current();
}

} // namespace

RayCastLayersMask::RayCastLayersMask()
{
    const engine::Physics2D& physics = engine::Physics2D::Current();
    TilesLayer = physics.Layer("Tiles");
    DefaultLayer = physics.Layer("Default");
    BuildingsLayer = physics.Layer("Buildings");
    CharactersLayer = physics.Layer("Characters");
    InteractiveComponentsLayer = physics.Layer("InteractiveComponents");
    Default = engine::LayerMask::Of(DefaultLayer);
    Tiles = engine::LayerMask::Of(TilesLayer);
    Buildings = engine::LayerMask::Of(BuildingsLayer);
    Characters = engine::LayerMask::Of(CharactersLayer);
    InteractiveComponents = engine::LayerMask::Of(InteractiveComponentsLayer);
    AllMasks = {Default.bits | Tiles.bits | Buildings.bits | Characters.bits | InteractiveComponents.bits};
}

// The configuration is kept by pointer and the listener holds `this`, so the configuration must
// stay alive and the model must stay where it is.
void InputWorldModel::Init(const MapConfig& mapConfig)
{
    _config = &mapConfig;
    _layerMask.emplace();
    _intervalOfTap = _config->DoubleTapInterval();
    EventAggregator::AddListener<SimulateInputGlobalEvent>(
        _listener.get(), [this](const SimulateInputGlobalEvent& event) { SimulateInputReact(event); });
}

Vec2 InputWorldModel::CurrentInputPosition() const
{
    return Pointer().PointerPosition();
}

// Converted anew at each call, so the same screen point gives another world point once the camera
// has moved.
Vec2 InputWorldModel::ClickPosition() const
{
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorld(_clickPosition) : _clickPosition;
}

void InputWorldModel::GetData()
{
    const engine::Input& input = Pointer();
    const Camera* camera = Camera::Main();
    const Vec2 screen = camera ? Vec2(camera->PixelSize()) : Vec2(0);
    const auto fingers = engine::FingerSet::Touching(input);
    const Vec2 point = fingers.IsEmpty() ? input.PointerPosition() : fingers.Fingers()[0].position;
    // A pointer at (-20, 500) on a screen of 1080 by 1920 counts as (0, 500).
    _clickPosition = glm::clamp(point, Vec2(0), screen);

    _rayHitList.fill({});
    _rayHitCount = 0;
    _buildings.fill({});
    _currentBuildingIndex = 0;
    if (!_layerMask)
        return;
    _rayHitCount = engine::Physics2D::Current().OverlapPoint(ClickPosition(), _layerMask->AllMasks, _rayHitList);

    for (int i = 0; i < _rayHitCount; ++i) {
        const engine::Hit2D& hit = _rayHitList[std::size_t(i)];
        // The mask covers five layers, so the buildings are picked out here and packed at the
        // front in hit order; those past the limit are dropped.
        if (hit.collider && hit.layer == _layerMask->BuildingsLayer && _currentBuildingIndex < MaxBuildingHits)
            _buildings[std::size_t(_currentBuildingIndex++)] = hit;
    }

    // This mode gathers every part among those buildings and leaves the single part as the last
    // normal step set it.
    if (HiddenMode) {
        UpgradeParts.clear();
        for (int i = 0; i < _currentBuildingIndex && _buildings[std::size_t(i)].collider; ++i)
            if (auto* part = _buildings[std::size_t(i)].collider->GetNode().Get<UpgradePartComponent>())
                UpgradeParts.push_back(part);
        return;
    }

    // Cleared first, so a point with no part gives no construction; of several, the first hit
    // wins.
    _upgradePartComponent = nullptr;
    for (int i = 0; i < _currentBuildingIndex && _buildings[std::size_t(i)].collider; ++i)
        if (auto* part = _buildings[std::size_t(i)].collider->GetNode().Get<UpgradePartComponent>()) {
            _upgradePartComponent = part;
            break;
        }
}

Building* InputWorldModel::CurrentConstructionElement() const
{
    UpgradePartComponent* part = _upgradePartComponent.Get();
    return part ? part->ConstructionElement() : nullptr;
}

Building* InputWorldModel::GetConstructionUnderClick()
{
    GetData();
    return CurrentConstructionElement();
}

// A collider with the ignoring tag under the pointer lets the world take the press though the
// interface is there too.
bool InputWorldModel::IsOverUI() const
{
    return engine::EventSystem::Exists() && engine::EventSystem::Current().IsPointerOverInterface() && !IsNeedIgnore();
}

bool InputWorldModel::IsNeedIgnore() const
{
    // Asked before this frame's hits are known, so it asks afresh: last frame's colliders may be gone.
    if (!_layerMask)
        return false;
    std::array<engine::Hit2D, MaxHits> hits{};
    const int count = engine::Physics2D::Current().OverlapPoint(ClickPosition(), _layerMask->AllMasks, hits);
    return std::any_of(hits.begin(), hits.begin() + count,
                       [](const engine::Hit2D& hit) { return hit.collider && hit.collider->Tag() == IgnoreUItag; });
}

void InputWorldModel::PlayerInput(bool isNeedCheckOverUI)
{
    if (!isNeedCheckOverUI || !IsOverUI())
        PlayerInput();
}

void InputWorldModel::PlayerInput()
{
    const engine::Input& input = Pointer();
    if (input.WasPressed(engine::MouseButton::Left)) {
        _startedPos = ClickPosition();
        _holdTapTime = engine::Now();
        _firstClickOnScreen = input.PointerPosition();
    }
    if (!input.IsHeld(engine::MouseButton::Left))
        return;

    IsActiveHoldClick.SetCurrentValue(true);
    if (glm::distance(input.PointerPosition(), _firstClickOnScreen) > engine::FingerSet::SwipeThreshold / 2)
        IsSwipe.SetCurrentValue(true);
    // Measured in the world, not on the screen: while a pan keeps the same point under the finger
    // this stays near zero though the swipe distance grows, and the same finger path counts for
    // more when zoomed out.
    if (glm::distance(ClickPosition(), _startedPos) > DragDistance)
        IsDrag.SetCurrentValue(true);
}

bool InputWorldModel::IsPressOnUI() const
{
    return _pressBeganOverUI && Pointer().IsHeld(engine::MouseButton::Left);
}

void InputWorldModel::LocalUpdate()
{
    GetData();
    // Kept until the next press, so one that began on the interface stays out of the world when it
    // slides off, and its release is no tap.
    if (Pointer().WasPressed(engine::MouseButton::Left))
        _pressBeganOverUI = IsOverUI();
    if (!IsOverUI() && !_pressBeganOverUI)
        PlayerInput();
    if (IsActiveHoldClick.CurrentValue())
        IsActiveHoldClick.Signal();
}

void InputWorldModel::LocalLateUpdate()
{
    if (!Pointer().WasReleased(engine::MouseButton::Left))
        return;

    // With an interval of 0.3, a press at 10.0 released at 10.2 is a tap, at 10.4 not. Distance is
    // not asked; the swipe and drag flags can still be read here, since they are cleared only
    // below.
    if (_holdTapTime && engine::Now() - *_holdTapTime < _intervalOfTap && !IsOverUI() && !_pressBeganOverUI)
        SingleTap.Signal();
    IsActiveHoldClick.SetCurrentValue(false);
    IsSwipe.SetCurrentValue(false);
    IsDrag.SetCurrentValue(false);
    // Raised after the resets, so its listeners find the flags already down.
    MouseUp.Raise();
    IsActiveHoldClick.Signal();
}

void InputWorldModel::HoldTapInvoke(Building* construction, float currentTapLength, float touchHoldInterval) const
{
    LongTapOnConstruction.Raise(construction, currentTapLength, touchHoldInterval);
}

void InputWorldModel::SimulateInputReact(const SimulateInputGlobalEvent& event)
{
    if (event.typeOfInputSimulation != TypeOfInputSimulation::CLICK)
        return;
    PlayerInput();
    // The tap goes up and down at once, with no regard to the interval or the interface, as no
    // release follows to signal it.
    SingleTap.SetCurrentValue(true);
    SingleTap.SetCurrentValue(false);
}

} // namespace game
