/*
 * Runs a hidden-object game from its opening to its leaving, as a chain of callbacks steered by
 * `_stage` and `_finalDialog`. Opening takes over the map and starts a dialogue, whose hiding
 * brings the panels in. Taps arrive in MatchObject, which asks the bottom panel about them and
 * sends a trail from each new find to its slot. A finish and a confirmed skip meet in EndPlay, go
 * on to End and leave after the finish dialogue. `_panelsActive` gates taps and the idle count: it
 * falls before the panels hide and rises once they are in.
 */
#include "minigames/hidden/hidden_window_controller.h"

#include "core/hub.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/time/scheduler.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"
#include "meta/story/characters_dialog_parameters.h"
#include "minigames/hidden/hidden_items.h"
#include "minigames/hidden/hidden_map_behaviour.h"
#include "minigames/hidden/hidden_mt_controller.h"
#include "minigames/hidden/hidden_tip_controller.h"
#include "model/config/system_model.h"
#include "model/world/key_object_model.h"
#include "services/statistics/statistic_controller.h"
#include "world/camera/input_world_model.h"
#include "world/camera/world_camera_controller.h"
#include "world/camera/world_input_controller.h"
#include "world/characters/characters_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/scene/default_map_behaviour.h"
#include "world/scene/map_controller.h"
#include "world/scene/map_vfx_controller.h"
#include "world/scene/world_controller.h"

#include <algorithm>

