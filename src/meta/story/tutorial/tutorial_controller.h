#pragma once

#include "core/base_controller.h"
#include "gamefield/rules/model/booster_types.h"

#include <functional>
#include <memory>

namespace game {

struct GameFieldTutorialStepData;
struct TutorialModel;

/// Runs the tutorials.
class TutorialController final : public BaseController {
public:
    bool IsTutorialActive() const { return _current != nullptr; }

    /// Plays a tutorial that the design tool has sent, unless one is running.
    void StartExternalTutorial(std::shared_ptr<TutorialModel> tutorial);

    /// Shows one step of a level's tutorial. `callback` is how a `helper` step tells that it was tapped.
    void ShowGamefieldStep(const GameFieldTutorialStepData& stepData, std::function<void()> callback = nullptr);
    void HideGamefieldStep();

    /// Dims all but the armed booster's button and the cells that it can be used on, and says what it does.
    void ShowBoosterHint(GamefieldBoosterType type, Node& button);
    void HideBoosterHint();

    Signal<> tutorialComplete;

private:
    std::shared_ptr<TutorialModel> _current;
};

} // namespace game
