/*
 * Builds and animates one day goal block of the organiser, and keeps the saved list of shown
 * quests in step with it. After Clone, SetupWrapper dresses the block, SetupOldQuests restores the
 * items recorded in the player's state, and SetupNewQuests then adds the quests that became active
 * since. Animations are returned as sequences, and some changes happen only in their callbacks. A
 * change of items or covers runs UpdateLayout, which sets the height that GetHeight reports. A tap
 * on the finished goal's present ends the block through Delete. A small second component offers a
 * video instead.
 */
#include "meta/story/organiser/quests_wrapper_presenter.h"

#include "services/statistics/statistic_controller.h"

#include "core/game_controller.h"
#include "engine/clips/clip_player.h"
#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/rewards/present_presenter.h"
#include "meta/story/organiser/organiser_reward.h"
#include "meta/story/organiser/quest_goal_presenter.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"

#include <cmath>

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float OffScreenX = 1500;
constexpr float ItemFadeSeconds = 0.3f;
constexpr float AppearJumpHeight = 3;
constexpr float AppearSeconds = 0.5f;
constexpr float ProgressSeconds = 0.33f;
constexpr Vec3 CoverPunch{0.1f, 0.1f, 0.1f};
constexpr float CoverPunchSeconds = 0.66f;
constexpr float CoverPunchDelay = 0.2f;
/// Where the flying present starts, in the block.
constexpr Vec3 PresentStart{406, -22, 0};

const GoalColours Green{{0.6392157f, 0.8627451f, 0.4862745f, 1},
                        {0.9294118f, 0.9882353f, 0.7176f, 1},
                        {0.2705882f, 0.5529412f, 0.2235294f, 1}};
const GoalColours Violet{
    {0.7254902f, 0.6156863f, 0.9529f, 1}, {0.8823529f, 0.852f, 1, 1}, {0.3686275f, 0.3215686f, 0.6235294f, 1}};

const QuestData& Progress()
{
    return User().quests;
}

// Looks at all quests of the goal, started or not, to match the total that UpdateProgress divides
// by.
int CompletedOf(const DayGoal& goal)
{
    return int(
        std::ranges::count_if(goal.quests, [](const std::string& id) { return Progress().IsQuestCompleted(id); }));
}

} // namespace

const GoalColours& GoalColours::Of(DayGoalType type)
{
    return type == DayGoalType::Detective ? Violet : Green;
}

REGISTER_COMPONENT(QuestsWrapperPresenter);

void QuestsWrapperPresenter::Describe(Fields<QuestsWrapperPresenter>& fields)
{
    fields.Required("leftHeader", &QuestsWrapperPresenter::_leftHeader);
    fields.Required("rightHeader", &QuestsWrapperPresenter::_rightHeader);
    fields.Required("leftBackground", &QuestsWrapperPresenter::_leftBackground);
    fields.Required("rightBackground", &QuestsWrapperPresenter::_rightBackground);
    fields.Required("detectiveIcon", &QuestsWrapperPresenter::_detectiveIcon);
    fields.Required("decorativeIcon", &QuestsWrapperPresenter::_decorativeIcon);
    fields.Required("progressBarBack1", &QuestsWrapperPresenter::_progressBarBack1);
    fields.Required("progressBarBack2", &QuestsWrapperPresenter::_progressBarBack2);
    fields.Required("detectiveProgressBarBack", &QuestsWrapperPresenter::_detectiveProgressBarBack);
    fields.Required("decorativeProgressBarBack", &QuestsWrapperPresenter::_decorativeProgressBarBack);
    fields.Required("title", &QuestsWrapperPresenter::_title);
    fields.Required("completedText", &QuestsWrapperPresenter::_completedText);
    fields.Required("tapToGetText", &QuestsWrapperPresenter::_tapToGetText);
    fields.Required("progressText", &QuestsWrapperPresenter::_progressText);
    fields.Required("progress", &QuestsWrapperPresenter::_progress);
    fields.Required("progressValueContainer", &QuestsWrapperPresenter::_progressValueContainer);
    fields.Required("questsContainer", &QuestsWrapperPresenter::_questsContainer);
    fields.Required("questGoalPresenterPrefab", &QuestsWrapperPresenter::_questGoalPresenterPrefab);
    fields.Required("presentAnimation", &QuestsWrapperPresenter::_presentAnimation);
    fields.Required("onHoldWrapper", &QuestsWrapperPresenter::_onHoldWrapper);
    fields.Required("tapToGetWrapper", &QuestsWrapperPresenter::_tapToGetWrapper);
    fields.Required("canvasGroup", &QuestsWrapperPresenter::_canvasGroup);
    fields.Required("prizeBtn", &QuestsWrapperPresenter::_prizeBtn);
    fields.Required("tapToGetPrizeBtn", &QuestsWrapperPresenter::_tapToGetPrizeBtn);
    fields.Required("presentPresenterPrefab", &QuestsWrapperPresenter::_presentPresenterPrefab);
}

