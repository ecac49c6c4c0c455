#include "gamefield/view/tutorial/game_field_tutorial_controller.h"

#include "core/game_controller.h"
#include "core/sound/sound_manager.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "gui/view_manager.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "meta/story/tutorial/tutorial_gui_helper.h"
#include "model/state/user_data.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

constexpr float SoundDelaySeconds = 0.3f;

void Report(std::string_view action)
{
    Statistics().SendActionsEvent("tutorial", action, fmt::format("level_tutor_{}", User().NextMatch3Level()));
}

} // namespace

template <class Event>
void GameFieldTutorialController::Listen(Event& event, Handler handler)
{
    _subscriptions.push_back(event.Connect(this, handler));
}

void GameFieldTutorialController::StopListening()
{
    _windowWait.Cancel();
    for (engine::Connection& subscription : std::exchange(_subscriptions, {}))
        subscription.Disconnect();
}

void GameFieldTutorialController::init(std::shared_ptr<LevelData> levelData)
{
    // A restart may find the last attempt's tutorial unfinished.
    if (currentStep())
        HideTutorial();

    _levelData = std::move(levelData);
    _stepIndex = 0;
    if (!currentStep())
        return EndTutorial();

    for (const GameFieldTutorialStepData& step : _levelData->tutorial->steps)
        if (step.boosterId != GamefieldBoosterType::NONE)
            _tutorialBoosterType = step.boosterId;
    Listen(_levelData->CheckTutorial, &GameFieldTutorialController::build);
}

const GameFieldTutorialStepData* GameFieldTutorialController::currentStep() const
{
    const bool exists = _levelData && _levelData->tutorial && _stepIndex < std::ssize(_levelData->tutorial->steps);
    return exists ? &_levelData->tutorial->steps[_stepIndex] : nullptr;
}

/// Shows the current step, and listens for what ends it.
void GameFieldTutorialController::build()
{
    using Self = GameFieldTutorialController;
    StopListening();
    if (Views().IsShowingAnyWindow()) {
        BuildOnceNoWindowIsOpen();
        return;
    }
    _subscriptions.push_back(Views().WindowShowing.Connect(this, [this](Window) { StepAside(); }));
    Report("show");
    SoundManager::Play(AudioClipType::tutor, {.delay = SoundDelaySeconds});

    const GameFieldTutorialStepData& step = *currentStep();
    if (step.helper)
        return Game().TutorialController().ShowGamefieldStep(step,
                                                             [self = Ref(this)] { self->handler_softTutorialClick(); });

    if (step.boosterId != GamefieldBoosterType::NONE) {
        Listen(GameFieldComponentController::Current().ActivateGameFieldBooster,
               &Self::handler_activateGameFieldBooster);
    } else if (step.boosterIndexes) {
        for (GameFieldUserBoosterData& booster : User().boosters)
            Listen(booster.ValueChanged, &Self::handler_moveMade);
    } else {
        Listen(_levelData->MovesCountChange, &Self::handler_moveMade);
    }
    Game().TutorialController().ShowGamefieldStep(step);
}

/// A window that waited in the queue while the level began, or one that a purchase or the network opens. One that is
/// opening is not on the stack yet, so there is always a frame's wait.
Task<> GameFieldTutorialController::BuildOnceNoWindowIsOpen()
{
    do
        co_await _windowWait.Guard(NextFrame());
    while (Views().IsShowingAnyWindow());
    build();
}

void GameFieldTutorialController::StepAside()
{
    HideTutorial();
    BuildOnceNoWindowIsOpen();
}

// A system step follows each authored one. A move waits there for the board to rest; the other steps pass over it.

/// With a chip or with a booster.
void GameFieldTutorialController::handler_moveMade()
{
    if (!Advance(1))
        return;
    HideTutorial();
    Listen(_levelData->CheckTutorial, &GameFieldTutorialController::handler_gameFieldReady);
}

void GameFieldTutorialController::handler_gameFieldReady()
{
    if (!Advance(1))
        return;
    HideTutorial();
    build();
}

void GameFieldTutorialController::handler_activateGameFieldBooster()
{
    if (Advance(2))
        build();
}

void GameFieldTutorialController::handler_softTutorialClick()
{
    if (!Advance(2))
        return;
    HideTutorial();
    build();
}

bool GameFieldTutorialController::Advance(int count)
{
    _stepIndex += count;
    if (currentStep())
        return true;
    EndTutorial();
    return false;
}

void GameFieldTutorialController::HideTutorial()
{
    TutorialGUIHelper::HideDialog();
    Game().TutorialController().HideGamefieldStep();
    StopListening();
}

void GameFieldTutorialController::EndTutorial()
{
    HideTutorial();
    _levelData = nullptr;
    _stepIndex = 0;
    TutorialComplete.Raise();
    Report("hide");
}

} // namespace game
