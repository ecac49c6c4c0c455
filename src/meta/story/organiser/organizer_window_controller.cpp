/*
 * Drives the organiser window: three tabs, a header with the day's progress, and a list of day
 * goal blocks. HandleArguments picks the tab, draws the header and builds the list, or leaves that
 * until the quests tab is first turned on. SetupDayGoals restores the blocks remembered in the
 * player's guiState, then queues removals, covers, new quests and the advertisement on one
 * sequence, so they play in that order. The blocks report back through signals, and changes to
 * their number or content lead to UpdateLayout, which stacks them from the top down. The steps
 * read the same quest data, so their order decides what the player sees.
 */
#include "meta/story/organiser/organizer_window_controller.h"

#include "core/resources/resource_manager.h"
#include "services/statistics/statistic_controller.h"

#include "core/game_controller.h"
#include "engine/assets/localization.h"
#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/story/organiser/characters_panel.h"
#include "meta/story/organiser/diary_panel_controller.h"
#include "meta/story/organiser/quest_goal_presenter.h"
#include "meta/story/organiser/quests_wrapper_presenter.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "services/clock/server_controller.h"
#include "services/commerce/advertising_controller.h"

#include <cmath>

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float ListDelaySeconds = 0.5f;
constexpr float DayProgressSeconds = 0.2f;
// A new block waits at this x until its appearing animation is played.
constexpr float OffScreenX = 1500;
// Positions grow more negative down the list, so each block's y is the previous one's minus its
// height and the spacing.
constexpr float ListTop = -35;
constexpr float ListTopWithAd = -20;
constexpr float BlockSpacing = 30;
constexpr float RestackSeconds = 0.5f;
constexpr float AdFadeSeconds = 0.2f;
/// The advertisement is offered once the player has completed more quests than this.
constexpr int QuestsBeforeAd = 2;

const QuestModel& Quests()
{
    return *Config().QuestModel;
}

void Send(std::string_view action)
{
    Statistics().SendActionsEvent("organizer", action);
}

} // namespace

REGISTER_COMPONENT(OrganizerWindowController);

void OrganizerWindowController::Describe(Fields<OrganizerWindowController>& fields)
{
    fields.Required("questPanel", &OrganizerWindowController::_questPanel);
    fields.Required("charactersPanel", &OrganizerWindowController::_charactersPanel);
    fields.Required("diaryPanel", &OrganizerWindowController::_diaryPanel);
    fields.Required("diaryPanelController", &OrganizerWindowController::_diaryPanelController);
    fields.Required("questPanelToggle", &OrganizerWindowController::_questPanelToggle);
    fields.Required("charactersPanelToggle", &OrganizerWindowController::_charactersPanelToggle);
    fields.Required("diaryPanelToggle", &OrganizerWindowController::_diaryPanelToggle);
    fields.Required("toggleActiveSprite", &OrganizerWindowController::_toggleActiveSprite);
    fields.Required("toggleInactiveSprite", &OrganizerWindowController::_toggleInactiveSprite);
    fields.Required("closeButton", &OrganizerWindowController::_closeButton);
    fields.Required("currentDay", &OrganizerWindowController::_currentDay);
    fields.Required("dayImage", &OrganizerWindowController::_dayImage);
    fields.Required("progressBar", &OrganizerWindowController::_progressBar);
    fields.Required("progress", &OrganizerWindowController::_progress);
    fields.Required("eveningImage", &OrganizerWindowController::_eveningImage);
    fields.Required("nightImage", &OrganizerWindowController::_nightImage);
    fields.Required("eveningSpriteColored", &OrganizerWindowController::_eveningSpriteColored);
    fields.Required("nightSpriteColored", &OrganizerWindowController::_nightSpriteColored);
    fields.Required("questsContainer", &OrganizerWindowController::_questsContainer);
    fields.Required("questsWrapperPresenterPrefab", &OrganizerWindowController::_questsWrapperPresenterPrefab);
    fields.Required("adQuestGoal", &OrganizerWindowController::_adQuestGoal);
}

Task<> OrganizerWindowController::Show()
{
    Send("show");
    return BaseUIControllerWith::Show();
}

