// What each kind of step does when it plays, when a skip comes before it or while it runs, and what it leaves in the
// player's state.
#include "core/game_controller.h"
#include "core/sound/sound_manager.h"
#include "gui/view_manager.h"
#include "meta/economy/rewards/reward_controller.h"
#include "meta/economy/rewards/reward_window_parameter.h"
#include "meta/story/black_screen_controller.h"
#include "meta/story/scenario_controller.h"
#include "model/config/expansions.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "model/story/fill_character_state_utility.h"
#include "model/story/scenario_steps.h"
#include "services/updates/expansion_controller.h"
#include "world/atmosphere/global_effect_system.h"
#include "world/atmosphere/weather_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/scene/world_controller.h"
#include "world/zones/lock_zone_controller.h"

#include <limits>

namespace game {
namespace {

using Step = ScenarioStepModel;

/// A start coordinate that means "from where the camera is".
constexpr float FromWhereItIs = -2147483648.0f;
/// A glide of no length would take the camera's own default time.
constexpr float ShortestGlideSeconds = 0.001f;
/// How long the credited amounts wait before the counters may show them.
constexpr float RewardStartDelaySeconds = 0.5f;

// Both checks are needed, because the controller can be found while another scene is the current
// one. Failure is an exception, so a step that needs the world stops before it touches anything
// there.
WorldController& RequireWorld()
{
    auto* world = Views().GetSceneController<WorldController>();
    if (!world || Views().CurrentScene() != Scene::World)
        throw std::runtime_error("the world is not shown");
    return *world;
}

// Turns a missing building into an exception that names the id, so callers can use the reference
// without a null check.
Building& RequireBuilding(WorldController& world, const std::string& id)
{
    Building* building = world.MapController().GetConstructionById(id);
    if (!building)
        throw std::runtime_error("the world has no building \"" + id + "\"");
    return *building;
}

/// The stage that the step names; with none named, the one that comes next, else the one that stands.
std::shared_ptr<KeyObjectUpgradeModel> RequireStage(const Building& building, const std::string& upgradeId)
{
    // With no name the answer depends on when it is asked: NextUpgrade is read from the building
    // at that moment, so a building that has since moved on a stage gives another result.
    if (upgradeId.empty())
        return building.NextUpgrade() ? building.NextUpgrade() : building.GetKeyObjectUpgradeByName({});
    auto stage = building.GetKeyObjectUpgradeByName(upgradeId);
    if (!stage)
        throw std::runtime_error("the building \"" + building.KeyObjectModel().ID + "\" has no stage \"" + upgradeId +
                                 "\"");
    return stage;
}

// Goes through RequireWorld, so every character step throws when the world is not the current
// scene.
ScenarioCharacterSystem& Characters()
{
    return RequireWorld().CharactersController().ScenarioCharacterSystem();
}

/// The kinds of step, in the order in which a step is matched to them.
using Kinds =
    std::tuple<Step::DialogScenarioStep, Step::ZoomCameraStep, Step::MiniGame, Step::MovePersonageThrowPathScenarioStep,
               Step::HidePersonageScenarioStep, Step::DownloadExpansionPack, Step::WeatherScenarioStep,
               Step::TutorialScenarioStep, Step::BirdsFly, Step::BlackStep, Step::SplitScreenStep, Step::StartCartoon,
               Step::CinemaStep, Step::RewardScenarioStep, Step::HeadRotateScenarioStep, Step::MoveCameraScenarioStep,
               Step::MusicStep, Step::PersonageSpeechScenarioStep, Step::FreeMovePersonageScenarioStep, Step::ImageStep,
               Step::UnlockZone, Step::BuildingUpgradeScenarioStep, Step::PersonageRotateScenarioStep,
               Step::PersonageAnimationScenarioStep, Step::LightScenarioStep, Step::BuildingAnimationScenarioStep,
               Step::CreatePersonageScenarioStep, Step::BuildingVisualScenarioStep>;

/// Calls `action` with the step as its own kind.
template <class Action>
void Visit(const Step& step, Action&& action)
{
    // The fold over || tries the kinds in the order of Kinds and stops at the first cast that
    // succeeds, so `action` runs at most once. A ZoomCameraStep fails the dialogue cast, matches
    // the second, and the other 26 are not tried. A step of a kind absent from Kinds reaches no
    // action at all, so a new kind must be added there before its Play, Skip or Save overload can
    // take effect.
    [&]<class... Kind>(std::type_identity<std::tuple<Kind...>>) {
        (void)((dynamic_cast<const Kind*>(&step) ? (action(static_cast<const Kind&>(step)), true) : false) || ...);
    }(std::type_identity<Kinds>());
}

// Played. A kind with no overload here has nothing to do, or waits for the player (scenario_controller_awaited.cpp).

void Play(const Step&) {}

void Play(const Step::MoveCameraScenarioStep& step)
{
    WorldCameraController& camera = RequireWorld().WorldCameraController();
    // Both coordinates must be given for the camera to jump to a start. If either one holds the
    // marker, the glide begins from the present position.
    if (step.startCoordinates.x != FromWhereItIs && step.startCoordinates.y != FromWhereItIs)
        camera.CenterCamera(Vec2(step.startCoordinates));
    // A duration of 0 or less becomes 0.001 seconds, while 2 stays 2.
    camera.CenterCamera(Vec2(step.endCoordinates), step.duration > 0 ? step.duration : ShortestGlideSeconds);
}

void Play(const Step::ZoomCameraStep& step)
{
    WorldCameraController& camera = RequireWorld().WorldCameraController();
    // The marker for "no start given" is the lowest float here, not the FromWhereItIs value that
    // camera moves use.
    if (step.StartPercent != std::numeric_limits<float>::lowest())
        camera.ZoomCamera(step.StartPercent);
    camera.ZoomCamera(step.EndPercent, step.duration > 0 ? step.duration : ShortestGlideSeconds);
}

// The one way by which building steps reach the map. The type decides what changes: Play passes
// Visual, Skip passes VisualWithoutAnimation and Save passes State. Upgrade steps, which name no
// visual, pass -1 as visualId.
void ShowUpgrade(WorldController& world, const std::string& buildingId, const std::string& upgradeId,
                 BuildingTypeUpgrade type, int visualId)
{
    MapController& map = world.MapController();
    Building& building = RequireBuilding(world, buildingId);
    map.BuildingUpgrade(building, type, RequireStage(building, upgradeId), visualId);
}

void Play(const Step::BuildingUpgradeScenarioStep& step)
{
    WorldController& world = RequireWorld();
    Building& building = RequireBuilding(world, step.buildingId);
    const UpgradeObject* shown = building.CurrentUpgradeObject();
    // A building that already shows the named stage has nothing to take away first, so the stage
    // is shown directly, without the disappearing animation.
    if (shown && shown->CurrentUpgradeModel() && shown->CurrentUpgradeModel()->ID == step.upgradeId) {
        ShowUpgrade(world, step.buildingId, step.upgradeId, BuildingTypeUpgrade::Visual, -1);
        return;
    }
    // The new stage is shown from the callback of the disappearing animation. The ids are captured
    // by value because the step may be gone by then, and the world is looked up again because it
    // may be gone too, in which case nothing is shown.
    world.MapController().MapUpgradeController().DisappearingAnimate(
        building, [buildingId = step.buildingId, upgradeId = step.upgradeId] {
            if (auto* shownWorld = Views().GetSceneController<WorldController>())
                ShowUpgrade(*shownWorld, buildingId, upgradeId, BuildingTypeUpgrade::Visual, -1);
        });
}

void Play(const Step::BuildingVisualScenarioStep& step)
{
    WorldController& world = RequireWorld();
    Building& building = RequireBuilding(world, step.buildingId);
    world.MapController().SetEditConstruction(&building);
    // Unlike an upgrade step, this one takes the old look away first even when the stage is the
    // same, since the visual may differ.
    world.MapController().MapUpgradeController().DisappearingAnimate(
        building, [buildingId = step.buildingId, upgradeId = step.upgradeId, visualId = step.visualId] {
            if (auto* shownWorld = Views().GetSceneController<WorldController>())
                ShowUpgrade(*shownWorld, buildingId, upgradeId, BuildingTypeUpgrade::Visual, visualId);
        });
}

void Play(const Step::BuildingAnimationScenarioStep& step)
{
    // The name is parsed before the world is touched, so an unknown animation throws without any
    // effect on the building.
    const auto animation = engine::ParseEnum<WorldObjectAnimateType>(step.animationId);
    if (!animation)
        throw std::runtime_error("there is no building animation \"" + step.animationId + "\"");
    WorldController& world = RequireWorld();
    world.MapController().AnimationController().Animate(RequireBuilding(world, step.buildingId), *animation);
}

void Play(const Step::UnlockZone& step)
{
    RequireWorld().LockZoneController().UnlockZoneById(step.id, step.isLock);
}

/// The weather, the time of day or a lightning, as the world's weather shows them.
void ShowWeather(const std::string& action, float duration)
{
    // A world without a weather controller is no error: the step then shows nothing. Skip comes
    // through here as well, with a duration of 0.
    if (WeatherController* weather = RequireWorld().WeatherController())
        weather->WeatherScenarioVisual(action, duration);
}

void Play(const Step::WeatherScenarioStep& step)
{
    ShowWeather(step.action, step.duration);
}

void Play(const Step::LightScenarioStep& step)
{
    // Showing a light tolerates a missing effect system, whereas saving one throws.
    if (GlobalEffectSystem* effects = RequireWorld().GlobalEffectSystem())
        effects->TurnById(step.duration, step.lightId, step.on);
}

void Play(const Step::BlackStep& step)
{
    Hub().BlackScreenController().ActiveBlackScreen(step.on, step.localizationKey, step.duration, nullptr);
}

void Play(const Step::CinemaStep& step)
{
    Hub().BlackScreenController().ActivateCinemaMode(step.on);
}

void Play(const Step::ImageStep& step)
{
    Hub().BlackScreenController().ActivePictureScreen(step.on, step.image, step.duration);
}

void Play(const Step::SplitScreenStep& step)
{
    Hub().BlackScreenController().ActiveSplitScreen({.Images = step.images, .Duration = step.duration}, true);
}

/// The scene's music only: the player's own switch is theirs, and a scenario never turns on what they turned off.
void Play(const Step::MusicStep& step)
{
    SoundManager::SetMusicState(step.on && User().isActiveMusic);
}

/// Fetches the pack the scene goes on into, with its download window.
void Play(const Step::DownloadExpansionPack& step)
{
    // An unknown pack is logged, not thrown, so the caller sees the step as played and no download
    // starts.
    const std::optional<Expansions> pack = ParseExpansion(step.id);
    if (!pack) {
        Log::Error("Bad expansion id: {}", step.id);
        return;
    }
    Hub().ExpansionController().LoadExpansion(*pack, true);
}

void Play(const Step::CreatePersonageScenarioStep& step)
{
    Characters().CreateScenarioPersonage(step);
}

void Play(const Step::MovePersonageThrowPathScenarioStep& step)
{
    Characters().ChangeScenarioBehaviour(step);
}

void Play(const Step::FreeMovePersonageScenarioStep& step)
{
    Characters().ChangeScenarioBehaviour(step);
}

void Play(const Step::BirdsFly& step)
{
    Characters().ChangeScenarioBehaviour(step);
}

void Play(const Step::PersonageRotateScenarioStep& step)
{
    Characters().ChangeScenarioBehaviour(step);
}

void Play(const Step::HidePersonageScenarioStep& step)
{
    Characters().HideCharacter(step.personageId);
}

void Play(const Step::HeadRotateScenarioStep& step)
{
    Characters().SetHeadRotation(step.personageId, step.rotateAngle, step.duration);
}

void Play(const Step::PersonageAnimationScenarioStep& step)
{
    Characters().PlayAnimation(step, step.duration);
}

void Play(const Step::PersonageSpeechScenarioStep& step)
{
    Characters().SpeechPersonageScenario(step.personageId, step.speechId, step.duration);
}

// Skipped before they started. A kind with no overload here is started anew, at once.

enum class Skipped { Done, StartAnew };

// Catches the kinds that have no shortcut to their end, such as music, pictures and building
// animations. SkipStep answers StartAnew by passing the step to StartStep.
Skipped Skip(const Step&)
{
    return Skipped::StartAnew;
}

Skipped Skip(const Step::ZoomCameraStep& step)
{
    // Only the end of the zoom counts here; StartPercent is not read, as the camera need not pass
    // through it.
    RequireWorld().WorldCameraController().FinishZoom(step.EndPercent);
    return Skipped::Done;
}

Skipped Skip(const Step::MoveCameraScenarioStep& step)
{
    RequireWorld().WorldCameraController().FinishMove(Vec2(step.endCoordinates));
    return Skipped::Done;
}

Skipped Skip(const Step::WeatherScenarioStep& step)
{
    // The same change as when played, with no time given to the transition.
    ShowWeather(step.action, 0);
    return Skipped::Done;
}

Skipped Skip(const Step::LightScenarioStep& step)
{
    if (GlobalEffectSystem* effects = RequireWorld().GlobalEffectSystem())
        effects->TurnById(0, step.lightId, step.on);
    return Skipped::Done;
}

Skipped Skip(const Step::SplitScreenStep&)
{
    // A skipped split screen is never opened. The call with false takes down one that may be up,
    // and needs no pictures for that.
    Hub().BlackScreenController().ActiveSplitScreen({}, false);
    return Skipped::Done;
}

Skipped Skip(const Step::DownloadExpansionPack& step)
{
    // A skip does not spare the download: it is started just as when the step plays, and an
    // unknown id is again only logged.
    Play(step);
    return Skipped::Done;
}

Skipped Skip(const Step::CreatePersonageScenarioStep& step)
{
    Characters().CreateScenarioPersonage(step);
    return Skipped::Done;
}

Skipped Skip(const Step::MovePersonageThrowPathScenarioStep& step)
{
    // Played, this kind goes to ChangeScenarioBehaviour; skipped, it goes to FastMoveChar, as do
    // free moves and birds.
    Characters().FastMoveChar(step);
    return Skipped::Done;
}

Skipped Skip(const Step::FreeMovePersonageScenarioStep& step)
{
    Characters().FastMoveChar(step);
    return Skipped::Done;
}

Skipped Skip(const Step::BirdsFly& step)
{
    Characters().FastMoveChar(step);
    return Skipped::Done;
}

Skipped Skip(const Step::PersonageRotateScenarioStep& step)
{
    Characters().FastRotate(step);
    return Skipped::Done;
}

Skipped Skip(const Step::HeadRotateScenarioStep& step)
{
    // The head goes back to rest and does not take the step's angle: a skipped turn to 40 degrees
    // leaves no turn behind.
    Characters().ResetHeadRotation(step.personageId);
    return Skipped::Done;
}

Skipped Skip(const Step::PersonageAnimationScenarioStep& step)
{
    Characters().PlayAnimation(step, 0);
    return Skipped::Done;
}

Skipped Skip(const Step::PersonageSpeechScenarioStep&)
{
    // Takes no personage id, since it hides the scenario's speech whoever is speaking.
    Characters().HideSpeechPersonageScenario();
    return Skipped::Done;
}

Skipped Skip(const Step::BuildingUpgradeScenarioStep& step)
{
    // While the window for choosing an object is open, the building is left alone, and Done keeps
    // the step from being started again.
    if (Views().IsShowing(Window::ChooseObject))
        return Skipped::Done;
    // With no stage named, the step must go through StartStep again; only a named stage can be
    // shown directly below.
    if (step.upgradeId.empty())
        return Skipped::StartAnew;
    // Leaves out both the disappearing animation and the animation of the new stage, so the
    // building stands finished as soon as the call returns.
    ShowUpgrade(RequireWorld(), step.buildingId, step.upgradeId, BuildingTypeUpgrade::VisualWithoutAnimation, -1);
    return Skipped::Done;
}

// The end state, written when the scenario is asked for.

void Save(const Step&) {}

void Save(const Step::BuildingUpgradeScenarioStep& step)
{
    // Uses the State type, so the stage is recorded here and its showing is left to Play or Skip.
    ShowUpgrade(RequireWorld(), step.buildingId, step.upgradeId, BuildingTypeUpgrade::State, -1);
}

void Save(const Step::BuildingVisualScenarioStep& step)
{
    ShowUpgrade(RequireWorld(), step.buildingId, step.upgradeId, BuildingTypeUpgrade::State, step.visualId);
}

void Save(const Step::WeatherScenarioStep& step)
{
    // The time of day is tried first, so a name found in both enums would count as one. An action
    // that is neither is left unsaved without an error, which suits effects that pass and leave no
    // state.
    if (const auto dayTime = engine::ParseEnum<GlobalEffectType>(step.action))
        GlobalEffectSystem::DayTimeStateSave(*dayTime);
    else if (const auto weather = engine::ParseEnum<WeatherType>(step.action))
        User().userWorld.WeatherType = *weather;
}

void Save(const Step::LightScenarioStep& step)
{
    GlobalEffectSystem* effects = RequireWorld().GlobalEffectSystem();
    // Throwing here makes PrepareScenario fail before any reward is credited, instead of starting
    // a scene whose lights were not saved.
    if (!effects)
        throw std::runtime_error("the world's lights have not started");
    effects->SaveGlobalEffectComponent(step.lightId, step.on);
}

void Save(const Step::UnlockZone& step)
{
    RequireWorld().LockZoneController().StateUnlockZoneById(step.id, step.isLock);
}

void Save(const Step::MoveCameraScenarioStep& step)
{
    // Moves marked notSave are for the scene alone: the stored position stays as it was.
    if (!step.notSave)
        User().userWorld.ChangeCameraPosition(Vec2(step.endCoordinates));
}

void Save(const Step::ZoomCameraStep& step)
{
    // The state holds a zoom value, not a percentage, so the camera has to convert it. That is why
    // saving a zoom needs the world to be shown, while saving a position does not.
    if (!step.notSave)
        User().userWorld.ChangeCameraZoom(RequireWorld().WorldCameraController().CalcZoom(step.EndPercent));
}

} // namespace

// Passes exceptions on to its caller, unlike SkipStep and FinishRunningStep. The generic lambda is
// what lets the overload be chosen by the step's own kind.
void ScenarioController::PlayStep(const ScenarioStepModel& step)
{
    Visit(step, [](const auto& kind) { Play(kind); });
}

// Brings a step that has not started to its end. Dialogue and black screens are settled before the
// Skip overloads are asked, because they depend on the scenario as a whole and not on the step
// alone.
void ScenarioController::SkipStep(const std::shared_ptr<ScenarioStepModel>& step)
{
    if (!step || !Views().GetSceneController<WorldController>() || Views().CurrentScene() != Scene::World)
        return;
    if (step->type == "dialog")
        return ContinueScenario();
    // The black screen is taken down whatever the step's own `on` says, so that a skip does not
    // end in darkness.
    if (step->type == "black") {
        // A scenario that plays the video keeps its black screen up for it.
        if (std::ranges::none_of(_currentScenarioSteps, [](const auto& s) { return s->type == "cartoon"; }))
            Hub().BlackScreenController().ActiveBlackScreen(false, {}, 0, nullptr);
        return;
    }

    // Also the answer for a step that Visit matches to no kind: it is started anew.
    Skipped skipped = Skipped::StartAnew;
    try {
        Visit(*step, [&](const auto& kind) { skipped = Skip(kind); });
    } catch (const std::exception& error) {
        Log::Error("scenario {}: skipping the {} step failed: {}", _currentScenarioId, step->type, error.what());
        // A step whose skip threw is dropped, not started anew, since StartStep would probably
        // meet the same obstacle.
        return;
    }
    if (skipped == Skipped::StartAnew)
        StartStep(step, 0, _currentScenarioIndex, true);
}

// For a step that is already running when the skip comes; Skip serves those that have not begun.
// Characters on the move are ended with EndMove here, not with FastMoveChar. Kinds not named below
// are left to run out, and an error is logged so that the skip itself can go on.
void ScenarioController::FinishRunningStep(const ScenarioStepModel& step) const
{
    try {
        if (const auto* move = step.As<Step::MoveCameraScenarioStep>())
            RequireWorld().WorldCameraController().FinishMove(Vec2(move->endCoordinates));
        else if (const auto* zoom = step.As<Step::ZoomCameraStep>())
            RequireWorld().WorldCameraController().FinishZoom(zoom->EndPercent);
        else if (step.As<Step::MovePersonageThrowPathScenarioStep>() ||
                 step.As<Step::FreeMovePersonageScenarioStep>() || step.As<Step::BirdsFly>())
            Characters().EndMove(step);
        else if (step.As<Step::SplitScreenStep>())
            Hub().BlackScreenController().ActiveSplitScreen({}, false);
    } catch (const std::exception& error) {
        Log::Error("scenario {}: finishing the {} step failed: {}", _currentScenarioId, step.type, error.what());
    }
}

// Writes everything the scenario will leave behind, before a step plays. The order is characters,
// then the steps' own state, then rewards, then one save. False means that something threw, and it
// is returned before any reward is credited.
bool ScenarioController::PrepareScenario(const ScenarioItemModel& scenario)
{
    const ScenarioSteps& steps = scenario.steps;
    try {
        FillCharacterStateUtility::Fill(steps, *Config().WorldModel, User().charactersState);
        // Steps are written in scene order, so the later of two that set the same thing stands:
        // rain followed by snow leaves snow as the stored weather.
        for (const auto& step : steps)
            Visit(*step, [](const auto& kind) { Save(kind); });
    } catch (const std::exception& error) {
        Log::Error("scenario {}: its end state cannot be written: {}", scenario.id, error.what());
        return false;
    }

    // Credited only once all else has held, so that a request that fails, and is made again, pays once.
    for (const auto& step : steps)
        if (const auto* reward = step->As<Step::RewardScenarioStep>()) {
            // An unknown reward does not fail the scenario. With three reward steps and the second
            // one unknown, the first and third are still credited.
            const auto found = Config().RewardsModel.GetReward(reward->rewardId);
            if (!found.reward) {
                Log::Error("scenario {}: there is no reward \"{}\"; nothing is credited", scenario.id,
                           reward->rewardId);
                continue;
            }
            RewardWindowParameter parameter;
            parameter.RewardModel = found.reward;
            parameter.RewardType = RewardType::REWARD;
            parameter.StartDelay = RewardStartDelaySeconds;
            Game().RewardController().ApplyReward(parameter, false);
        }
    // Comes last, so that a single save holds the end state together with the rewards.
    Game().UserController().SaveUserData();
    return true;
}

} // namespace game
