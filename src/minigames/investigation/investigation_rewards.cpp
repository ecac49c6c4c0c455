/*
 * Shows what an investigation earned, first slot by slot in a toast, then all together on the
 * completion panel. The toast only reports, and calls back once it has faded. The completion panel
 * adds the amounts up, hands one sum to the reward controller and then reveals its parts in turn.
 * Presses read in Update hurry both along, and on the completion panel a further press raises
 * Closed.
 */
#include "minigames/investigation/investigation_rewards.h"

#include "core/number_format.h"
#include "engine/assets/localization.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/economy/rewards/reward_controller.h"
#include "minigames/investigation/slot_presenter.h"
#include "model/config/reward_model.h"

#include <algorithm>

namespace game::investigation {
namespace {

namespace tween = engine::tween;

bool NewPress()
{
    return engine::Input::Current().WasPressed(engine::MouseButton::Left);
}

} // namespace

REGISTER_COMPONENT(RewardPanelPresenter);
REGISTER_COMPONENT(RewardPresenter);
REGISTER_COMPONENT(CompletionPanel);

void RewardPanelPresenter::Describe(Fields<RewardPanelPresenter>& fields)
{
    fields.Required("text", &RewardPanelPresenter::_text);
    fields.Required("group", &RewardPanelPresenter::_group);
}

void RewardPanelPresenter::Show(int attempt, const MoneyRewardItem& reward, std::function<void()> onCloseCallback)
{
    _text->SetComposedText([attempt, value = reward.reward.Value()] {
        return engine::Translate("Investigation_TryToast", engine::Translate(InvestigationModel::TryTerm(attempt))) +
               fmt::format("\n<size=60%><sprite=0> +{}</size>", FormatAmount(value));
    });
    GetNode().SetActive(true);
    // The sequence reads the callback from this field when it ends, so a restarted sequence, built
    // by an earlier Show, still calls the newest one.
    _currentCallback = std::move(onCloseCallback);
    if (_animation.IsAlive()) {
        _animation.Restart();
        return;
    }
    _group->SetAlpha(0);
    // One second in, two at rest and one out make four seconds. Keep goes with the Restart above,
    // which plays this same sequence again.
    _animation = engine::Sequence(Ref(this))
                     .Append(tween::Fade(_group, 1, 1))
                     .AppendInterval(2)
                     .Append(tween::Fade(_group, 0, 1))
                     .AppendCallback([this] {
                         GetNode().SetActive(false);
                         // Emptied before the call, so a callback that calls Show again does not
                         // lose the new callback.
                         if (auto callback = std::exchange(_currentCallback, nullptr))
                             callback();
                     });
    _animation.Keep();
}

void RewardPanelPresenter::Update()
{
    if (_animation.IsPlaying() && NewPress())
        _animation.Complete();
}

void RewardPresenter::Describe(Fields<RewardPresenter>& fields)
{
    fields.Required("icon", &RewardPresenter::_icon);
    fields.Required("reward", &RewardPresenter::_reward);
}

RewardPresenter& RewardPresenter::Clone(const engine::Template& prefab, Node& parent,
                                        std::shared_ptr<const engine::Sprite> sprite, const MoneyRewardItem& reward)
{
    RewardPresenter& created = prefab.Instantiate<RewardPresenter>(parent);
    created.Init(std::move(sprite), reward);
    return created;
}

void RewardPresenter::Init(std::shared_ptr<const engine::Sprite> sprite, const MoneyRewardItem& reward)
{
    _icon->SetSprite(std::move(sprite));
    ShowAmount(*_reward, reward.reward.Value());
}

void CompletionPanel::Describe(Fields<CompletionPanel>& fields)
{
    fields.Required("rewardPrefab", &CompletionPanel::_rewardPrefab);
    fields.Required("plusPrefab", &CompletionPanel::_plusPrefab);
    fields.Required("additionalRewardText", &CompletionPanel::_additionalRewardText);
    fields.Required("additionalRewardGlow", &CompletionPanel::_additionalRewardGlow);
    fields.Required("sum", &CompletionPanel::_sum);
    fields.Required("panelParent", &CompletionPanel::_panelParent);
    fields.Required("mainObjects", &CompletionPanel::_mainObjects);
    fields.Required("additionalRewardParent", &CompletionPanel::_additionalRewardParent);
    fields.Required("resultParent", &CompletionPanel::_resultParent);
    fields.Required("tapToContinueParent", &CompletionPanel::_tapToContinueParent);
}

void CompletionPanel::GiveReward(const std::vector<Ref<SlotPresenter>>& slots, const MoneyRewardItem& additionalReward,
                                 RewardController& rewardController)
{
    GetNode().SetActive(true);
    _panelParent->GetNode().DestroyChildren();
    // The bonus counts in the total whether or not its row is shown, so the caller passes 0 when
    // it is not earned. Slots worth 30 and 20 with a bonus of 10 give 60, paid as one item.
    int total = additionalReward.reward.Value();
    bool perfect = true;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i > 0)
            _plusPrefab.Instantiate(_panelParent->GetNode());
        const auto reward = slots[i]->Reward().value_or(MoneyRewardItem(0));
        RewardPresenter::Clone(_rewardPrefab, _panelParent->GetNode(), slots[i]->AnswerSprite, reward);
        total += reward.reward.Value();
        // A single slot whose Attempts is not 0 settles this as false for the rest of the loop,
        // and the bonus row stays hidden.
        perfect = perfect && slots[i]->Attempts == 0;
    }

    auto model = std::make_shared<RewardModel>();
    model->id = RewardId;
    model->rewards.push_back(std::make_shared<MoneyRewardItem>(total));
    ShowAmount(*_sum, total);
    _additionalRewardParent->GetNode().SetActive(perfect);
    if (perfect)
        ShowAmount(*_additionalRewardText, additionalReward.reward.Value());

    // No receiver: the reward window waits for the game's window to hide, and opens over the world.
    _total = total;
    // Applied before Reveal, so pressing through the animation has no bearing on what is paid.
    rewardController.ApplyReward(
        {.StartDelay = 0.5f, .RewardModel = std::move(model), .RewardType = RewardType::MINIGAME_REWARD}, true, true,
        nullptr);
    Reveal(perfect);
}