// This event goes out whenever Hide is called, while "close" is sent from the close button's
// handler.
Task<> OrganizerWindowController::Hide()
{
    Send("hide");
    return BaseUIControllerWith::Hide();
}

// Each tab's handler runs for both directions. Turning on updates the sprites and sends the event,
// and either way the panel follows the toggle.
void OrganizerWindowController::OnCreated()
{
    _charactersPanel->Init();
    _diaryPanelController->SetClickOnText([this](const std::string& id) { ShowCharacterInfo(id); });

    _questPanelToggle->ValueChanged.Connect(this, [this](bool on) {
        if (on) {
            SelectTab(*_questPanelToggle);
            Send("quest");
        }
        _questPanel->SetActive(on);
    });
    _charactersPanelToggle->ValueChanged.Connect(this, [this](bool on) {
        if (on) {
            SelectTab(*_charactersPanelToggle);
            Send("characters");
        }
        _charactersPanel->GetNode().SetActive(on);
    });
    _diaryPanelToggle->ValueChanged.Connect(this, [this](bool on) {
        if (on) {
            SelectTab(*_diaryPanelToggle);
            Send("diary");
        }
        _diaryPanel->SetActive(on);
    });
    // Handlers connected to the button earlier are dropped, so a press runs just the one below.
    _closeButton->Clicked.Clear();
    _closeButton->Clicked.Connect(this, [] {
        Send("close");
        Views().Hide(Window::Organiser);
    });
}

// All three toggles are set on each call, so the tab left behind loses its active sprite. A toggle
// without an image is passed over.
void OrganizerWindowController::SelectTab(Toggle& selected)
{
    for (Toggle* tab : {_questPanelToggle.Get(), _charactersPanelToggle.Get(), _diaryPanelToggle.Get()})
        if (Image* image = tab->GetImage())
            image->SetSprite(tab == &selected ? _toggleActiveSprite : _toggleInactiveSprite);
}

void OrganizerWindowController::HandleArguments(OrganiserParameter parameter)
{
    // The template starts on the quests tab.
    if (parameter.tab == OrganiserTab::Journal)
        _diaryPanelToggle->SetOn(true);
    else if (parameter.tab == OrganiserTab::Chars)
        _charactersPanelToggle->SetOn(true);

    const QuestData& quests = User().quests;
    const int day = quests.GetCurrentDay();
    ShowDayHeader(day);
    // This must come before lastDisplayedDay is updated, because it compares the two days to see
    // whether a new one has begun. Going from day 2 to day 3 resets the remembered count; with the
    // lines swapped the days would always match.
    AnimateAndSaveProgress(day, quests.GetDayCompleted(day));
    User().guiState.lastDisplayedDay = day;

    _charactersPanel->GetNode().SetActive(_charactersPanelToggle->IsOn());
    if (_questPanelToggle->IsOn()) {
        _questPanel->SetActive(true);
        SetupDayGoals();
    } else {
        _questPanel->SetActive(false);
        // The list is built when the player first turns to the quests tab. Later switches call
        // SetupDayGoals again, and it returns at once.
        _questPanelToggle->ValueChanged.Connect(this, [this](bool on) {
            if (on)
                SetupDayGoals();
        });
    }
}

// Days count from zero and are shown from one, so day 2 reads as 3. A day outside the
// configuration is logged and gets a plain title, and the picture is left as it was.
void OrganizerWindowController::ShowDayHeader(int day)
{
    const auto& days = Quests().Days;
    // The negative case is tested first, since the cast would turn it into a huge unsigned number.
    if (day < 0 || std::size_t(day) >= days.size()) {
        Log::Error("The organiser has no day {} among the {} days of the quests.", day, days.size());
        _currentDay->SetTerm("OrganizerWindow_Day", day + 1, "");
        return;
    }
    const DayModel& model = days[std::size_t(day)];
    if (model.dayNameId.empty()) {
        _currentDay->SetTerm("OrganizerWindow_Day", day + 1, "");
    } else {
        // The label receives a function instead of a finished string, so the day and the name are
        // captured by value and stay valid after this method returns.
        const std::string name = model.dayNameId;
        _currentDay->SetComposedText(
            [day, name] { return engine::Translate("OrganizerWindow_Day", day + 1, ": " + engine::Translate(name)); });
    }
    _dayImage->SetSprite(Resources().GetSpriteByName(model.dayImageId));
}

