#pragma once

#include "core/base_controller.h"
#include "gui/window_receiver.h"

namespace game {

struct GamefieldBoosterModel;

/// Announces a field booster when the next level is the one that unlocks it, and then presents its pack. The player has
/// owned that pack from the start, so nothing is credited.
class UnlockBoostersController final : public BaseController, public IWindowClosedCallbackReceiver {
public:
    UnlockBoostersController();

    void OnWindowClosed(Window window, bool wasWindowActionSuccessful) override;

private:
    void Reset();
    void OnSceneShownHandler(Scene scene);
    void ShowWindow(const GamefieldBoosterModel& booster);
    void ShowRewardWindow() const;

    /// Points into the configuration.
    const GamefieldBoosterModel* _currentBooster = nullptr;
};

} // namespace game
