/*
 * Fills two rows of slots from the items of a game, matches tapped map parts to them and decides
 * when the game is over. Setup clears what the former game left, fills the rows and starts a first
 * run of UpdateSliders. From then on Match only reports which slot a tap belongs to; opening that
 * slot is the caller's part, and UpdateSliders has to run again afterwards to move the progress
 * and check for the end. The game ends through UpdateSliders or through Finish, and `_finishStart`
 * lets only the first of the two call ShowMT.
 */
#include "minigames/hidden/hidden_bottom_panel_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "meta/economy/rewards/reward_item_presenter.h"
#include "minigames/hidden/hidden_items.h"
#include "minigames/hidden/hidden_tip_controller.h"
#include "minigames/hidden/hidden_window_controller.h"
#include "model/config/reward_items.h"
#include "world/constructions/upgrade_part_component.h"

#include <algorithm>

namespace game {
namespace {

namespace tween = engine::tween;

// The flare crosses from -90 to 90 in half a second and then rests for 10, so a new sweep starts
// every 10.5 seconds.
constexpr float FlareFrom = -90, FlareTo = 90;
constexpr float FlareSeconds = 0.5f, FlarePause = 10;

template <class View>
int OpenCount(const std::vector<Ref<View>>& views)
{
    return int(std::ranges::count_if(views, [](const Ref<View>& view) { return view->IsOpen(); }));
}

/// An empty row shows no progress, rather than the 0/0 of its count.
template <class View>
float Progress(const std::vector<Ref<View>>& views)
{
    // With 2 of 5 open this is 0.4. The counts are cast before the division, as whole numbers
    // would give 0 for a row that is not yet complete.
    return views.empty() ? 0.f : float(OpenCount(views)) / float(views.size());
}

// Model() is null until Init and is not checked here, so `views` must hold filled slots only: the
// used rows, not the full slot lists. Null when no id matches.
template <class View>
BaseHiddenItem* FindById(const std::vector<Ref<View>>& views, std::string_view id)
{
    for (const Ref<View>& view : views)
        if (view->Model()->Id == id)
            return view.Get();
    return nullptr;
}

} // namespace

bool IsHiddenPrize(const IReward& reward)
{
    return dynamic_cast<const EndlessLiveRewardItem*>(&reward) ||
           dynamic_cast<const StartBoosterRewardItem*>(&reward) ||
           dynamic_cast<const GamefieldBoosterRewardItem*>(&reward);
}

REGISTER_COMPONENT(HiddenBottomPanelController);

void HiddenBottomPanelController::Describe(Fields<HiddenBottomPanelController>& fields)
{
    fields.Required("hiddenStoryParent", &HiddenBottomPanelController::_hiddenStoryParent);
    fields.Required("hiddenStoryItems", &HiddenBottomPanelController::_hiddenStoryItems);
    fields.Required("hiddenBonusParent", &HiddenBottomPanelController::_hiddenBonusParent);
    fields.Required("hiddenBonusItems", &HiddenBottomPanelController::_hiddenBonusItems);
    fields.Required("storySlider", &HiddenBottomPanelController::_storySlider);
    fields.Required("bonusSlider", &HiddenBottomPanelController::_bonusSlider);
    fields.Required("presentButton", &HiddenBottomPanelController::_presentButton);
    fields.Required("finishButton", &HiddenBottomPanelController::_finishButton);
    fields.Required("presentHint", &HiddenBottomPanelController::_presentHint);
    fields.Required("textFlare", &HiddenBottomPanelController::_textFlare);
    fields.Required("rewardsContainer", &HiddenBottomPanelController::_rewardsContainer);
    fields.Required("rewardTemplate", &HiddenBottomPanelController::_rewardTemplate);
    fields.Required("rewardDividerPrefab", &HiddenBottomPanelController::_rewardDividerPrefab);
    fields.Required("hiddenTipController", &HiddenBottomPanelController::_hiddenTipController);
}

// The same panel can serve one game after another. The rows are reset before InitItems, which only
// appends to the used lists, and whether the secrets' row is shown can be told only once it has
// been filled.
void HiddenBottomPanelController::Setup(HiddenWindowController& window, const std::vector<HiddenItemModel>& items,
                                        const HiddenGameSettingsModel& settings)
{
    _hiddenWindowController = window;
    ResetSlots(_hiddenStoryItems, _usedStoryItems);
    ResetSlots(_hiddenBonusItems, _usedBonusItems);
    _allStoryItems = true;
    _finishStart = false;
    _finishButton->GetNode().SetActive(false);
    _storySlider->GetNode().SetActive(true);
    _rewardTemplate->GetNode().SetActive(false);

    InitItems(items, HiddenItemType::Story, _hiddenStoryItems, _usedStoryItems);
    InitItems(items, HiddenItemType::Bonus, _hiddenBonusItems, _usedBonusItems);
    _hiddenBonusParent->SetActive(!_usedBonusItems.empty());
    _hintShown = false;
    _presentHint->Rewind();
    // Disconnecting first keeps a single connection however often Setup runs. With two, one press
    // would toggle the hint twice and leave it as it was.
    _presentButton->Clicked.Disconnect(this);
    _presentButton->Clicked.Connect(this, &HiddenBottomPanelController::ShowHint);
    SetRewards(settings.Reward.AllItemReward);
    _storySlider->SetValueWithoutNotify(0);
    _bonusSlider->SetValueWithoutNotify(0);
    StartRoutine(UpdateSliders());

    // The tips get the items from the filled slots, so those that found no slot are not among
    // them.
    std::vector<HiddenItemModel> shown;
    for (const HiddenMTItemModel& entry : GetItems())
        shown.push_back(entry.Item);
    _hiddenTipController->Init(window, settings.HintModel, shown);
}

// `used` holds the first slots of the row in order, so its size is the index of the next free one.
// With 3 slots and 4 items of this type, the fourth finds 3 == 3 and is skipped, while the loop
// goes on.
template <class View>
void HiddenBottomPanelController::InitItems(const std::vector<HiddenItemModel>& items, HiddenItemType type,
                                            const std::vector<Ref<View>>& slots, std::vector<Ref<View>>& used)
{
    for (const HiddenItemModel& item : items) {
        if (item.Type != type)
            continue;
        if (used.size() == slots.size()) {
            Log::Error("hidden game {}: no slot is left for {}; it is left out", _hiddenWindowController->GameId(),
                       item.Id);
            continue;
        }
        const Ref<View>& view = slots[used.size()];
        view->Init(item);
        // The window and the dialog are captured by value, because a tap comes after this loop has
        // ended. The window is tested at the tap and again once the panels are hidden, as it may
        // be gone by then.
        view->ClickCallback = [window = _hiddenWindowController, dialog = item.Dialog] {
            if (window && window->IsPlaying() && window->PanelsActive())
                window->HidePanels([window, dialog] {
                    if (window)
                        window->ShowDialog(dialog);
                });
        };
        used.push_back(view);
    }
}

// The template may sit in the container that is being cleared, so it is spared: the new entries
// are cloned from it. Null rewards leave the preview empty.
void HiddenBottomPanelController::SetRewards(const std::shared_ptr<RewardModel>& rewards)
{
    for (const std::shared_ptr<Node>& child : _rewardsContainer->Children())
        if (child.get() != &_rewardTemplate->GetNode())
            child->Destroy();
    if (!rewards)
        return;
    bool first = true;
    for (const std::shared_ptr<IReward>& reward : rewards->rewards) {
        if (!first)
            _rewardDividerPrefab.Instantiate(*_rewardsContainer);
        first = false;
        if (IsHiddenPrize(*reward))
            _rewardTemplate->Clone(*_rewardsContainer, reward);
    }
}

// Parts that belong to no used slot are passed over. If the first of three overlapping parts is
// mere scenery and the second was found earlier, the result is a miss, even if the third is still
// to be found. The slot isn't opened here, so until the caller does that the same part matches
// again.
HiddenFoundObject HiddenBottomPanelController::Match(const std::vector<UpgradePartComponent*>& parts)
{
    if (parts.empty())
        return {};
    BaseHiddenItem* view = nullptr;
    UpgradePartComponent* part = nullptr;
    // The first part under the pointer that is a thing of the game decides, even one already found.
    for (UpgradePartComponent* candidate : parts) {
        part = candidate;
        const std::string& id = candidate->UpgradeComponentModel()->ID;
        view = FindById(_usedStoryItems, id);
        if (!view)
            view = FindById(_usedBonusItems, id);
        if (view)
            break;
    }
    if (!view || view->IsOpen())
        return {};
    _hiddenTipController->ItemClick(*view->Model());
    return {.BaseHiddenItem = *view, .Found = true, .UpgradePartComponent = *part};
}

// The bars head for the progress at the moment of the call, but the end is judged after the wait,
// from the slots as they are by then. Both take half a second, which gives the bars time to arrive
// before the game ends.
Routine HiddenBottomPanelController::UpdateSliders()
{
    tween::Float(
        this, [slider = _storySlider] { return slider->Value(); },
        [slider = _storySlider](float value) { slider->SetValueWithoutNotify(value); }, Progress(_usedStoryItems),
        SliderSeconds);
    tween::Float(
        this, [slider = _bonusSlider] { return slider->Value(); },
        [slider = _bonusSlider](float value) { slider->SetValueWithoutNotify(value); }, Progress(_usedBonusItems),
        SliderSeconds);
    co_await Wait(EndCheckDelay);
    // Another run of this routine or the finish button may have ended the game during the wait.
    // Without this test ShowMT could be called twice.
    if (_finishStart)
        co_return;
    // Tested before the story row alone, because a complete game also has a complete story row and
    // would otherwise be offered the finish button instead of ending.
    if (AllOpen()) {
        _finishStart = true;
        _hiddenWindowController->Raise("finish_hide");
        _hiddenWindowController->ShowMT();
        co_return;
    }
    if (AllStoryOpen() && _allStoryItems)
        OfferFinish();
}

// Clearing `_allStoryItems` limits this to once per Setup. Later runs of UpdateSliders, as more
// secrets turn up, still find the story row complete and would otherwise raise the events again.
void HiddenBottomPanelController::OfferFinish()
{
    _allStoryItems = false;
    _storySlider->GetNode().SetActive(false);
    _finishButton->GetNode().SetActive(true);
    _hiddenWindowController->Raise("hint_hide");
    _hiddenWindowController->Raise("hidden_finish");
    FinishButtonAnimation();
    _hiddenWindowController->AllStoryItems();
    _finishButton->Clicked.Disconnect(this);
    _finishButton->Clicked.Connect(this, &HiddenBottomPanelController::Finish);
}

// The button stays in place while the player looks for the remaining secrets, so a press can come
// just before or after UpdateSliders ends the game. The flag is set ahead of ShowMT, so a run
// still waiting gives up.
void HiddenBottomPanelController::Finish()
{
    if (_finishStart || !_hiddenWindowController->IsPlaying())
        return;
    _finishStart = true;
    _hiddenWindowController->Raise("hint_hide");
    _hiddenWindowController->Raise("finish_hide");
    _hiddenWindowController->ShowMT();
}

void HiddenBottomPanelController::FinishButtonAnimation()
{
    // The former sequence loops forever, so it has to be killed or it would go on moving the same
    // node beside the new one.
    _flareSequence.Kill();
    _flareSequence = engine::Sequence(this)
                         .Append(tween::LocalMoveX(_textFlare, FlareTo, FlareSeconds).From(FlareFrom))
                         .AppendInterval(FlarePause);
    _flareSequence.Loops(engine::Tween::Forever);
}

// Presses alternate between playing the hint from its start and playing it backwards. Setup
// rewinds the animation and clears `_hintShown` together, so that the first press opens it.
void HiddenBottomPanelController::ShowHint()
{
    _hintShown = !_hintShown;
    if (_hintShown)
        _presentHint->Restart();
    else
        _presentHint->PlayBackwards();
}

// A row without items counts as open, since 0 == 0. In a game without secrets this is therefore
// true as soon as the story row is complete, and the finish button is never offered.
bool HiddenBottomPanelController::AllOpen() const
{
    return AllStoryOpen() && OpenCount(_usedBonusItems) == int(_usedBonusItems.size());
}

bool HiddenBottomPanelController::AllStoryOpen() const
{
    return OpenCount(_usedStoryItems) == int(_usedStoryItems.size());
}

// A snapshot, story things first and then secrets, each in slot order. Slots opened later don't
// change a list already taken.
std::vector<HiddenMTItemModel> HiddenBottomPanelController::GetItems() const
{
    std::vector<HiddenMTItemModel> items;
    for (const Ref<HiddenStoryItem>& view : _usedStoryItems)
        items.push_back({*view->Model(), view->IsOpen()});
    for (const Ref<HiddenBonusItem>& view : _usedBonusItems)
        items.push_back({*view->Model(), view->IsOpen()});
    return items;
}

// Slots are compared by address over the full lists, in use or not. The third story slot and the
// third secret slot both give 2, so the caller has to know the kind. -1 means that the item is not
// a slot of this panel.
int HiddenBottomPanelController::GetIndexOfItem(const BaseHiddenItem& item) const
{
    for (std::size_t i = 0; i < _hiddenStoryItems.size(); ++i)
        if (_hiddenStoryItems[i].Get() == &item)
            return int(i);
    for (std::size_t i = 0; i < _hiddenBonusItems.size(); ++i)
        if (_hiddenBonusItems[i].Get() == &item)
            return int(i);
    return -1;
}

void HiddenBottomPanelController::ActiveBlinkStoryItem(int index, bool active)
{
    // An index outside the row, such as the -1 of GetIndexOfItem, is ignored.
    if (index >= 0 && index < int(_hiddenStoryItems.size()))
        _hiddenStoryItems[std::size_t(index)]->ActiveBlink(active);
}

// "story" names the whole row and "story2" its third slot, as '2' - '0' is 2. An index past the
// end of the row gives null, and so does an unknown name.
Node* HiddenBottomPanelController::GetTutorialElement(std::string_view elementName) const
{
    // Only the last character is an index, so slots 0 to 9 can be named.
    const auto slot = [&](const auto& views) -> Node* {
        // back() needs a name that isn't empty; the lambda runs only after find has matched a word
        // in it.
        const int index = elementName.back() - '0';
        return index >= 0 && index < int(views.size()) ? &views[std::size_t(index)]->GetNode() : nullptr;
    };
    if (elementName.find("story") != elementName.npos)
        return elementName == "story" ? _hiddenStoryParent.Get() : slot(_hiddenStoryItems);
    if (elementName.find("secret") != elementName.npos)
        return elementName == "secret" ? _hiddenBonusParent.Get() : slot(_hiddenBonusItems);
    if (elementName == "finish")
        return &_finishButton->GetNode();
    if (elementName == "hint")
        return &_hiddenTipController->GetNode();
    return nullptr;
}

} // namespace game