void OrganizerWindowController::AnimateAndSaveProgress(int day, int completed)
{
    GuiState& gui = User().guiState;
    if (day != gui.lastDisplayedDay)
        gui.lastDisplayedCompletedQuestsCount = 0;

    const int length = User().quests.GetDayLength(day);
    const auto& days = Quests().Days;
    const bool known = day >= 0 && std::size_t(day) < days.size();
    _progressBar->GetNode().SetActive(known && length > 0);
    _progress->GetNode().SetActive(known && length > 0);
    // The length is a divisor below, so zero must not get past this point. An unknown day was
    // already logged by ShowDayHeader, so the message here is kept for a known day without quests.
    if (!known || length == 0) {
        if (known)
            Log::Error("The organiser's day {} has no quests.", day);
        return;
    }
    const DayModel& model = days[std::size_t(day)];
    const Ref<engine::Slider> bar = _progressBar;
    // The bar moves from its present value to the completed share: 3 quests of 8 end at 0.375.
    tween::Float(
        *bar, [bar] { return bar->Value(); }, [bar](float v) { bar->SetValue(v); }, float(completed) / float(length),
        DayProgressSeconds);

    const float width = _progressBar->GetNode().Size().x;
    // Puts a marker at its share of the bar's width and keeps its height. On a bar 400 wide with 8
    // quests, a marker after 4 quests stands at x 200.
    const auto place = [width, length](Image& marker, int quests) {
        Node& node = marker.GetNode();
        node.SetAnchoredPosition({width * float(quests) / float(length), node.AnchoredPosition().y});
    };
    place(*_eveningImage, model.dayQuestsCount);
    if (completed >= model.dayQuestsCount)
        _eveningImage->SetSprite(_eveningSpriteColored);
    const int beforeNight = model.dayQuestsCount + model.eveningQuestsCount;
    // The night marker is shown when quests remain after the day and evening ones. With 4 and 4 of
    // 8 it would sit at the bar's end, so it is hidden.
    _nightImage->GetNode().SetActive(beforeNight < length);
    place(*_nightImage, beforeNight);
    if (completed >= beforeNight)
        _nightImage->SetSprite(_nightSpriteColored);

    // Single precision, and a half goes up.
    const float percent = float(completed) / float(length) * 100.f;
    // For example, 1 quest of 8 is 12.5, which becomes 13%.
    _progress->SetText(percent > 0 ? fmt::format("{}%", int(std::floor(percent + 0.5f))) : "0%");
}

// Clones a block into the list's container and connects its signals. It does not add the block to
// _questsWrapperPresenters: both callers do that, and the layout and lookups cover just the blocks
// held there.
QuestsWrapperPresenter& OrganizerWindowController::AddBlock(const DayGoal& goal, DayGoalProgress& progress)
{
    QuestsWrapperPresenter& block = _questsWrapperPresenterPrefab->Clone(*_questsContainer, goal, progress);
    block.OnDelete.Connect(this, &OrganizerWindowController::OnQuestWrapperDelete);
    block.OnQuestAdded.Connect(this, [this] { UpdateLayout(); });
    block.OnQuestRemoved.Connect(this, [this] { UpdateLayout(); });
    block.OnQuestComplete.Connect(this, &OrganizerWindowController::OnQuestComplete);
    return block;
}

