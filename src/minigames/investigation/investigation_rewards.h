#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "model/config/reward_items.h"

namespace engine {
struct Sprite;
}

namespace game {
class RewardController;
} // namespace game

namespace game::investigation {

class SlotPresenter;

/// The toast after a slot: which try it took, and what it earned. It pays nothing.
class RewardPanelPresenter final : public Component {
public:
    static void Describe(Fields<RewardPanelPresenter>& fields);

    void Show(int attempt, const MoneyRewardItem& reward, std::function<void()> onCloseCallback);
    bool IsShown() const { return GetNode().IsActiveSelf(); }

private:
    void Update() override;

    Ref<Label> _text;
    Ref<CanvasGroup> _group;
    engine::Sequence _animation;
    std::function<void()> _currentCallback;
};

/// One slot's reward on the completion panel: its right answer's icon and the amount.
class RewardPresenter final : public Component {
public:
    static void Describe(Fields<RewardPresenter>& fields);

    static RewardPresenter& Clone(const engine::Template& prefab, Node& parent,
                                  std::shared_ptr<const engine::Sprite> sprite, const MoneyRewardItem& reward);
    void Init(std::shared_ptr<const engine::Sprite> sprite, const MoneyRewardItem& reward);

private:
    Ref<Image> _icon;
    Ref<Label> _reward;
};

/// The end of a solved case: every slot's reward, the perfect bonus and the total, which it pays once.
class CompletionPanel final : public Component {
public:
    /// The reward model's id, the same for every investigation.
    static constexpr const char* RewardId = "alksdjhflkajhsdfkjhasldkjfhkjsaff";

    static void Describe(Fields<CompletionPanel>& fields);

    /// Raised once, by the tap after the reveal.
    Signal<> Closed;

    void GiveReward(const std::vector<Ref<SlotPresenter>>& slots, const MoneyRewardItem& additionalReward,
                    RewardController& rewardController);
    /// What the panel paid, 0 before it did.
    int Total() const { return _total; }

private:
    void Update() override;
    void Reveal(bool perfect);

    engine::Template _rewardPrefab;
    engine::Template _plusPrefab;
    Ref<Label> _additionalRewardText;
    Ref<Node> _additionalRewardGlow;
    Ref<Label> _sum;
    Ref<CanvasGroup> _panelParent;
    Ref<CanvasGroup> _mainObjects;
    Ref<CanvasGroup> _additionalRewardParent;
    Ref<CanvasGroup> _resultParent;
    Ref<CanvasGroup> _tapToContinueParent;
    bool _tapToClose = false;
    bool _closed = false;
    int _total = 0;
    engine::Sequence _animSequence;
};

} // namespace game::investigation
