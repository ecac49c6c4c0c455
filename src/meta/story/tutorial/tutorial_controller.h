#pragma once

#include "core/base_controller.h"

namespace game {

struct TutorialModel;

/// Runs the tutorials.
class TutorialController final : public BaseController {
public:
    bool IsTutorialActive() const { return _current != nullptr; }

    /// Plays a tutorial that the design tool has sent, unless one is running.
    void StartExternalTutorial(std::shared_ptr<TutorialModel> tutorial);

    Signal<> tutorialComplete;

private:
    std::shared_ptr<TutorialModel> _current;
};

} // namespace game