// Each group waits 0.5 seconds and fades in for 0.5, so five groups take 5 seconds; a perfect case
// has a sixth and the 0.2 second glow, 6.2 in all. The groups turn transparent while the sequence
// is built, so none shows before its turn.
void CompletionPanel::Reveal(bool perfect)
{
    _tapToClose = false;
    _animSequence = engine::Sequence(Ref(this));
    const auto add = [this](CanvasGroup& group) {
        group.SetAlpha(0);
        _animSequence.AppendInterval(0.5f).Append(tween::Fade(group, 1, 0.5f));
    };
    add(GetNode().Require<CanvasGroup>());
    add(*_mainObjects);
    add(*_panelParent);
    if (perfect) {
        _additionalRewardGlow->SetLocalScale(0);
        add(*_additionalRewardParent);
        _animSequence.Append(tween::Scale(_additionalRewardGlow, 1, 0.2f));
    }
    add(*_resultParent);
    add(*_tapToContinueParent);
    _animSequence.OnComplete([this] { _tapToClose = true; });
}

void CompletionPanel::Update()
{
    if (!NewPress() || _closed)
        return;
    if (!_tapToClose) {
        // A press during the reveal only finishes it; the next one closes. The flag is set here by
        // hand, so that this does not depend on OnComplete.
        _tapToClose = true;
        _animSequence.Complete();
        return;
    }
    // Set before raising, so that no further press can raise Closed again.
    _closed = true;
    Closed.Raise();
}

} // namespace game::investigation
