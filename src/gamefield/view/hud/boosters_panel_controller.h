#pragma once

#include "gamefield/view/effects/hud_targets.h"
#include "gui/base_ui_controller.h"

#include <map>

namespace game {

class BoosterHintPresenter;
class BoosterPresenter;
class HintPresenter;

/// The bar of field boosters: a tap arms one, a second disarms it, and its use is booked when the rules report it.
class BoostersPanelController final : public BaseUIController, public IBoostersPanelTargets {
public:
    static void Describe(Fields<BoostersPanelController>& fields);

    Node& GetButton(GamefieldBoosterType type) const;
    Vec3 GetBoosterButtonCoords(GamefieldBoosterType type) const override;

    /// Says over a tapped pinwheel, at `boardPoint` in the world of the board, that a swap sets it off. The next press
    /// takes the bubble away, as it does the bubble of a locked booster.
    void ShowPinwheelTip(Vec3 boardPoint);

private:
    void OnCreated() override;
    void Update() override;

    void SetBoosters();
    void OnAvailableTap(GamefieldBoosterType type);
    void OnLockedTap(GamefieldBoosterType type);
    void Arm(GamefieldBoosterType type);
    void Disarm();
    static void UseBoosterCallback(const Ref<BoostersPanelController>& panel, GamefieldBoosterType type, bool success);

    std::map<GamefieldBoosterType, Ref<BoosterPresenter>> _boosters;
    Ref<HintPresenter> _notAvailableBubble;
    Ref<HintPresenter> _pinwheelTip;
    Ref<BoosterHintPresenter> _boosterHintPresenter;
    GamefieldBoosterType _activatedBooster = GamefieldBoosterType::NONE;
};

} // namespace game
