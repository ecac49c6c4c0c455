#pragma once

#include "core/base_controller.h"
#include "gamefield/rules/model/booster_types.h"
#include "model/story/tutorial_model.h"

#include <functional>
#include <memory>

namespace game {

struct GameFieldTutorialStepData;
class TutorialStepCondition;
class TutorialTriggers;
class TutorialViewController;

/// Plays the tutorials of the configuration, one at a time and step by step, and notes those that the player has
/// finished. It also lends its overlay to the tutorials of levels and to the hint of an armed booster.
class TutorialController final : public BaseController {
public:
    /// What a scenario learns about the tutorial it has asked for.
    struct ExternalStart {
        bool started = false;
        bool waitInScenario = false;
    };

    TutorialController();
    ~TutorialController() override;

    bool IsTutorialActive() const { return _currentTutorial != nullptr; }
    /// Null when no tutorial runs, and after its last step.
    const TutorialModel::Step* CurrentStep() const;
    game::TutorialViewController& TutorialViewController() const { return *_overlay; }

    /// Refuses while a tutorial runs, or a scenario that this one may not interrupt.
    void StartTutorial(std::shared_ptr<TutorialModel> tutorial);
    /// For a scenario: starts any tutorial of the configuration, even a completed one.
    ExternalStart StartExternalTutorial(std::string_view tutorialId, bool checkCondition);
    /// Plays a tutorial that the design tool has sent, unless one is running.
    void StartExternalTutorial(std::shared_ptr<TutorialModel> tutorial);

    /// Puts the overlay up. With `suppress`, only what it forwards reaches the interface.
    void Activate(bool suppress);
    /// Takes the overlay down, and ends the tutorial that is running, whoever put it up.
    void DeActivate();

    /// Shows one step of a level's tutorial. `callback` is how a `helper` step tells that it was tapped.
    void ShowGamefieldStep(const GameFieldTutorialStepData& stepData, std::function<void()> callback = nullptr);
    void HideGamefieldStep() { DeActivate(); }

    /// Dims all but the armed booster's button and the cells that it can be used on, and says what it does.
    void ShowBoosterHint(GamefieldBoosterType type, Node& button);
    void HideBoosterHint();

    /// Raised at the start of every `DeActivate`, while the tutorial is still current.
    Signal<> tutorialComplete;

private:
    static constexpr float DimAlpha = 0.5f;

    void Begin(std::shared_ptr<TutorialModel> tutorial);
    void AdvanceStep();
    void DropStep();
    void RecordCompletion();
    void LockWorld(bool locked) const;

    Task<> ShowNextStep();
    Task<> ShowHighlight(std::shared_ptr<TutorialModel::StepHighlight> highlight);
    Task<> ShowGuiHighlight(TutorialModel::StepHighlight::GuiHighlight highlight);
    Task<> ShowWorldHighlight(TutorialModel::StepHighlight::WorldHighlight highlight);
    void handler_softDelegateClick();

    // The steps of a level, in tutorial_controller_gamefield.cpp.
    Task<> ShowHelperStep(GameFieldTutorialStepData stepData, std::function<void()> callback);
    Task<> showGamefieldBoosterTutorial(GameFieldTutorialStepData stepData);
    void ShowCellStep(const GameFieldTutorialStepData& stepData);

    Ref<game::TutorialViewController> _overlay;
    bool _activated = false;
    int _currentStepIndex = 0;
    std::shared_ptr<TutorialModel> _currentTutorial;
    std::unique_ptr<TutorialTriggers> _triggers;
    std::unique_ptr<TutorialStepCondition> _stepCondition;
    /// Guards the waits of the step that is being shown, so that nothing of it appears in the next one.
    engine::Cancellation _stepWaits;
};

} // namespace game
