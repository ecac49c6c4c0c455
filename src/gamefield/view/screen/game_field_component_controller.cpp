/*
 * Runs the level screen and stands between the rules and the view. Show creates the board, rules
 * and tutorial controllers once; StartAttempt then prepares them, with fresh effects, for each
 * try. Destroy ends a try but keeps those controllers, which is what lets Restart begin another.
 * Each frame refits the camera and, while no window is open, feeds the pointer to the rules. The
 * rules call back through the ILevelScreen methods to build surfaces, scroll the board and lock
 * input.
 */
#include "gamefield/view/screen/game_field_component_controller.h"

#include "core/camera_manager.h"
#include "core/game_controller.h"
#include "core/sound/brambleford_sound_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "gamefield/rules/game_field_logic_controller.h"
#include "gamefield/view/board/game_field_view_controller.h"
#include "gamefield/view/effects/vfx_controller.h"
#include "gamefield/view/hud/boosters_panel_controller.h"
#include "gamefield/view/screen/background_component_controller.h"
#include "gamefield/view/screen/board_motion.h"
#include "gamefield/view/screen/distortion_pass.h"
#include "gamefield/view/surfaces/game_field_background_controller.h"
#include "gamefield/view/surfaces/game_field_tile_background_controller.h"
#include "gamefield/view/surfaces/game_field_tile_fence_controller.h"
#include "gamefield/view/surfaces/game_field_tile_road_controller.h"
#include "gamefield/view/tutorial/game_field_tutorial_controller.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "services/clock/server_controller.h"
#include "services/statistics/statistic_controller.h"

#include <cmath>