void OrganizerWindowController::SetupDayGoals()
{
    // The flag is set and its old value read in one step, so the list is built once for each
    // window object.
    if (std::exchange(_listBuilt, true))
        return;
    engine::Sequence steps(this);
    steps.AppendInterval(ListDelaySeconds);
    GuiState& gui = User().guiState;

    // What was listed before comes back as it was; an entry whose goal has left the configuration goes.
    std::erase_if(gui.lastDayGoals, [](const DayGoalProgress& entry) {
        if (Quests().GetDayGoalById(entry.DayGoalId))
            return false;
        Log::Warning("The organiser drops the goal {}, which the quests no longer have.", entry.DayGoalId);
        return true;
    });
    // The ids are copied out first and each entry is looked up again by id, so the loop holds no
    // iterator into lastDayGoals while the blocks do their work.
    for (const std::string& id : [&] {
             std::vector<std::string> ids;
             for (const DayGoalProgress& entry : gui.lastDayGoals)
                 ids.push_back(entry.DayGoalId);
             return ids;
         }()) {
        // The lookup finds a goal for each id, because entries without one were erased just above.
        const DayGoal& goal = *Quests().GetDayGoalById(id);
        if (goal.IsReadyToDelete(User().quests))
            continue;
        auto entry = std::ranges::find(gui.lastDayGoals, id, &DayGoalProgress::DayGoalId);
        QuestsWrapperPresenter& block = AddBlock(goal, *entry);
        block.SetupWrapper();
        block.SetupOldQuests();
        block.UpdateProgress();
        _questsWrapperPresenters.emplace_back(block);
        // The block is placed at once, while its animation is only queued for later.
        UpdateLayout();
        steps.Append(block.ShowAnimation());
    }

    // The count is taken before anything new is listed. It decides both whether the other goals
    // are covered and whether new quests come in.
    const int readyToReward = ReadyToRewardsDayGoalsCount();
    for (const Ref<QuestsWrapperPresenter>& block : _questsWrapperPresenters)
        steps.Append(block->RemoveCompletedQuests());
    // Finished quests leave first, then finished goals, then the covers are laid, and the layout
    // closes the gaps last. The goals' states are read now, while the animations play when the
    // sequence reaches them.
    steps.Append(RemoveCompletedDayGoals());
    steps.Append(UpdateDayGoalsOnHold(readyToReward > 0));
    steps.AppendCallback([this] { UpdateLayout(); });

    // While a present waits, nothing new comes in: the player collects it first.
    if (readyToReward == 0) {
        for (const auto& active : User().quests.activeQuests) {
            if (IsAlreadyShown(active->Id))
                continue;
            const DayGoal* goal = Quests().GetDayGoalByQuestId(active->Id);
            if (!goal) {
                Log::Error("The active quest {} belongs to no day goal, so the organiser does not list it.",
                           active->Id);
                continue;
            }
            // Several active quests can share a goal, so an existing block is reused and a new one
            // is made only when there is none.
            QuestsWrapperPresenter* block = GetPresenterForDayGoal(*goal);
            if (!block) {
                gui.lastDayGoals.push_back({.DayGoalId = goal->id});
                block = &AddBlock(*goal, gui.lastDayGoals.back());
                _questsWrapperPresenters.emplace_back(*block);
                block->SetupWrapper();
                block->UpdateProgress();
                UpdateLayout();
                Node& node = block->GetNode();
                // UpdateLayout has just given the block its y. Only x is moved off screen, and
                // later layouts keep it, since they change y alone.
                node.SetAnchoredPosition({OffScreenX, node.AnchoredPosition().y});
            }
            steps.Append(block->ShowAppearing());
            steps.Append(block->SetupNewQuests());
        }
    }

    CheckAd(steps);
    // The opening pause is left out of the reported time: a sequence of 2.3 seconds counts as 1.8.
    SetAdditionalShowDuration(steps.TotalSeconds() - ListDelaySeconds);
}

bool OrganizerWindowController::IsAlreadyShown(std::string_view questId) const
{
    return std::ranges::any_of(_questsWrapperPresenters, [&](const Ref<QuestsWrapperPresenter>& block) {
        return block && block->IsAlreadyShown(questId);
    });
}

// Goals are compared by address, not by id, so the argument must be the configuration's own object
// and not a copy. Answers null when no block shows the goal.
QuestsWrapperPresenter* OrganizerWindowController::GetPresenterForDayGoal(const DayGoal& goal) const
{
    for (const Ref<QuestsWrapperPresenter>& block : _questsWrapperPresenters)
        if (block && &block->Goal() == &goal)
            return block.Get();
    return nullptr;
}

