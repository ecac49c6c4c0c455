/*
 * Prepares a level to be played, either for the first time or again after a loss. OnStarted asks
 * the derived window for the level, fills in the goals, boosters and video offer, and only then
 * connects the buttons. Taps on boosters change the selection held by their presenters, which is
 * read back when play starts or when the player leaves to buy more. Both ways to play meet in
 * StartPlay, which spends the chosen boosters, saves the user data and hands the level over.
 */
#include "gamefield/view/windows/start/base_start_match3_level_window_controller.h"

#include "core/core_application.h"
#include "core/game_controller.h"
#include "core/hub.h"
#include "core/number_format.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/view/flow/game_field_consts.h"
#include "gamefield/view/flow/start_level_controller.h"
#include "gamefield/view/hud/ad_booster_button_presenter.h"
#include "gamefield/view/hud/booster_presenter.h"
#include "gamefield/view/hud/booster_stock.h"
#include "gamefield/view/hud/match3_goal_presenter.h"
#include "gamefield/view/windows/boosters/booster_purchase_window_controller.h"
#include "gamefield/view/windows/way_home.h"
#include "gui/script_localization.h"
#include "gui/view_manager.h"
#include "gui/widgets/hint_presenter.h"
#include "meta/economy/events/icons/events_icons_panel_controller.h"
#include "model/config/reward_items.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "services/commerce/advertising_controller.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

bool IsReplay()
{
    // The scene tells which window this is: in Match3 it is LevelFailed, elsewhere
    // StartMatch3Level. Closing, statistics and the cost of boosters all depend on it.
    return Views().CurrentScene() == Scene::Match3;
}

void Report(std::string_view action, const auto&... details)
{
    Statistics().SendActionsEvent("pre_start", action, IsReplay() ? "after_lose" : "pre_start", details...);
}

const StartBoosterModel& ModelOf(StartBoosterType type)
{
    return *Config().Boosters.GetStartBoosterByType(type);
}

GameFieldUserStartBoosterData& StockOf(StartBoosterType type)
{
    // Refers to the user's own data and not to a copy, so selecting or spending through it changes
    // what SaveUserData stores.
    return *User().FindBooster(type);
}

bool IsInfinite(StartBoosterType type)
{
    return IsEndlessNow(StockOf(type).EndlessTimer);
}

StartBoosterType VideoRewardBooster()
{
    return Config().ADConfig.StartPlayRewardBooster->GetReward<StartBoosterRewardItem>()->boosterType;
}

void MoveAbove(Node& bubble, const Node& button)
{
    // Only x follows the button; the bubble keeps its own height and depth.
    bubble.SetPosition({button.Position().x, bubble.Position().y, bubble.Position().z});
}

void HandleClose()
{
    Report("close");
    // In these modes the press is reported, but the window stays open.
    if (CoreApplication::NoMetaBuild || CoreApplication::TestLevelPath())
        return;

    if (IsReplay())
        ReturnToWorld(Window::LevelFailed);
    else
        Views().Hide(Window::StartMatch3Level);
}

} // namespace

void BaseStartMatch3LevelWindowController::Describe(Fields<BaseStartMatch3LevelWindowController>& fields)
{
    fields.Required("levelTitle", &BaseStartMatch3LevelWindowController::_levelTitle);
    fields.Required("closeButton", &BaseStartMatch3LevelWindowController::_closeButton);
    fields.Required("playButton", &BaseStartMatch3LevelWindowController::_playButton);
    fields.Required("adPlayButton", &BaseStartMatch3LevelWindowController::_adPlayButton);
    fields.Required("adButton", &BaseStartMatch3LevelWindowController::_adButton);
    fields.Required("goalPrefab", &BaseStartMatch3LevelWindowController::_goalPrefab);
    fields.Required("goalsPanel", &BaseStartMatch3LevelWindowController::_goalsPanel);
    fields.Required("hintBubble", &BaseStartMatch3LevelWindowController::_hintBubble);
    fields.Required("notAvailableBubble", &BaseStartMatch3LevelWindowController::_notAvailableBubble);
    fields.Required("boosters", &BaseStartMatch3LevelWindowController::_boosters);
    fields.Required("adActive", &BaseStartMatch3LevelWindowController::_adActive);
    fields.Required("adInactive", &BaseStartMatch3LevelWindowController::_adInactive);
    fields.Required("eventsContainer", &BaseStartMatch3LevelWindowController::_eventsContainer);
    fields.Required("boostersPanel", &BaseStartMatch3LevelWindowController::_boostersPanel);
    fields.Required("hardLevelElements", &BaseStartMatch3LevelWindowController::_hardLevelElements);
    fields.Required("rewardValue", &BaseStartMatch3LevelWindowController::_rewardValue);
    fields.Required("eventsIconsPanelController", &BaseStartMatch3LevelWindowController::_eventsIconsPanelController);
    fields.Required("adCount", &BaseStartMatch3LevelWindowController::_adCount);
}