QuestsWrapperPresenter& QuestsWrapperPresenter::Clone(Node& parent, const DayGoal& dayGoal,
                                                      DayGoalProgress& progress) const
{
    Node& copy = GetNode().Clone(parent);
    copy.SetActive(true);
    auto& block = copy.Require<QuestsWrapperPresenter>();
    block.Init(dayGoal, progress);
    return block;
}

// The entry only receives the goal's id and is not kept; Entry finds it again by that id. The
// buttons are connected without clearing, so this must run once per copy, as Clone does.
void QuestsWrapperPresenter::Init(const DayGoal& dayGoal, DayGoalProgress& progress)
{
    _dayGoal = &dayGoal;
    progress.DayGoalId = dayGoal.id;
    _prizeBtn->Clicked.Connect(this, &QuestsWrapperPresenter::OnPresentBtn);
    _tapToGetPrizeBtn->Clicked.Connect(this, &QuestsWrapperPresenter::OnPresentBtn);
    _onHoldWrapper->SetAlpha(0);
    _tapToGetWrapper->SetAlpha(0);
    _tapToGetWrapper->GetNode().SetActive(false);
    _onHoldWrapper->GetNode().SetActive(false);
    _completedText->GetNode().SetActive(false);
}

void QuestsWrapperPresenter::SetupWrapper()
{
    const GoalColours& colours = GoalColours::Of(_dayGoal->GoalType);
    _title->SetTerm(_dayGoal->id);
    for (Image* header : {_leftHeader.Get(), _rightHeader.Get()})
        header->SetColor(colours.header);
    for (Image* body : {_leftBackground.Get(), _rightBackground.Get()})
        body->SetColor(colours.body);
    for (Label* text : {_title.Get(), _completedText.Get(), _tapToGetText.Get()})
        text->SetColor(colours.font);
    const bool detective = _dayGoal->GoalType == DayGoalType::Detective;
    _detectiveIcon->SetActive(detective);
    _decorativeIcon->SetActive(!detective);
    const std::string& back = detective ? _detectiveProgressBarBack : _decorativeProgressBarBack;
    _progressBarBack1->SetSprite(back);
    _progressBarBack2->SetSprite(back);
}

// Searched anew on each call, because a kept reference could dangle when other goals' entries come
// and go. The result is good only until the list changes, and once Delete has removed the entry
// this throws.
DayGoalProgress& QuestsWrapperPresenter::Entry() const
{
    std::vector<DayGoalProgress>& goals = User().guiState.lastDayGoals;
    const auto entry =
        std::ranges::find_if(goals, [this](const DayGoalProgress& goal) { return goal.DayGoalId == _dayGoal->id; });
    if (entry == goals.end())
        throw std::logic_error("The organiser lost the entry of goal " + _dayGoal->id);
    return *entry;
}

QuestGoalPresenter& QuestsWrapperPresenter::AddItem(std::shared_ptr<QuestItemModel> quest)
{
    QuestGoalPresenter& item = _questGoalPresenterPrefab->Clone(*_questsContainer, std::move(quest), *_dayGoal);
    // The callback holds a Ref and tests it, so a tap that comes after the block is gone does
    // nothing.
    item.OnQuestComplete = [block = Ref<QuestsWrapperPresenter>(*this)] {
        if (block)
            block->OnQuestComplete.Raise();
    };
    _questGoalPresenters.emplace_back(item);
    UpdateLayout();
    return item;
}

// Walks the saved ids from the end, so the latest one is listed on top. With a, b, c saved and b
// no longer active, the items are c and then a, and the saved list becomes a, c. Nothing is
// animated, so the sequence is empty.
engine::Sequence QuestsWrapperPresenter::SetupOldQuests()
{
    std::vector<std::string>& ids = Entry().QuestIds;
    for (auto id = ids.rbegin(); id != ids.rend();) {
        if (Progress().IsQuestActive(*id)) {
            AddItem(Config().QuestModel->GetQuestById(*id));
            ++id;
        } else {
            // The base of a reverse iterator lies one past its element, so the base of the next
            // one is the id to drop. What erase returns, turned back into a reverse iterator,
            // stands on the id before it, which is the next to visit.
            id = decltype(id)(ids.erase(std::next(id).base()));
        }
    }
    return engine::Sequence(this);
}

