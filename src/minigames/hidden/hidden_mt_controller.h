#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "minigames/hidden/hidden_bottom_panel_controller.h"

#include <vector>

namespace game {

class HiddenBonusItem;
class HiddenStoryItem;
class HiddenWindowController;
class RewardItemPresenter;

/// What the end screen shows: every thing of the game, found or not, and the game's reward table.
struct HiddenMTModel {
    std::vector<HiddenMTItemModel> Items;
    HiddenRewardModel RewardModel;
};

/// The end screen of the hidden-object game: the story things pop in, the secrets follow with the coins counting up
/// for each one found, the prizes for finding every secret come last. A tap during the show jumps to its end; the next
/// tap collects, once.
class HiddenMTController final : public Component {
public:
    /// The reward model's id, the same for every hidden-object game.
    static constexpr const char* RewardId = "alksdjhflkajhsdfkjhasldkjfhkj";

    static void Describe(Fields<HiddenMTController>& fields);

    void Show(HiddenWindowController& window, HiddenMTModel model);

    int CountStoryReward() const;
    int CountBonusReward() const;
    int CountFullReward() const;
    /// The coins that the counter shows.
    int Count() const { return _count; }
    bool ShowEnded() const { return _mtEnd; }
    bool Collected() const { return _collected; }
    bool AllItems() const { return _allItems; }
    Button& TapToContinue() const { return *_tapToContinueButton; }
    const std::vector<Ref<RewardItemPresenter>>& Prizes() const { return _rewards; }

private:
    void OnCreated() override;

    void ShowStart();
    void SetupItems();
    void SetupRewards();
    void ShowProcess();
    void SecretItemsSequence();
    void Shown();
    void ButtonFade();
    void Hide();
    void GetReward();
    void SetCount(int count);
    int SecretCount() const;
    int FoundSecretCount() const;

    std::vector<Ref<HiddenStoryItem>> _hiddenStoryItems;
    std::vector<Ref<HiddenBonusItem>> _hiddenBonusItems;
    Ref<Label> _moneyCounter;
    Ref<Node> _moneyReward;
    Ref<Node> _moneyGlow;
    Ref<RewardItemPresenter> _prizeTemplate;
    Ref<Node> _secretGameObject;
    Ref<Node> _secretRewardsContainer;
    Ref<Button> _tapToContinueButton;
    Ref<Image> _background;
    Ref<Label> _title;
    Ref<Label> _storyItemsTitle;
    Ref<Label> _secretItemsTitle;
    Ref<Label> _storyRewardTitle;
    Ref<Label> _secretRewardTitle;
    Ref<Label> _tapToContinueText;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> _card;
    float _compactCardHeight = 0;
    float _fullCardHeight = 0;

    std::vector<Ref<HiddenStoryItem>> _usedStoryItems;
    std::vector<Ref<HiddenBonusItem>> _usedBonusItems;
    std::vector<Ref<RewardItemPresenter>> _rewards;
    Ref<HiddenWindowController> _hiddenWindowController;
    HiddenMTModel _hiddenMTModel;
    engine::Sequence _fadeSequence;
    engine::Sequence _showSequence;
    engine::Sequence _secretSequence;
    engine::Sequence _textSequence;
    int _count = 0;
    bool _allItems = false;
    bool _mtEnd = false;
    bool _collected = false;
};

} // namespace game