namespace game {
namespace {

constexpr Vec3 CameraPlace{0, 0, -20000};
constexpr float CameraFar = 50000;
constexpr double DestroyWaveSeconds = 1.5;
constexpr float DimmedBrightness = 0.4f;
constexpr float DimSeconds = 0.5f;

glm::ivec2 FieldSize()
{
    // Taken from the level data rather than from the rules' field, so it also serves static code
    // and the first FitCamera, which runs before the rules exist.
    return {User().LevelData->fieldWidth, User().LevelData->fieldHeight};
}

void PlayMusic()
{
    SoundManager::Play(BramblefordSoundController::GetActualMusicClipType(),
                       {.audioMixerType = AudioMixerType::Music, .loop = true});
}

/// From now on, leaving the game costs a life.
void BookAttempt()
{
    // Stays set while the attempt is open; a booked win or loss puts it back to 0.
    User().openedLevelTime = ServerController::GetServerTimeInMilliseconds().LocalTime;
    ++User().levelAttempts;
    Game().UserController().SaveUserData();
    Statistics().SendLevelEvent("start", true);
}

/// A step that asks for a booster on any cells leaves the choice of booster to the player.
bool LeavesBoostersFree(const GameFieldTutorialStepData* step)
{
    // An absent `boosterIndexes` is not the same as an empty one: a step without the list does not
    // leave the choice free.
    return !step || (step->boosterIndexes && step->boosterIndexes->empty());
}

} // namespace

REGISTER_COMPONENT(GameFieldComponentController);

// Defined here, where the types held by `unique_ptr` are complete; the header only declares them.
GameFieldComponentController::GameFieldComponentController() = default;
GameFieldComponentController::~GameFieldComponentController() = default;

void GameFieldComponentController::Describe(Fields<GameFieldComponentController>& fields)
{
    using Self = GameFieldComponentController;
    fields.Required("gameComponentBackground", &Self::_gameComponentBackground);
    fields.Required("vfx", &Self::_vfx);
    fields.Required("gamefield", &Self::_gamefield);
    fields.Required("blackScreen", &Self::_blackScreen);
    fields.Required("distortion", &Self::_distortion);
    fields.Required("gameFieldBackground", &Self::_gameFieldBackground);
    fields.Add("tiledBackgrounds", &Self::_tiledBackgrounds);
    fields.Add("roadBackgrounds", &Self::_roadBackgrounds);
    fields.Add("fenceBackgrounds", &Self::_fenceBackgrounds);
    fields.Add("framing", &Self::_framing);
}

GameFieldComponentController* GameFieldComponentController::Find()
{
    const auto* views = FindService<ViewManager>();
    return views ? views->GetSceneController<GameFieldComponentController>() : nullptr;
}

GameFieldComponentController& GameFieldComponentController::Current()
{
    return *Ref(Find());
}

// The life of the screen.

Task<> GameFieldComponentController::Show()
{
    _background = _gameComponentBackground.Instantiate<BackgroundComponentController>(Views().MainCanvas().GetNode());
    FitCamera();

    // All three must exist before StartAttempt, which reaches them through Logic(), Board() and
    // the tutorial pointer.
    _gameFieldViewController = std::make_unique<GameFieldViewController>(_gamefield->Content());
    _gameFieldLogicController = std::make_unique<GameFieldLogicController>(engine::Scheduler::Current());
    _gameFieldTutorialController = std::make_unique<GameFieldTutorialController>();
    // Undoes the flag that StartAttempt sets for a level with a tutorial. One connection per Show
    // is enough, since Restart keeps the same tutorial controller.
    _gameFieldTutorialController->TutorialComplete.Connect(this, [this] { Board().deprecateHints = false; });
    StartAttempt();

    // The fade goes by type, so it has to come before PlayMusic; afterwards it would take the new
    // track as well.
    SoundManager::FadeOutAndStopSoundByType(AudioMixerType::Music);
    SoundManager::FadeOutAndStopSound(AudioClipType::day_meta_ambient);
    SoundManager::FadeOutAndStopSound(AudioClipType::night_meta_ambient);
    PlayMusic();
    return {};
}

void GameFieldComponentController::Restart()
{
    Destroy();
    // Destroy leaves the screen inactive.
    SetActive(true);
    StartAttempt();
    Board().ShowRestartVFX();
    PlayMusic();
}

void GameFieldComponentController::StartAttempt()
{
    const std::shared_ptr<LevelData> level = User().LevelData;

    _vfxController = _vfx.Instantiate<VFXController>(_gamefield->Content());
    // The function reads the scroll when it is called, not now: the rules are only set up for this
    // level further down.
    _vfxController->init(EffectSurroundings::OnScreen([this] { return Logic().field().geometry.scroll().x; }));
    _distortion->Follow(*_vfxController);

    // The rules are handed the effects by reference, so these have to be created and initialised
    // first.
    Logic().init(level, {*this, Board(), *_vfxController, _sounds}, engine::Chance().Next());
    _gameFieldBackground->build(Logic().field());
    BookAttempt();

    _gameFieldTutorialController->init(level);
    Board().deprecateHints = level->tutorial.has_value();
    _fieldReady = level->GameFieldReady.Connect(this, &GameFieldComponentController::handler_gameFieldReady);
}

void GameFieldComponentController::handler_gameFieldReady()
{
    // The level data outlives an attempt and Restart uses it again, so each attempt drops its own
    // connection after the first signal.
    _fieldReady.Disconnect();
    Hub().LoaderController().EndLoad(Scene::Match3);
    // The goals belong to this level: when a window holds them back and the resort comes back meanwhile, they are
    // dropped rather than shown over it.
    Views().OpenOnlyWhile(Window::LevelGoal, [] { return Find() != nullptr; });
    Views().Show(Window::LevelGoal);
}

void GameFieldComponentController::ContinueAfterStartGoalsWindow()
{
    Logic().ContinueGameAfterStartGoalsWindow();
}

void GameFieldComponentController::ContinueGame()
{
    Logic().ContinueGame();
    // Losing fades the music out, so playing on has to start it again.
    PlayMusic();
}

void GameFieldComponentController::DestroyWithAnimation()
{
    Board().ShowDestroyVFX();
    // Returns at once; the level is torn down 1.5 seconds later.
    StartRoutine(DestroyAfterWave());
}

Routine GameFieldComponentController::DestroyAfterWave()
{
    co_await Wait(DestroyWaveSeconds);
    Destroy();
}

void GameFieldComponentController::Destroy()
{
    _fieldReady.Disconnect();
    Logic().dispose();
    Board().dispose();
    // Emptying the member first lets Destroy run again without touching the effects twice, as when
    // Hide follows ShowNextWindow.
    if (const Ref effects = std::exchange(_vfxController, nullptr)) {
        effects->dispose();
        effects->DestroyNode();
    }
    SetActive(false);
    // EndGame ignores a bonus mode equal to the last one, so the next attempt must start without
    // one.
    _lastMagicTimeMode = MagicTimeModeType::NO_MAGICTIME;
    // A payment routine that wakes later finds no entry and adds nothing. `_bonusPayments` is
    // deliberately left counting, so that an old routine cannot claim a payment of the next
    // attempt.
    _waitingBonus.clear();
}

Task<> GameFieldComponentController::Hide()
{
    Destroy();
    // Not part of Destroy, because Restart initialises the same tutorial controller again.
    _gameFieldTutorialController->dispose();
    // The background hangs under the main canvas, not under this node, and has to be removed on
    // its own.
    _background->DestroyNode();
    DestroyNode();
    return {};
}

// Every frame.

void GameFieldComponentController::Update()
{
    // Until Show has created the rules there is nothing to update.
    if (!_gameFieldLogicController)
        return;
    FitCamera();
    if (Views().IsShowingAnyWindow())
        return;
    if (const int pinwheel = _pointer.Feed(Logic(), TutorialStep(), !_boosterArmed); pinwheel != NoIndex)
        ExplainPinwheel(pinwheel);
}

/// A tap selects a pinwheel and sets nothing off; a bubble over its cell says what does.
void GameFieldComponentController::ExplainPinwheel(int index)
{
    auto* boosters = Views().Get<BoostersPanelController>(UiPanel::Match3BoostersPanel);
    if (!boosters)
        return;
    // One field width back is the same column in the neighbouring row: on a field 9 wide, cell 40
    // gives 31. The mean of the two centres lies on the edge between the cells.
    const Vec3 above = CellPosition(index - Logic().field().geometry.width());
    boosters->ShowPinwheelTip((CellPosition(index) + above) / 2.f);
}

/// Follows the window, and takes the camera back if another view has moved it.
void GameFieldComponentController::FitCamera()
{
    CameraManager& cameras = Hub().CameraManager();
    // With the margin below, a size of 639.9999 becomes 640, while 639.5 still becomes 639.
    const float size = _framing.GetCameraSize(FieldSize().x, engine::Screen::Current().Aspect());
    // The margin keeps a size that is whole but for rounding from dropping to the number below.
    cameras.GameFieldCameraSettings = {CameraPlace, std::floor(size + 0.01f), CameraFar};
    cameras.SwitchCamera(cameras.GameFieldCameraSettings);
}

Vec3 GameFieldComponentController::CellPosition(int index) const
{
    // Going through the content node takes in both the scroll of the board and a shake in
    // progress.
    return _gamefield->Content().TransformPoint(Logic().field().geometry.indexToPosition(index));
}

Rect GameFieldComponentController::GameFieldViewportFading(const Camera& camera)
{
    const Rect board = BoardFraming::VisibleArea(FieldSize());
    return {camera.WorldToViewport(board.min - CellSize / 2), camera.WorldToViewport(board.max + CellSize / 2)};
}

// The tutorial and the boosters.

const GameFieldTutorialStepData* GameFieldComponentController::TutorialStep() const
{
    return _gameFieldTutorialController->currentStep();
}

bool GameFieldComponentController::mayQuit() const
{
    return !TutorialStep();
}

bool GameFieldComponentController::HasTutorialForBooster(GamefieldBoosterType type) const
{
    return _gameFieldTutorialController->HasTutorialForBooster(type);
}

bool GameFieldComponentController::CanActivateBooster(GamefieldBoosterType type) const
{
    // With no step the left side is already true, which guards the dereference on the right.
    return LeavesBoostersFree(TutorialStep()) || TutorialStep()->boosterId == type;
}

bool GameFieldComponentController::CanDeactivateBooster() const
{
    return LeavesBoostersFree(TutorialStep());
}

bool GameFieldComponentController::ActivateBooster(GamefieldBoosterType type, Node& button, UseBoosterResult callback,
                                                   ActivateBoosterResult activateCallback)
{
    // A step that names no booster refuses here, before the signal and the dimming, so nothing has
    // to be undone. Whether `type` is the step's booster is not checked; CanActivateBooster
    // answers that.
    if (!TutorialStep())
        Game().TutorialController().ShowBoosterHint(type, button);
    else if (TutorialStep()->boosterId == GamefieldBoosterType::NONE)
        return false;

    ActivateGameFieldBooster.Raise(type);
    Dim(true);
    _boosterArmed =
        Logic().ActivateBooster(type, std::move(callback), [this, activateCallback = std::move(activateCallback)] {
            // Disarming drops the rules' copy of this function.
            const ActivateBoosterResult picked = activateCallback;
            // Disarms before the caller hears of the pick, so `picked` runs with the hint gone and
            // the flag cleared.
            DeActivateBooster();
            if (picked)
                picked();
        });
    return _boosterArmed;
}

void GameFieldComponentController::DeActivateBooster()
{
    Game().TutorialController().HideBoosterHint();
    Dim(false);
    _boosterArmed = false;
    Logic().DeActivateBooster();
}

void GameFieldComponentController::Dim(bool dimmed)
{
    // The two go opposite ways: dimmed, the background is at brightness 0.4 and the sprite at
    // opacity 0.6; otherwise they return to 1 and 0.
    _background->dimmerTo(dimmed ? DimmedBrightness : 1, DimSeconds);
    // Drops an earlier fade, whose end could otherwise switch the sprite off after a newer call
    // has dimmed the board.
    engine::tween::Kill(_blackScreen);
    if (dimmed)
        _blackScreen->SetActive(true);
    // The sprite is switched on before it fades in, but off only once it has faded out, so both
    // fades can be seen.
    engine::tween::Fade(_blackScreen, dimmed ? 1 - DimmedBrightness : 0, DimSeconds).OnComplete([this, dimmed] {
        _blackScreen->SetActive(dimmed);
    });
}

std::vector<int> GameFieldComponentController::getBoosterMaskIndices() const
{
    return Logic().getBoosterMaskIndices();
}

// What the rules ask for.

void GameFieldComponentController::buildBackgrounds()
{
    const GameField& field = Logic().field();
    for (const auto& sheet : _tiledBackgrounds)
        sheet->build(field);
    for (const auto& road : _roadBackgrounds)
        road->build(field.geometry, User().LevelData->lemure_path);
    for (const auto& fences : _fenceBackgrounds)
        fences->build(field);
}

void GameFieldComponentController::updateCell(int index, float delay)
{
    for (const auto& sheet : _tiledBackgrounds)
        sheet->updateCell(index, delay);
}

void GameFieldComponentController::destroyFence(int index, Direction direction, float delay)
{
    for (const auto& fences : _fenceBackgrounds)
        fences->destroyFence(index, direction, delay);
}

void GameFieldComponentController::ActivateFrame()
{
    _background->ActivateFrame();
}

void GameFieldComponentController::scroll(Vec2 value, float time, float delay)
{
    // Zero cells in zero time means a reset to the starting place. Any other value is relative:
    // (3, 0) in zero time jumps three cells on from the current place.
    if (value == Vec2(0) && time == 0)
        _gamefield->PlaceAt(BoardFraming::Origin(FieldSize()));
    else
        _gamefield->ScrollBy(value, time, delay);
}

void GameFieldComponentController::ShowEarthQuake(float delay)
{
    _gamefield->ShowEarthQuake(delay);
}

void GameFieldComponentController::lockGUI()
{
    Views().SetInputEnabled(false);
}

void GameFieldComponentController::unLockGUI()
{
    // CompeteMagicTime calls this too, so that the windows after the bonus turn take input.
    Views().SetInputEnabled(true);
}

std::vector<StartBoosterGenerateModel> GameFieldComponentController::GetStartBoosterChips(StartBoosterType type) const
{
    const StartBoosterModel* booster = Config().Boosters.GetStartBoosterByType(type);
    // A type without a configured booster yields an empty list, so callers need no null check.
    return booster ? booster->generate : std::vector<StartBoosterGenerateModel>();
}

} // namespace game