// Has to run after SetupOldQuests: the test for listed quests looks at the items, not at the saved
// ids, so saved quests would otherwise be recorded twice. The entrances play one after another at
// 1.7 s each, so two new quests take 3.4 s.
engine::Sequence QuestsWrapperPresenter::SetupNewQuests()
{
    engine::Sequence entrances(this);
    for (const auto& active : Progress().activeQuests) {
        // Goals are compared by address, so the block's goal must be the very object that the
        // quest model returns.
        if (!active->proto || IsWrapperContainsQuest(active->Id) ||
            Config().QuestModel->GetDayGoalByQuestId(active->Id) != _dayGoal)
            continue;
        Entry().QuestIds.push_back(active->Id);
        QuestGoalPresenter& item = AddItem(active->proto);
        item.Group().SetAlpha(0);
        OnQuestAdded.Raise(item);
        entrances.Append(item.ShowAnimation());
    }
    return entrances;
}

// Only collects the removals, which run when the sequence plays. The list therefore does not
// change under this loop, and a completed item stays listed until its own callback.
engine::Sequence QuestsWrapperPresenter::RemoveCompletedQuests()
{
    engine::Sequence removals(this);
    for (const Ref<QuestGoalPresenter>& item : _questGoalPresenters) {
        if (!Progress().IsQuestCompleted(item->Quest()->id))
            continue;
        // The item is captured by value, since a reference into the list would go wrong once an
        // earlier callback had erased from it.
        removals.AppendCallback([this, item] {
            if (!item)
                return;
            // The saved id goes first, while the item can still name its quest. The item leaves
            // the list before its node is destroyed, so UpdateLayout does not meet it.
            std::erase(Entry().QuestIds, item->Quest()->id);
            std::erase(_questGoalPresenters, item);
            item->DestroyNode();
            UpdateLayout();
            OnQuestRemoved.Raise();
        });
    }
    return removals;
}

// The text changes at once and the slider follows in 0.33 s. With 3 of 8 quests done the share is
// 37.5 percent and the text says 38%; with 1 of 8 it is 12.5 and the text says 12%.
void QuestsWrapperPresenter::UpdateProgress()
{
    const int completed = CompletedOf(*_dayGoal);
    const int count = int(_dayGoal->quests.size());
    const float share = count ? float(completed) / float(count) : 0;
    const bool finished = completed == count;
    tween::Float(
        *_progress, [this] { return _progress->Value(); }, [this](float v) { _progress->SetValue(v); }, share,
        ProgressSeconds)
        .OnComplete([this, finished] {
            // Updated only when the slider arrives, so a goal that has just been finished does not
            // give its present before then.
            _rewardAvailable = finished;
            _presentAnimation->Play(finished ? "Present_jumping_pink" : "Present_idle_pink", engine::Repeat::Loop);
        });
    // Half goes to the even neighbour.
    _progressText->SetText(fmt::format("{}%", int(std::nearbyint(share * 100))));
    const bool withReward = _dayGoal->dayGoalReward != nullptr;
    _prizeBtn->GetNode().SetActive(withReward);
    _progressValueContainer->SetActive(withReward);
}

// Stacks downwards from 0, so y ends as minus the height used. Two items of 100 and an on-hold
// cover of 50 land at 0, -100 and -200 and leave y at -250; with a header of 60 the block becomes
// 310 high. The width stays as it was.
void QuestsWrapperPresenter::UpdateLayout()
{
    float y = 0;
    for (const Ref<QuestGoalPresenter>& item : _questGoalPresenters) {
        item->GetNode().SetAnchoredPosition({0, y});
        y -= item->GetHeight();
    }
    for (const auto& [shown, cover] : {std::pair(_isOnHold, _onHoldWrapper), std::pair(_isTapToGet, _tapToGetWrapper)})
        if (shown) {
            cover->GetNode().SetAnchoredPosition({0, y});
            y -= cover->GetNode().Size().y;
        }
    const Vec2 size = GetNode().Size();
    GetNode().SetSize({size.x, _leftHeader->GetNode().Size().y - y});
}

void QuestsWrapperPresenter::SetPos(Vec2 position)
{
    GetNode().SetAnchoredPosition(position);
}

float QuestsWrapperPresenter::GetHeight() const
{
    return GetNode().Size().y;
}

engine::Sequence QuestsWrapperPresenter::ShowAnimation()
{
    // It comes back in one step, as it was; only its quests fade in.
    Node& node = GetNode();
    // Parked off screen at once, with its y kept, until the sequence puts x back to 0. The fades
    // all start at time 0, so they take 0.3 s however many items there are.
    node.SetAnchoredPosition({OffScreenX, node.AnchoredPosition().y});
    for (const Ref<QuestGoalPresenter>& item : _questGoalPresenters)
        item->Group().SetAlpha(0);

    engine::Sequence entrance(this);
    entrance.Insert(0, tween::AnchoredMoveX(node, 0, 0));
    for (const Ref<QuestGoalPresenter>& item : _questGoalPresenters)
        entrance.Insert(0, tween::Fade(item->Group(), 1, ItemFadeSeconds));
    return entrance;
}

