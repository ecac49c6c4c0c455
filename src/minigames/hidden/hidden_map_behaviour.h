#pragma once

#include "model/minigames/hidden_game_model.h"
#include "world/scene/map_behaviour.h"

#include <map>
#include <vector>

namespace game {

class HiddenWindowController;
class InputWorldModel;
class MapController;
class UpgradePartComponent;

/// The map while a hidden-object game runs: a tap opens no building, but hands every part under the pointer to the
/// game's window, a found part pulses and greys, hinted parts flash, and bursts of taps are refused for a while.
class HiddenMapBehaviour final : public BaseMapBehaviour {
public:
    /// A tap more than this many in a burst starts a block.
    static constexpr int MaxClickCount = 3;
    /// A burst is the taps within this many seconds of its first.
    static constexpr double BurstSeconds = 1;
    static constexpr double BlockSeconds = 2;

    HiddenMapBehaviour(InputWorldModel& inputWorldModel, MapController& mapController);

    /// Finds the running game's window and its parts on the map.
    void Start() override;
    /// For a window that switches the map to this behaviour while it is still opening, before the view manager
    /// lists it.
    void Attach(HiddenWindowController& window);
    /// Puts every part of the game back to white and unflashed.
    void Stop() override;
    void SingleTap() override;
    void LongTap(Building*, float, float) override {}
    void MouseUp() override {}
    void HoldClick() override {}

    /// The burst filter: false, with a sound, while taps are blocked.
    bool CanClick();
    /// A short swell of the part, and then, with `changeColor`, a fade to grey.
    void ObjectAnimation(UpgradePartComponent* part, bool changeColor);
    /// Null for an item whose part is not on the map.
    UpgradePartComponent* GetUpgradePart(const HiddenItemModel& item) const;
    void FlashItem(const HiddenItemModel& item);
    void StopFlash();

private:
    void FindItems();
    void RestoreColor();

    InputWorldModel& _inputWorldModel;
    MapController& _mapController;
    Ref<HiddenWindowController> _hiddenWindowController;
    std::map<HiddenItemType, std::vector<Ref<UpgradePartComponent>>> _hiddenItems;
    std::vector<Ref<UpgradePartComponent>> _flashed;
    double _firstClickTime = 0;
    double _blockTime = 0;
    int _clickCount = 0;
};

} // namespace game
