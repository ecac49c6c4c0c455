#pragma once

#include "world/scene/map_behaviour.h"

#include <memory>
#include <optional>

namespace game {

class InputWorldModel;
class MapController;
struct KeyObjectModel;
struct UpgradeVisualModel;

/// The map as the player normally meets it: a tap makes a building bounce, and a long press on one with several
/// unlocked looks opens the edit mode, in which the camera rests on the building and the choose-object window offers
/// its looks. Done keeps the chosen look; Cancel, or closing the window any other way, puts the old one back.
class DefaultMapBehaviour final : public BaseMapBehaviour {
public:
    DefaultMapBehaviour(InputWorldModel& inputWorldModel, MapController& mapController);
    ~DefaultMapBehaviour() override;

    Building* CurrentConstruction() const override { return _editConstruction.Get(); }

    void Start() override {}
    void Stop() override {}
    void SingleTap() override;
    void LongTap(Building* construction, float currentTapDuration, float longTapDuration) override;
    /// Forgets the ground building that the press was on.
    void MouseUp() override { _currentModel = nullptr; }
    void HoldClick() override { MapBehaviour(); }

    void SetEditConstruction(Building* constructionElement) { _editConstruction = constructionElement; }

    /// Keeps the look that the building shows, and leaves the edit mode.
    Task<> ApplyBuilding(Building& construction, const UpgradeVisualModel* visualModel, bool isFirstPlace);
    /// Puts back the look shown when the edit mode began, and leaves the edit mode. A new edit waits for it.
    void CancelApplyBuilding(Building* construction);

    /// Frames the building whose look is chosen in the part of the screen above the share `coveredBelow` of its
    /// height that the choose-object window covers.
    void FrameForChoosing(const Building& construction, float coveredBelow);

    /// Whether a cancel is still putting a look back.
    bool IsCancelling() const { return _cancelling; }

private:
    /// Chooses a building for editing, once a cancel under way has ended.
    Task<> LongTap(Ref<Building> construction);
    void MapBehaviour();
    void EnterEditModeBehaviour();
    Task<> Cancel(Ref<Building> construction);
    /// The construction, picked out while its look was chosen, looks as it was made again.
    void EndHighlight(const Building* construction);
    bool IsTapable(const Building& construction) const;
    /// The rectangle around the tiles that a ground building laid; none for another building.
    std::optional<Rect> GroundBounds(const Building& construction) const;
    /// The building under the pointer: one of its parts, or else a tile that a ground building laid.
    Building* ResolveConstruction(Building* construction);

    InputWorldModel& _inputWorldModel;
    MapController& _mapController;
    std::shared_ptr<const UpgradeVisualModel> _prevVisualModel;
    int _prevVisualIndex = 0;
    Ref<Building> _prevConstruction;
    Ref<Building> _editConstruction;
    /// The ground building that the press under way began on, so that it stays the one held while the finger moves
    /// over its other tiles.
    std::shared_ptr<const KeyObjectModel> _currentModel;
    Task<> _runningCancel;
    bool _cancelling = false;
    // The test tools' pick modes: taps report their coordinates, or the construction under them.
    bool _takeCoords = false;
    bool _takeConstruction = false;
};

} // namespace game