int OrganizerWindowController::ReadyToRewardsDayGoalsCount() const
{
    return int(std::ranges::count_if(_questsWrapperPresenters, [](const Ref<QuestsWrapperPresenter>& block) {
        return block->Goal().IsReadyToGetRewards(User().quests);
    }));
}

// Nothing is deleted during the loop. Each block goes in a callback after its hiding animation,
// and its OnDelete signal then takes it out of the list through OnQuestWrapperDelete.
engine::Sequence OrganizerWindowController::RemoveCompletedDayGoals()
{
    engine::Sequence removals(this);
    for (const Ref<QuestsWrapperPresenter>& block : _questsWrapperPresenters) {
        if (!block->Goal().IsReadyToDelete(User().quests))
            continue;
        removals.Append(block->HideAnimation());
        removals.AppendCallback([block] {
            // The block may have gone by the time the callback runs, so the reference is tested
            // again.
            if (block)
                block->Delete();
        });
    }
    return removals;
}

// With hold set, each goal that has no present ready is covered, so the ready ones stand out. A
// goal that is itself on hold is covered in either case, even if it is also ready. Without hold,
// goals that are neither stay as they are.
engine::Sequence OrganizerWindowController::UpdateDayGoalsOnHold(bool hold)
{
    engine::Sequence covers(this);
    for (const Ref<QuestsWrapperPresenter>& block : _questsWrapperPresenters) {
        const DayGoal& goal = block->Goal();
        const bool onHold = goal.IsOnHold(User().quests);
        const bool ready = goal.IsReadyToGetRewards(User().quests);
        if (onHold || (hold && !ready))
            covers.Append(block->ShowOnHold());
        else if (ready)
            covers.Append(block->ShowTapToGetRewards());
    }
    return covers;
}

namespace {

/// The blocks whose goal is on hold go last; the order is otherwise kept.
std::vector<QuestsWrapperPresenter*> InListOrder(const std::vector<Ref<QuestsWrapperPresenter>>& blocks)
{
    std::vector<QuestsWrapperPresenter*> ordered;
    for (const Ref<QuestsWrapperPresenter>& block : blocks)
        if (block)
            ordered.push_back(block.Get());
    // Held blocks are moved aside and appended in the order they were met: A, B on hold, C becomes
    // A, C, B.
    std::vector<QuestsWrapperPresenter*> held;
    std::erase_if(ordered, [&](QuestsWrapperPresenter* block) {
        const bool onHold = block->Goal().IsOnHold(User().quests);
        if (onHold)
            held.push_back(block);
        return onHold;
    });
    ordered.insert(ordered.end(), held.begin(), held.end());
    return ordered;
}

} // namespace

// Places the blocks at once. A first block 200 high at -35 puts the next item at -265, and the
// advertisement, when available, takes that place ahead of the second block.
void OrganizerWindowController::UpdateLayout()
{
    float y = ListTop;
    bool first = true;
    for (QuestsWrapperPresenter* block : InListOrder(_questsWrapperPresenters)) {
        // The block arranges its own content first, because its height is read just below.
        block->UpdateLayout();
        block->SetPos({block->GetNode().AnchoredPosition().x, y});
        y -= block->GetHeight() + BlockSpacing;
        if (std::exchange(first, false) && _adAvailable) {
            Node& ad = _adQuestGoal->GetNode();
            ad.SetAnchoredPosition({0, y});
            y -= ad.Size().y + BlockSpacing;
        }
    }
    Node& container = *_questsContainer;
    // The container becomes as tall as the stack, including the spacing after the last item, so
    // one block 200 high gives 265.
    container.SetSize({container.Size().x, -y});
}

// Glides the items to their places, with the same stacking as UpdateLayout but from the higher top
// used with the advertisement. The moves start right away and are not steps of the returned
// sequence, so waiting on it does not wait for them. The container takes its new size immediately.
engine::Sequence OrganizerWindowController::UpdateWithAnimation()
{
    float y = ListTopWithAd;
    bool first = true;
    for (QuestsWrapperPresenter* block : InListOrder(_questsWrapperPresenters)) {
        tween::AnchoredMoveY(block->GetNode(), y, RestackSeconds);
        y -= block->GetHeight() + BlockSpacing;
        if (std::exchange(first, false) && _adAvailable) {
            Node& ad = _adQuestGoal->GetNode();
            tween::AnchoredMoveY(ad, y, RestackSeconds);
            y -= ad.Size().y + BlockSpacing;
        }
    }
    Node& container = *_questsContainer;
    container.SetSize({container.Size().x, -y});
    return engine::Sequence(this);
}

