// The steps that wait for the player: each opens its window or starts its tutorial, and the timeline goes on when that
// has gone. One that cannot wait for the player logs why and lets the timeline go on, so that the game never locks.
#include "core/game_controller.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "gui/view_manager.h"
#include "gui/windows/choose_object_window_controller.h"
#include "meta/economy/rewards/reward_controller.h"
#include "meta/story/black_screen_controller.h"
#include "meta/story/characters_dialog_parameters.h"
#include "meta/story/organiser/organiser_parameter.h"
#include "meta/story/scenario_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/story/scenario_steps.h"
#include "services/bridges/cartoon_web_view.h"
#include "world/constructions/building.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/scene/world_controller.h"

namespace game {
namespace {

using Step = ScenarioStepModel;

/// The window of each kind of mini-game, by the step's number for it.
constexpr std::pair<int, Window> MiniGameWindows[] = {
    {0, Window::PuzzleMiniGame},
    {1, Window::Investigation},
    {2, Window::RotateMiniGame},
    {3, Window::HiddenMiniGame},
};

std::optional<Window> MiniGameWindow(int gameType)
{
    const auto* found = std::ranges::find(MiniGameWindows, gameType, &std::pair<int, Window>::first);
    return found == std::end(MiniGameWindows) ? std::nullopt : std::optional(found->second);
}

/// A player chooses among three looks at least; with fewer there is no choice to make.
constexpr std::size_t FewestLooksToChoose = 3;

/// The interface shows and takes taps for the step's window, while the world stays locked.
void HandOverInterface()
{
    Views().SetActiveFlag(ViewManager::LOCK_FLAGS::SCENARIO, true);
    Views().SetInputEnabled(true);
}

} // namespace

void ScenarioController::PlayAwaited(const ScenarioStepModel& step)
{
    _awaitedListener = std::make_unique<Object>();
    if (const auto* dialog = step.As<Step::DialogScenarioStep>())
        PlayDialog(*dialog);
    else if (const auto* tutorial = step.As<Step::TutorialScenarioStep>())
        PlayTutorial(*tutorial);
    else if (const auto* reward = step.As<Step::RewardScenarioStep>())
        PlayReward(*reward);
    else if (const auto* upgrade = step.As<Step::BuildingUpgradeScenarioStep>())
        PlayLookChoice(*upgrade);
    else if (step.As<Step::StartCartoon>())
        PlayCartoon();
    else if (const auto* game = step.As<Step::MiniGame>())
        PlayMiniGame(*game);
    else
        ContinueAfterFailure(step, "the game has nothing that it waits for");
}

void ScenarioController::ContinueAfterFailure(const ScenarioStepModel& step, std::string_view why)
{
    Log::Error("scenario {}: the {} step cannot wait for the player ({}); the scenario goes on", _currentScenarioId,
               step.type, why);
    _awaitedListener.reset();
    _skip = false;
    ContinueScenario();
}

/// Goes on once one of `awaited` has hidden. The listener leaves first, so that it answers once.
void ScenarioController::ContinueAfterWindow(Window window, std::vector<Window> awaited, bool clearSkip)
{
    if (!Contains(awaited, window))
        return;
    _awaitedListener.reset();
    if (clearSkip)
        _skip = false;
    ContinueScenario();
}

/// A game that pays with no receiver hides before its reward window, and the timeline waits for that too; the jigsaw
/// hears its reward window close, and hides after it.
void ScenarioController::PlayMiniGame(const ScenarioStepModel::MiniGame& step)
{
    // A scene that the player skips skips its game too, as it does its dialogues.
    if (_skip)
        return ContinueScenario();
    const std::optional<Window> window = MiniGameWindow(step.gameType);
    if (!window)
        return ContinueAfterFailure(step, fmt::format("there is no mini-game of type {}", step.gameType));
    if (std::ranges::any_of(MiniGameWindows, [](const auto& game) { return Views().IsShowing(game.second); }))
        return ContinueAfterFailure(step, "a mini-game is open already");
    HandOverInterface();
    Views().Show(*window, step.id);
    Views().WindowHidden.Connect(_awaitedListener.get(), [this, game = *window](Window hidden) {
        if (hidden == game && Game().RewardController().RewardsInProgress(RewardType::MINIGAME_REWARD))
            return;
        if (hidden == Window::Reward && Views().IsShowing(game))
            return;
        ContinueAfterWindow(hidden, {game, Window::Reward}, true);
    });
}

void ScenarioController::PlayDialog(const ScenarioStepModel::DialogScenarioStep& step)
{
    if (_skip)
        return ContinueScenario();

    Views().SetInputEnabled(true);
    Views().Show(Window::CharactersDialog,
                 CharacterDialogParameters{.dialogId = step.dialogId,
                                           .simpleSkipButton = false,
                                           .skipAction = nullptr,
                                           .controlsAnimations = step.ControlCharactersAnimations});
    Views().SetActiveFlag(ViewManager::LOCK_FLAGS::SCENARIO, true);
    Views().WindowHidden.Connect(_awaitedListener.get(), [this](Window window) {
        ContinueAfterWindow(window, {Window::CharactersDialog}, false);
    });
}

void ScenarioController::PlayTutorial(const ScenarioStepModel::TutorialScenarioStep& step)
{
    Views().SetActiveFlag(ViewManager::LOCK_FLAGS::SCENARIO, true);
    if (step.tutorialId.find("autoplay") == std::string::npos)
        Views().SetInputEnabled(true);

    const auto start = Game().TutorialController().StartExternalTutorial(step.tutorialId, step.checkCondition);
    const auto complete = [this] {
        _awaitedListener.reset();
        _skip = false;
        ContinueScenario();
    };
    if (start.started && start.waitInScenario)
        Game().TutorialController().tutorialComplete.Connect(_awaitedListener.get(), complete);
    else
        complete();
}

/// The organiser opens on the day's present, which the scenario's request has already credited. Collecting it opens
/// the reward window, and the timeline goes on when that has gone; closing the organiser without it goes on at once.
void ScenarioController::PlayReward(const ScenarioStepModel::RewardScenarioStep& step)
{
    HandOverInterface();
    const auto found = Config().RewardsModel.GetReward(step.rewardId);
    Views().Show(Window::Organiser, OrganiserParameter{.tab = OrganiserTab::Quests,
                                                       .Reward = {found.day, found.part, found.reward},
                                                       .IsReward = true});
    Views().WindowHidden.Connect(_awaitedListener.get(), [this](Window window) {
        const bool presentOpens = Views().IsShowing(Window::Reward);
        if (window == Window::Organiser && !presentOpens)
            ContinueAfterWindow(window, {Window::Organiser}, true);
        else if (window == Window::Reward && !Views().IsShowing(Window::Organiser))
            ContinueAfterWindow(window, {Window::Reward}, true);
    });
}

void ScenarioController::PlayLookChoice(const ScenarioStepModel::BuildingUpgradeScenarioStep& step)
{
    auto* world = Views().GetSceneController<WorldController>();
    Building* building = world ? world->MapController().GetConstructionById(step.buildingId) : nullptr;
    if (!building)
        return ContinueAfterFailure(step, "the world has no building \"" + step.buildingId + "\"");
    if (building->GetVisual(true).size() < FewestLooksToChoose)
        return ContinueAfterFailure(step, "Not enough visuals");

    const auto stage =
        building->NextUpgrade() && building->GetVisual(true) == building->NextUpgrade()->UpgradeVisualModels
            ? building->NextUpgrade()
        : building->CurrentUpgradeObject() ? building->CurrentUpgradeObject()->CurrentUpgradeModel()
                                           : building->NextUpgrade();
    MapController& map = world->MapController();
    map.SetEditConstruction(building);
    const Ref<Building> chosen(*building);
    map.MapUpgradeController().DisappearingAnimate(*building, [this, chosen, stage, buildingId = step.buildingId] {
        auto* shownWorld = Views().GetSceneController<WorldController>();
        if (!chosen || !shownWorld)
            return;
        shownWorld->MapController().MapUpgradeController().VisualUpgrade(
            *chosen, stage, -1, false, [this, chosen, buildingId] {
                auto* worldNow = Views().GetSceneController<WorldController>();
                if (!chosen || !worldNow)
                    return;
                HandOverInterface();
                BlackScreenController& screens = Hub().BlackScreenController();
                _cinemaBeforeChoice = screens.IsCinemaMode();
                screens.ActivateCinemaMode(false);
                Views().Show(Window::ChooseObject, ChooseObjectParams{.id = buildingId, .needCloseButton = false});
                worldNow->MapController().AnimationController().Animate(*chosen, WorldObjectAnimateType::Flash);
                Views().WindowHidden.Connect(_awaitedListener.get(), [this](Window window) {
                    if (window == Window::ChooseObject && _cinemaBeforeChoice)
                        Hub().BlackScreenController().ActivateCinemaMode(true);
                    ContinueAfterWindow(window, {Window::ChooseObject}, true);
                });
            });
    });
}

/// The video plays over the world, which stays as it is, and the timeline goes on when it closes.
void ScenarioController::PlayCartoon()
{
    engine::Instantiate<CartoonWebView>("Cartoon", engine::Stage::Current().Root())
        .Init(nullptr, [this, listener = Ref<Object>(*_awaitedListener)] {
            if (!listener)
                return;
            _awaitedListener.reset();
            ContinueScenario();
        });
}

} // namespace game