engine::Sequence QuestsWrapperPresenter::ShowAppearing()
{
    Node& node = GetNode();
    // Taking the anchored x off the local position gives the spot where the anchored x is 0: from
    // local 1400 and anchored 1500 the block lands at local -100. Both are read now, so the block
    // must be placed before this call.
    const Vec3 home = node.LocalPosition() - Vec3(node.AnchoredPosition().x, 0, 0);
    return engine::Sequence(this).Append(tween::LocalJump(node, home, AppearJumpHeight, AppearSeconds));
}

engine::Sequence QuestsWrapperPresenter::ShowOnHold()
{
    // The flag comes before UpdateLayout, which makes room only for a cover marked as shown. The
    // room is there at once, while the cover becomes visible when the sequence plays.
    _isOnHold = true;
    _onHoldWrapper->GetNode().SetActive(true);
    UpdateLayout();
    return engine::Sequence(this).Append(tween::Fade(_onHoldWrapper, 1, 0));
}

engine::Sequence QuestsWrapperPresenter::ShowTapToGetRewards()
{
    _isTapToGet = true;
    _tapToGetWrapper->GetNode().SetActive(true);
    UpdateLayout();
    _progress->GetNode().SetActive(false);
    _completedText->GetNode().SetActive(true);
    // This loop has no end, so it runs on its own; inside the returned sequence it would keep that
    // from finishing.
    tween::PunchScale(_tapToGetWrapper->GetNode(), CoverPunch, CoverPunchSeconds, {.vibrato = 1, .elasticity = 1})
        .After(CoverPunchDelay)
        .Loops(engine::Tween::Forever);
    return engine::Sequence(this).Append(tween::Fade(_tapToGetWrapper, 1, 0));
}

// Takes no time and only makes the block transparent: its node, its saved entry and its height
// remain.
engine::Sequence QuestsWrapperPresenter::HideAnimation()
{
    return engine::Sequence(this).Append(tween::Fade(_canvasGroup, 0, 0));
}

// The entry goes first, so listeners of OnDelete find the saved list without this goal. The block
// still lives while they run, but they must not call a method that needs Entry.
void QuestsWrapperPresenter::Delete()
{
    std::erase_if(User().guiState.lastDayGoals,
                  [this](const DayGoalProgress& entry) { return entry.DayGoalId == _dayGoal->id; });
    OnDelete.Raise(*this);
    DestroyNode();
}

bool QuestsWrapperPresenter::IsWrapperContainsQuest(std::string_view questId) const
{
    return std::ranges::any_of(_questGoalPresenters,
                               [&](const Ref<QuestGoalPresenter>& item) { return item->Quest()->id == questId; });
}

Node* QuestsWrapperPresenter::GetTutorialElement(std::string_view questId) const
{
    for (const Ref<QuestGoalPresenter>& item : _questGoalPresenters)
        if (questId.empty() || item->Quest()->id == questId)
            return item->GetTutorialElement();
    return nullptr;
}

void QuestsWrapperPresenter::OnPresentBtn()
{
    if (!_rewardAvailable)
        return;
    // Refers to the goal itself, not to a member of the block, because it is still needed after
    // Delete has destroyed the block. The present moves to the main canvas before that for the
    // same reason: as a child of the block it would go too.
    const DayGoal& goal = *_dayGoal;
    Node& present = _presentPresenterPrefab.Instantiate(GetNode());
    present.Require<PresentPresenter>().Init(PresentType::Present_3);
    present.SetLocalPosition(PresentStart);
    present.SetParent(Views().MainCanvas().GetNode(), engine::Keep::World);

    // The goal leaves the list and its reward is credited in one save, before the panel shows.
    Delete();
    OrganiserMTController::Show({present.Require<PresentPresenter>(), &goal});
    Views().Hide(Window::Organiser);
}

REGISTER_COMPONENT(AdQuestGoalPresenter);

void AdQuestGoalPresenter::Describe(Fields<AdQuestGoalPresenter>& fields)
{
    fields.Required("showAdWindowButton", &AdQuestGoalPresenter::_showAdWindowButton);
    fields.Required("canvasGroup", &AdQuestGoalPresenter::_canvasGroup);
}

// Limit and counts are read on the tap, not at the start, so the event carries what is left at
// that moment: a limit of 5 with 2 watched gives 3.
void AdQuestGoalPresenter::OnStarted()
{
    _showAdWindowButton->Clicked.Connect(this, [] {
        const int limit = Config().ADConfig.MaxWatchingInDay;
        const ADState& watched = User().adState;
        Statistics().SendActionsEvent("video", "open", limit - watched.AdWatchedCount,
                                      limit - watched.StartMatch3AdWatchedCount, std::string("organizer"));
        Views().Hide(Window::Organiser);
        Views().Show(Window::VideoReward, std::string("organizer"));
    });
}

} // namespace game