Task<> BaseStartMatch3LevelWindowController::Show()
{
    Report("show");
    return BaseUIController::Show();
}

Task<> BaseStartMatch3LevelWindowController::Hide()
{
    _eventsContainer->SetActive(false);
    Report("hide");
    return BaseUIController::Hide();
}

void BaseStartMatch3LevelWindowController::HandleArguments(BaseStartMatch3LevelParams argument)
{
    // Only stored here. SetBoosters applies it from OnStarted, so the arguments have to arrive
    // before that.
    _selectedBoostersOnWindowOpen = std::move(argument.SelectedBoosters);
}

Node* BaseStartMatch3LevelWindowController::GetTutorialElement(std::string_view target)
{
    // There are two play buttons, and the tutorial gets the plain one if it is active, or else the
    // one beside the video offer.
    if (target == "playButton")
        return &(_playButton->GetNode().IsActiveInHierarchy() ? _playButton : _adPlayButton)->GetNode();
    if (target == "boostersPanel")
        return _boostersPanel.Get();
    // The enum's number is part of the target's name: type 2 answers to "startBooster2". A type
    // without a button here ends in null.
    for (const auto& [type, button] : _boosters)
        if (target == fmt::format("startBooster{}", int(type)))
            return &button->GetNode();
    return nullptr;
}

void BaseStartMatch3LevelWindowController::OnStarted()
{
    // Shows the videos left for today: a limit of 5 with 2 watched gives "3".
    _adCount->SetText(std::to_string(Config().ADConfig.MaxWatchingInDay - User().adState.StartMatch3AdWatchedCount));
    _eventsIconsPanelController->UpdateEvents();
    _eventsContainer->SetActive(true);
    _notAvailableBubble->Hide(true);

    // Asked for once and kept, since a derived window may do more than look it up: LevelFailed
    // also stops the running game field here.
    _level = GetLevelData();
    if (!_level)
        return;

    ShowLevel();
    SetBoosters();
    ShowVideoOffer();
    _closeButton->Clicked.Connect(this, HandleClose);
    _playButton->Clicked.Connect(this, &BaseStartMatch3LevelWindowController::HandlePlay);
    _adPlayButton->Clicked.Connect(this, &BaseStartMatch3LevelWindowController::HandlePlay);
    _adButton->Clicked.Connect(this, &BaseStartMatch3LevelWindowController::HandleAd);
}

void BaseStartMatch3LevelWindowController::ShowLevel()
{
    // The title follows the player's highest completed level, not _level.
    _levelTitle->SetTerm("Match3GoalsPanel_CurrentLevel",
                         Config().Match3Levels.GetNextLevelIdent(User().MaxCompletedMatch3Level()));
    for (GoalData& goal : _level->goals)
        _goalPrefab->Clone(goal, *_goalsPanel);

    for (const Ref<CanvasGroup>& mark : _hardLevelElements)
        mark->SetAlpha(_level->isHard ? 1 : 0);
    ShowAmount(*_rewardValue, GameFieldConsts::HardLevelGoldReward, "<sprite=0>");
}

void BaseStartMatch3LevelWindowController::ShowVideoOffer()
{
    // A video is not offered while its booster is endless anyway, as one more would gain the
    // player nothing.
    const bool isOffered = Game().AdvertisingController().AdPlacementAvailable(AdPlacementType::StartMatch3) &&
                           !IsInfinite(VideoRewardBooster());
    _adActive->SetActive(isOffered);
    _adInactive->SetActive(!isOffered);
}

void BaseStartMatch3LevelWindowController::SetBoosters()
{
    for (const auto& [type, button] : _boosters) {
        button->SetAvailable(IsUnlocked(ModelOf(type)));
        button->SetAmount(StockOf(type).Value());
        // A locked booster gets its own tap handler and skips the selection below, even if it was
        // among those chosen at opening.
        if (!button->IsAvailable()) {
            button->Clicked().Connect(this, [this, type] { OnLockedBoosterTap(type); });
            continue;
        }

        button->Clicked().Connect(this, [this, type] { OnAvailableBoosterTap(type); });
        // An endless booster starts out selected whatever its stock. The others return to the
        // earlier choice only if one is left: chosen before but now at 0, a booster stays
        // unselected.
        if (IsInfinite(type)) {
            button->SetSelected(true);
            button->SetInfiniteTimer(StockOf(type).EndlessTimer);
        } else if (_selectedBoostersOnWindowOpen.contains(type) && StockOf(type).Value() > 0) {
            button->SetSelected(true);
        }
    }
}

