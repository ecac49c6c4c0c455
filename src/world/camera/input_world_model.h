#pragma once

#include "core/reactive_value.h"
#include "core/vocabulary.h"
#include "engine/physics/physics_2d.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

class Building;
class UpgradePartComponent;
class MapConfig;

/// The physics layers that the world's pointer looks at, by their numbers and as masks.
struct RayCastLayersMask {
    /// Looks the layers up by name.
    RayCastLayersMask();

    int TilesLayer = 0;
    int DefaultLayer = 0;
    int BuildingsLayer = 0;
    int CharactersLayer = 0;
    int InteractiveComponentsLayer = 0;
    engine::LayerMask Default;
    engine::LayerMask Tiles;
    engine::LayerMask Buildings;
    engine::LayerMask Characters;
    engine::LayerMask InteractiveComponents;
    engine::LayerMask AllMasks;
};

enum class TypeOfInputSimulation { CLICK, SWIPE };

/// Asks the world's pointer to act as though the player had tapped.
struct SimulateInputGlobalEvent {
    TypeOfInputSimulation typeOfInputSimulation{};
};

/// What the pointer is doing on the world map, sampled once a frame: where it is, what lies under it, and the flags
/// that the map behaviours follow. A press shorter than the tap interval is a tap; a finger that travels more than
/// half the swipe threshold is a swipe; a pointer whose world point moves more than a world unit is a drag.
class InputWorldModel {
public:
    /// The tag of world objects through which the interface does not block the world.
    static constexpr std::string_view IgnoreUItag = "IgnoreUIinWorld";

    /// Keeps the map configuration, which outlives it.
    void Init(const MapConfig& mapConfig);

    /// Samples the pointer and steps the press.
    void LocalUpdate();
    /// Ends the press in the frame that lifts it.
    void LocalLateUpdate();

    /// Finds what lies under the pointer.
    void GetData();
    void PlayerInput();
    void PlayerInput(bool isNeedCheckOverUI);
    /// Whether the interface covers the pointer, unless the world under it lets the pointer through.
    bool IsOverUI() const;
    bool IsNeedIgnore() const;
    /// Whether the press under way began on the interface, which then keeps it to its end.
    bool IsPressOnUI() const;

    /// Samples first.
    Building* GetConstructionUnderClick();
    /// The construction of the part under the pointer; null for none.
    Building* CurrentConstructionElement() const;

    /// In screen pixels.
    Vec2 CurrentInputPosition() const;
    /// The world point under the sampled position.
    Vec2 ClickPosition() const;

    /// When the press under way began; none once a long press has completed.
    const std::optional<double>& HoldTapTime() const { return _holdTapTime; }
    void SetHoldTapTime(std::optional<double> time) { _holdTapTime = time; }

    void HoldTapInvoke(Building* construction, float currentTapLength, float touchHoldInterval) const;
    void SimulateInputReact(const SimulateInputGlobalEvent& event);

    ReactiveValue<bool> IsActiveHoldClick;
    ReactiveValue<bool> SingleTap;
    ReactiveValue<bool> IsDrag;
    ReactiveValue<bool> IsSwipe;
    Signal<> MouseUp;
    /// The construction under the pointer (or null), how long it has been held, and how long a long press is.
    Signal<Building*, float, float> LongTapOnConstruction;

    /// Every part under the pointer, only while `HiddenMode` is on.
    std::vector<UpgradePartComponent*> UpgradeParts;
    bool HiddenMode = false;

private:
    static constexpr int MaxHits = 20;
    static constexpr int MaxBuildingHits = 5;

    /// A life of its own for the bus, which holds its listeners weakly.
    std::shared_ptr<Object> _listener = std::make_shared<Object>();
    float _intervalOfTap = 0.3f;
    std::optional<double> _holdTapTime;
    bool _pressBeganOverUI = false;
    Vec2 _firstClickOnScreen{0};
    const MapConfig* _config = nullptr;
    /// Made by `Init`, once the physics exists.
    std::optional<RayCastLayersMask> _layerMask;
    Ref<UpgradePartComponent> _upgradePartComponent;
    Vec2 _startedPos{0};
    Vec2 _clickPosition{0};
    std::array<engine::Hit2D, MaxBuildingHits> _buildings{};
    int _currentBuildingIndex = 0;
    std::array<engine::Hit2D, MaxHits> _rayHitList{};
    int _rayHitCount = 0;
};

} // namespace game