namespace game {
namespace {

namespace tween = engine::tween;

/// The trail's bend: this far to one side and up from the found part, in map units.
constexpr float BendSide = 100, BendUp = 50;
// A find's slot opens about one second after the tap: 0.5 for the flight, then OpenPause, another
// 0.5, with the trail resting at the slot.
constexpr float TrailSeconds = 0.5f;
constexpr double OpenPause = 0.5;

} // namespace

REGISTER_COMPONENT(HiddenWindowController);

void HiddenWindowController::Describe(Fields<HiddenWindowController>& fields)
{
    fields.Required("skipButton", &HiddenWindowController::_skipButton);
    fields.Required("animations", &HiddenWindowController::_animations);
    fields.Required("bottomPanelController", &HiddenWindowController::_bottomPanelController);
    fields.Required("hiddenMTController", &HiddenWindowController::_hiddenMTController);
    fields.Required("vfxs", &HiddenWindowController::_vfxs);
    fields.Required("trailsParent", &HiddenWindowController::_trailsParent);
}

// Resets every per-game value, so a window that is given a second id starts afresh. The map
// behaviour has to be in place before ItemsOnMap asks it for the parts, or every item would be
// left out. The dialogue comes last, because an empty start id goes straight on to ShowPanels.
void HiddenWindowController::HandleArguments(std::string puzzleId)
{
    _gameId = std::move(puzzleId);
    const HiddenGameSettingsModel* settings = Config().HiddenMiniGame->GetGameById(_gameId);
    _gameSettings = settings ? std::optional(*settings) : std::nullopt;
    _stage = Stage::Playing;
    _finalDialog = false;
    _isCompleted = false;
    _panelsActive = false;
    _foundItems.clear();
    _prevTime = 0;
    _hiddenMTController->GetNode().SetActive(false);
    for (const Ref<Node>& trail : _vfxs)
        trail->SetActive(false);
    for (const Ref<engine::TweenAnimation>& animation : _animations)
        animation->Rewind();

    _world = WorldController::Shown();
    // MapController() is used without a further test below, so its presence is settled here. On
    // failure the stage becomes Ending and not Leaving, since Leave returns at once when it finds
    // Leaving; `_finalDialog` makes later window reports and End do nothing.
    if (!_gameSettings || !_world || !_world->FindMapController()) {
        Log::Error("There is no hidden-object game {} on a shown world; the window leaves without it.", _gameId);
        _stage = Stage::Ending;
        _finalDialog = true;
        _leaving = Leave();
        return;
    }

    _world->WorldCameraController().LockCamera(CameraMoveState::LOCK);
    _world->CharactersController().HideCharacters(true);
    _charactersHidden = true;
    _hiddenMapBehaviour = _world->MapController().SwitchBehaviour<HiddenMapBehaviour>();
    _hiddenMapBehaviour->Attach(*this);
    _bottomPanelController->Setup(*this, ItemsOnMap(), *_gameSettings);
    // A player who leaves the bank without buying a hint gets no report from it; the panels come back all the same.
    Views().WindowHidden.Disconnect(&_bankListener);
    // `&_bankListener` is a key of its own, so the Disconnect(this) in ShowDialog and
    // HandlerDialogHidden leaves this connection in place.
    Views().WindowHidden.Connect(&_bankListener, [this](Window hidden) {
        if (hidden == Window::Bank && IsPlaying() && !_panelsActive && !Views().IsShowing(Window::CommonPurchase))
            ShowPanels(nullptr);
    });
    _skipButton->GetNode().SetActive(true);
    _skipButton->Clicked.Disconnect(this);
    _skipButton->Clicked.Connect(this, &HiddenWindowController::Skip);
    // What the game shows in the middle of play, the end screen above all, has its letters made now, and so do the
    // counters' digits, rather than in the frame in which each first appears.
    for (const Label* label : GetNode().GetAllInChildren<Label>())
        label->Block().MakeGlyphs(U"0123456789");
    if (Hub().LoaderController().IsShowed())
        Hub().LoaderController().EndLoad(Scene::World);
    ShowDialog(_gameSettings->DialogModel.StartDialogId);
}

/// The configured items whose parts stand on the map; the others are logged and play no part in the game.
std::vector<HiddenItemModel> HiddenWindowController::ItemsOnMap() const
{
    std::vector<HiddenItemModel> items;
    for (const HiddenItemModel& item : _gameSettings->Items) {
        if (_hiddenMapBehaviour && _hiddenMapBehaviour->GetUpgradePart(item))
            items.push_back(item);
        else
            Log::Error("hidden game {}: the part {} is not on the map; it is left out", _gameId, item.Id);
    }
    return items;
}

// The end of a dialogue is heard through WindowHidden. For an empty id the handler is called
// directly with CharactersDialog, so that its window test lets the call through and the game goes
// on as if a dialogue had just closed.
void HiddenWindowController::ShowDialog(const std::string& dialogId)
{
    if (dialogId.empty())
        return HandlerDialogHidden(Window::CharactersDialog);
    Raise("hint_hide");
    Raise("finish_hide");
    Views().Show(Window::CharactersDialog, CharacterDialogParameters{.dialogId = dialogId, .simpleSkipButton = true},
                 this);
    Views().WindowHidden.Disconnect(this);
    Views().WindowHidden.Connect(this, &HiddenWindowController::HandlerDialogHidden);
}

void HiddenWindowController::HandlerDialogHidden(Window window)
{
    if (window != Window::CharactersDialog)
        return;
    Views().WindowHidden.Disconnect(this);
    if (_finalDialog)
        _leaving = Leave();
    else if (_stage == Stage::Playing)
        ShowPanels([this] { GameStarted(); });
}

void HiddenWindowController::ShowPanels(std::function<void()> callback)
{
    _panelsRoutine.Stop();
    _panelsRoutine = StartRoutine(PlayPanels(true, std::move(callback)));
}

// The flag falls before the animation starts, so a tap while the panels slide out already gets an
// empty result from MatchObject. Stopping the running routine also drops its callback: of two
// quick calls, only the later one's callback can run.
void HiddenWindowController::HidePanels(std::function<void()> callback)
{
    _panelsActive = false;
    _panelsRoutine.Stop();
    _panelsRoutine = StartRoutine(PlayPanels(false, std::move(callback)));
}

Routine HiddenWindowController::PlayPanels(bool show, std::function<void()> callback)
{
    float longest = 0;
    for (const Ref<engine::TweenAnimation>& animation : _animations) {
        if (show)
            animation->Restart();
        else
            animation->PlayBackwards();
        // The wait covers the slowest animation, its delay included: 0.2 + 0.5 and 0 + 0.6 seconds
        // give 0.7. With no animations it is 0.
        longest = std::max(longest, animation->Delay() + animation->Duration());
    }
    co_await Wait(longest);
    // The stage is tested after the wait because play may have ended meanwhile. The test belongs
    // to showing alone: EndPlay has already set Ending when it hides the panels, and its callback
    // must still run.
    if (show) {
        // Nothing more than the panels comes back once the game is over.
        if (_stage != Stage::Playing)
            co_return;
        const HiddenBottomPanelController& panel = *_bottomPanelController;
        if (!panel.FinishStart() && panel.AllStoryOpen() && !panel.AllOpen())
            Raise("hidden_finish");
        Raise("panels_shown");
        _panelsActive = true;
    }
    if (callback)
        callback();
}

void HiddenWindowController::GameStarted()
{
    if (_stage != Stage::Playing || !_world)
        return;
    _world->WorldInputController().EnableUserInput(true);
    _bottomPanelController->TipController().StartTimer();
}

// Answers one tap. The result can have Found set for a thing that was found earlier, so Found
// alone does not mean a new find; the search in `_foundItems` makes that difference here.
HiddenFoundObject HiddenWindowController::MatchObject(const std::vector<UpgradePartComponent*>& upgradeParts)
{
    if (!_panelsActive || _stage != Stage::Playing)
        return {};
    _bottomPanelController->TipController().ResetTimer();
    HiddenFoundObject found = _bottomPanelController->Match(upgradeParts);
    const bool already = found.Found && std::ranges::any_of(_foundItems, [&](const HiddenItemModel& item) {
                             return item.Id == found.BaseHiddenItem->Model()->Id;
                         });
    if (!found.Found || already) {
        SoundManager::Play(AudioClipType::amber_tap, {.maxSameClip = 3});
        ClickAnimation(AnimationVFXType::RedCircle);
        return found;
    }
    SoundManager::Play(AudioClipType::ruby_counter, {.maxSameClip = 10});
    ClickAnimation(AnimationVFXType::GreenCircle);
    // Recorded at the tap, not when the slot opens about a second later, so a second tap on the
    // same thing during the flight counts as already found and sends no second trail.
    _foundItems.push_back(*found.BaseHiddenItem->Model());
    TrailAnimation(found);
    return found;
}

void HiddenWindowController::ClickAnimation(AnimationVFXType type)
{
    const InputWorldModel& input = _world->WorldInputController().InputWorldModel();
    StartRoutine(_world->MapVFXController().ShowHiddenEffect(Vec3(input.ClickPosition(), 0), type, 0));
}

// Goes by way of the screen: the main camera gives the screen point, and the parent canvas turns
// it into its own world. Without a camera or canvas the map point comes back unchanged, with z 0.
Vec3 HiddenWindowController::MapToPanel(Vec2 mapPoint) const
{
    const Camera* camera = Camera::Main();
    const Canvas* canvas = GetNode().GetInParents<Canvas>();
    if (!camera || !canvas)
        return Vec3(mapPoint, 0);
    return Vec3(canvas->ScreenToWorld(camera->WorldToScreen(mapPoint)), 0);
}

/// An idle trail of the pool, or a new one when every trail is in flight.
Node& HiddenWindowController::TakeTrail()
{
    // Being active is the only mark of a trail in use, so the caller has to activate what it gets
    // before asking again. The pool grows by one clone at a time, made from the first trail, so
    // `_vfxs` must hold at least one.
    for (const Ref<Node>& trail : _vfxs)
        if (!trail->IsActiveSelf())
            return *trail;
    Node& clone = _vfxs.front()->Clone(*_trailsParent);
    _vfxs.emplace_back(clone);
    return clone;
}

void HiddenWindowController::TrailAnimation(const HiddenFoundObject& found)
{
    const Ref<BaseHiddenItem> item = found.BaseHiddenItem;
    const HiddenItemModel& model = *item->Model();
    UpgradePartComponent* part = _hiddenMapBehaviour ? _hiddenMapBehaviour->GetUpgradePart(model) : nullptr;
    const Vec3 start =
        MapToPanel(part ? part->PositionWithoutPivot() : found.UpgradePartComponent->PositionWithoutPivot());
    // The bend is worked out on the map and converted afterwards, so it keeps its proportion to
    // the map at any zoom. For a part at (300, 200) it lies at (400, 250) or (200, 250), as chance
    // decides.
    const float side = engine::Chance().Value() < 0.5f ? BendSide : -BendSide;
    const Vec3 bend = MapToPanel((part ? part->PositionWithoutPivot() : Vec2(0)) + Vec2(side, BendUp));
    const std::vector<Vec3> points{start, bend, Vec3(Vec2(item->GetNode().Position()), 0)};

    const int index = _bottomPanelController->GetIndexOfItem(*item);
    Raise(fmt::format("click_{}_{}", model.Type == HiddenItemType::Story ? "story" : "secret", index));
    Raise("hint_hide");
    _prevTime = 0;

    const Ref<Node> trail = TakeTrail();
    trail->SetPosition(start);
    trail->SetActive(true);
    tween::MoveAlong(trail, points, engine::PathType::CatmullRom, TrailSeconds)
        .Eased(engine::Ease::Linear)
        .OnComplete([this, trail, item] {
            // The trail stays active through the pause, which keeps TakeTrail from handing it out
            // again. Trail and item are tested afterwards, as either may have gone since the tap.
            engine::After(this, OpenPause, [this, trail, item] {
                if (trail)
                    trail->SetActive(false);
                if (!item)
                    return;
                item->Open();
                StartRoutine(_bottomPanelController->UpdateSliders());
            });
        });
}

void HiddenWindowController::Update()
{
    // While one of these conditions fails the count pauses and keeps its value. After the event it
    // starts from 0, so a player who stays idle is reported again after another IdleSeconds.
    if (_stage != Stage::Playing || !_panelsActive || Views().OpenWindowsCount() != 1 ||
        !_bottomPanelController->TipController().Active() || _bottomPanelController->FinishStart())
        return;
    _prevTime += engine::DeltaTime();
    if (_prevTime > IdleSeconds) {
        Raise("hidden_stupid");
        _prevTime = 0;
    }
}

void HiddenWindowController::Skip()
{
    if (_stage != Stage::Playing)
        return;
    Raise("hint_hide");
    Raise("finish_hide");
    Statistics().SendActionsEvent("minigame", "skip", _gameId);
    Views().Show(Window::SkipMiniGame, _gameId, this);
}

void HiddenWindowController::AllStoryItems()
{
    _skipButton->GetNode().SetActive(false);
}

/// The first of a finish and a confirmed skip ends play; the later one does nothing.
void HiddenWindowController::EndPlay(std::function<void()> then)
{
    if (_stage != Stage::Playing)
        return;
    // Set before the panels hide, so that a second EndPlay returns above and a late PlayPanels
    // cannot make the panels active again.
    _stage = Stage::Ending;
    _bottomPanelController->TipController().StopTimer();
    _bottomPanelController->TipController().StopFlash();
    HidePanels(std::move(then));
}

void HiddenWindowController::ShowMT()
{
    EndPlay([this] {
        _hiddenMTController->Show(*this, GetMTModel());
        // From here on OnWindowClosed takes the closing of the reward window as the sign to go on
        // to End.
        _isCompleted = true;
    });
}

HiddenMTModel HiddenWindowController::GetMTModel() const
{
    return {.Items = _bottomPanelController->GetItems(), .RewardModel = _gameSettings->Reward};
}

void HiddenWindowController::OnWindowClosed(Window window, bool wasWindowActionSuccessful)
{
    if (_finalDialog)
        return;
    if (_stage != Stage::Playing) {
        // From the end screen on, only the reward window's closing leads on.
        if (_isCompleted && window == Window::Reward)
            End();
        return;
    }
    _bottomPanelController->TipController().OnWindowClosed(window, wasWindowActionSuccessful);
    if (window == Window::SkipMiniGame && wasWindowActionSuccessful)
        EndPlay([this] { End(); });
}

void HiddenWindowController::End()
{
    if (_finalDialog)
        return;
    RestoreMap();
    // Set before ShowDialog, because an empty finish id calls HandlerDialogHidden at once, and
    // that reads this flag to choose leaving. It also bars a second End.
    _finalDialog = true;
    ShowDialog(_gameSettings->DialogModel.FinishDialogId);
}

/// The map's taps and the camera go back to the world.
void HiddenWindowController::RestoreMap()
{
    // A null behaviour means that the map was not taken or has been given back, so the second
    // call, from OnDestroyed after a normal End, does nothing.
    if (_hiddenMapBehaviour && _world && _world->FindMapController()) {
        _world->MapController().SwitchBehaviour<DefaultMapBehaviour>();
        _world->WorldCameraController().LockCamera(CameraMoveState::UNLOCK);
    }
    _hiddenMapBehaviour = nullptr;
}

// The flag limits this to characters that this window sent away, and to one time. They stay hidden
// through the finish dialogue and return in Leave.
void HiddenWindowController::ShowCharacters()
{
    if (_charactersHidden && _world)
        _world->CharactersController().HideCharacters(false);
    _charactersHidden = false;
}

Task<> HiddenWindowController::Leave()
{
    if (_stage == Stage::Leaving)
        co_return;
    _stage = Stage::Leaving;
    ShowCharacters();
    co_await Hub().LoaderController().FakeLoading(Scene::World);
    Views().Hide(Window::HiddenMiniGame);
}

void HiddenWindowController::DoCustomAction(const std::string& param)
{
    if (param.find("blink") == param.npos || param.empty())
        return;
    // The index is a single digit from 0 to 9: "blink_active_3" turns the blinking of item 3 on,
    // and "blink_3" turns it off.
    _bottomPanelController->ActiveBlinkStoryItem(param.back() - '0', param.find("active") != param.npos);
}

Node* HiddenWindowController::GetTutorialElement(std::string_view elementName)
{
    return elementName.empty() ? nullptr : _bottomPanelController->GetTutorialElement(elementName);
}

void HiddenWindowController::OnDestroyed()
{
    // A window closed from outside, before its end, still gives the world back.
    RestoreMap();
    ShowCharacters();
    Raise("finish_hide");
    Raise("hint_hide");
    Views().WindowHidden.Disconnect(this);
    Views().WindowHidden.Disconnect(&_bankListener);
}

} // namespace game