void BaseStartMatch3LevelWindowController::OnAvailableBoosterTap(StartBoosterType type)
{
    BoosterPresenter& button = *_boosters.at(type);
    _notAvailableBubble->Hide();

    // An endless booster cannot be switched off: the tap only replays the hint above it, and
    // returns before the hint is rewound below.
    if (IsInfinite(type)) {
        MoveAbove(_hintBubble->GetNode(), button.GetNode());
        _hintBubble->Restart();
        return ReportBoosterTap(type);
    }

    if (StockOf(type).Value() > 0) {
        button.SetSelected(!button.IsSelected());
        // The choice is also noted in the user data, in step with the button.
        StockOf(type).SetIsSelect(button.IsSelected());
    } else {
        // With none left, the tap leads to the purchase window instead. The current selection goes
        // along, because this window is hidden.
        Views().Hide(IsReplay() ? Window::LevelFailed : Window::StartMatch3Level);
        Views().Show(Window::BoosterPurchase, BoosterPurchaseParameter{type, GetSelectedBoosters()});
    }
    _hintBubble->PlayBackwards();
    ReportBoosterTap(type);
}

void BaseStartMatch3LevelWindowController::OnLockedBoosterTap(StartBoosterType type)
{
    Node& bubble = _notAvailableBubble->GetNode();
    const Node& button = _boosters.at(type)->GetNode();
    // A second tap on the same button closes the bubble, while a tap on another moves it there.
    // With the bubble at x 120, a button at 120 hides it and one at 260 takes it over; the margin
    // of 1 absorbs rounding.
    if (_notAvailableBubble->Shown() && std::abs(bubble.Position().x - button.Position().x) < 1) {
        _notAvailableBubble->Hide();
    } else {
        MoveAbove(bubble, button);
        ScriptLocalization::StartMatch3LevelWindow_OpenSince.Bind(_notAvailableBubble->Text(),
                                                                  ModelOf(type).match3LevelToUnlock);
        _notAvailableBubble->Show();
    }
    ReportBoosterTap(type);
}

void BaseStartMatch3LevelWindowController::ReportBoosterTap(StartBoosterType type) const
{
    // The handlers call this last, so a toggled booster is reported in its new state.
    const BoosterPresenter& button = *_boosters.at(type);
    Report("booster_click", EnumName(type), button.IsAvailable() ? "unlocked" : "locked",
           button.IsSelected() ? "chosen" : "not_chosen", IsInfinite(type) ? "timer" : "no_timer");
}

std::set<StartBoosterType> BaseStartMatch3LevelWindowController::GetSelectedBoosters() const
{
    std::set<StartBoosterType> selected;
    for (const auto& [type, button] : _boosters)
        if (button->IsSelected())
            selected.insert(type);
    return selected;
}

void BaseStartMatch3LevelWindowController::HandlePlay()
{
    StartPlay({});
}

void BaseStartMatch3LevelWindowController::HandleAd()
{
    SendVideoStatistic("open", "pre_start");
    // The result arrives later, when the window may be gone, so the callback holds a Ref and tests
    // it. A video that was shown but earned no reward starts nothing.
    Game().AdvertisingController().ShowAd(AdType::Rewarded, [window = Ref(this)](BaseAdResult result) {
        if (window && result.Shown && result.WithReward)
            window->OnVideoWatched();
    });
}

void BaseStartMatch3LevelWindowController::OnVideoWatched()
{
    // Counted before StartPlay, which saves the user data; afterwards it would miss that save.
    ++User().adState.StartMatch3AdWatchedCount;
    StartPlay({VideoRewardBooster()});
    SendVideoStatistic("show", "pre_start");
}

void BaseStartMatch3LevelWindowController::StartPlay(const std::vector<StartBoosterType>& additionalBoosters)
{
    // Switched off at once, so that a second press cannot spend boosters or start the level twice.
    for (const Ref<Button>& button : {_playButton, _adPlayButton, _adButton})
        button->SetInteractable(false);
    _notAvailableBubble->Hide();

    // A replay without lives ends at the lives window, and so must cost nothing.
    const bool willStart = !IsReplay() || User().life.Value > 0;
    std::vector<StartBoosterType> boosters;
    // Endless boosters join the level without being spent. With one booster at stock 3 and another
    // endless, both are passed on, and only the first drops, to 2.
    for (const StartBoosterType type : GetSelectedBoosters()) {
        if (willStart && !IsInfinite(type))
            SpendOne(StockOf(type));
        boosters.push_back(type);
    }
    // Boosters from a video are added without touching the stock. One that was also selected
    // appears twice in the list, once paid from stock and once from the video.
    boosters.insert(boosters.end(), additionalBoosters.begin(), additionalBoosters.end());

    // Saved before the level starts, so that the spent boosters are already recorded when play
    // begins.
    Game().UserController().SaveUserData();
    StartRoutine(Game().StartLevelController().StartMatch3(_level, std::move(boosters)));
}

} // namespace game