// Queues the advertisement's entrance at the end of the given sequence. True means that the
// entrance was queued; without a connection the callback still shows nothing.
bool OrganizerWindowController::CheckAd(engine::Sequence sequence)
{
    _adQuestGoal->GetNode().SetActive(false);
    if (_questsWrapperPresenters.empty())
        return false;
    // The player needs at least 3 completed quests, and the placement is asked about only after
    // that.
    if (int(User().quests.completedQuests.size()) <= QuestsBeforeAd ||
        !Game().AdvertisingController().AdPlacementAvailable(AdPlacementType::Organiser))
        return false;
    _internetAvailable = Hub().ServerController().CheckInternet();
    sequence.AppendCallback([this] {
        if (!_internetAvailable)
            return;
        // The flag must be set before UpdateWithAnimation, which leaves room for the advertisement
        // only when it is true.
        _adAvailable = true;
        _adQuestGoal->GetNode().SetActive(true);
        _adQuestGoal->Group().SetAlpha(0);
        tween::Fade(_adQuestGoal->Group(), 1, AdFadeSeconds);
        UpdateWithAnimation();
    });
    return true;
}

void OrganizerWindowController::OnQuestWrapperDelete(QuestsWrapperPresenter& block)
{
    // Dead references are cleared along with the deleted block, and the layout then closes the
    // gap.
    std::erase_if(_questsWrapperPresenters,
                  [&](const Ref<QuestsWrapperPresenter>& shown) { return !shown || shown.Get() == &block; });
    UpdateLayout();
}

void OrganizerWindowController::OnQuestComplete()
{
    SetInputEnabled(false);
}

// Splits at the first underscore: "cook_2" gives "cook" and "2". An id without an underscore, with
// a blank half, or with a second underscore such as "cook_2_b" is logged and the window stays as
// it is.
void OrganizerWindowController::ShowCharacterInfo(const std::string& id)
{
    const auto split = id.find('_');
    const std::string character = split == std::string::npos ? std::string() : id.substr(0, split);
    const std::string variant = split == std::string::npos ? std::string() : id.substr(split + 1);
    const auto blank = [](const std::string& part) {
        return part.find_first_not_of(" \t") == std::string::npos || part.find('_') != std::string::npos;
    };
    if (blank(character) || blank(variant)) {
        Log::Error("Wrong character id format: {} is not {{CharacterId}}_{{VariantId}}", id);
        return;
    }
    const auto* personage = Config().PersonagesModel->GetPersonageByID(character);
    const auto* variation = [&]() -> const PersonageVariation* {
        if (!personage)
            return nullptr;
        const auto found = std::ranges::find(personage->variations, variant, &PersonageVariation::variation);
        return found == personage->variations.end() ? nullptr : &*found;
    }();
    // An unknown character and an unknown variant both end here, with the same message.
    if (!variation) {
        Log::Error("Wrong character id {}", id);
        return;
    }
    // The tab is turned on first, so that its handler has activated the panel before the character
    // is shown.
    _charactersPanelToggle->SetOn(true);
    _charactersPanel->ShowCharacterInfo(*variation);
}

// Answers the progress bar for "progress", otherwise the element of the quest with that id. An
// empty or unlisted id falls back to the first block with active presenters, and null is returned
// when there is none.
Node* OrganizerWindowController::GetTutorialElement(std::string_view id)
{
    if (id == "progress")
        return &_progressBar->GetNode();
    if (!id.empty())
        for (const Ref<QuestsWrapperPresenter>& block : _questsWrapperPresenters)
            if (block && block->IsWrapperContainsQuest(id))
                return block->GetTutorialElement(id);
    for (const Ref<QuestsWrapperPresenter>& block : _questsWrapperPresenters)
        if (block && block->HaveActivePresenters())
            return block->GetTutorialElement({});
    return nullptr;
}

} // namespace game
