#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "model/minigames/hidden_game_model.h"

#include <string_view>
#include <vector>

namespace engine {
class Slider;
class TweenAnimation;
} // namespace engine

namespace game {

class BaseHiddenItem;
class HiddenBonusItem;
class HiddenStoryItem;
class HiddenTipController;
class HiddenWindowController;
class UpgradePartComponent;
class RewardItemPresenter;
class IReward;

/// Whether a prize for every secret is one that the preview and the end screen show and grant: endless lives and
/// boosters.
bool IsHiddenPrize(const IReward& reward);

/// What a tap on the map found: the panel's slot of the thing (none for a miss) and the part that was tapped.
struct HiddenFoundObject {
    Ref<BaseHiddenItem> BaseHiddenItem;
    bool Found = false;
    Ref<game::UpgradePartComponent> UpgradePartComponent;
};

/// One entry of the end screen: a thing of the game and whether it was found.
struct HiddenMTItemModel {
    HiddenItemModel Item;
    bool IsOpen = false;
};

/// The bottom panel of the hidden-object game: a row of story things to find and a row of secrets, each with its
/// progress, the hint button, a preview of the prize for every secret, and the finish button that comes once every
/// story thing is found. Finding everything ends the game by itself.
class HiddenBottomPanelController final : public Component {
public:
    static constexpr float SliderSeconds = 0.5f;
    static constexpr double EndCheckDelay = 0.5;

    static void Describe(Fields<HiddenBottomPanelController>& fields);

    /// Fills the rows with the items that are on the map. Items beyond the slots are dropped with a log.
    void Setup(HiddenWindowController& window, const std::vector<HiddenItemModel>& items,
               const HiddenGameSettingsModel& settings);

    HiddenFoundObject Match(const std::vector<UpgradePartComponent*>& parts);
    /// Progress of the rows, and, half a second later, the end of the game or the finish button.
    Routine UpdateSliders();
    bool AllOpen() const;
    bool AllStoryOpen() const;
    bool FinishStart() const { return _finishStart; }
    std::vector<HiddenMTItemModel> GetItems() const;

    /// The index of a slot among the slots of its kind.
    int GetIndexOfItem(const BaseHiddenItem& item) const;
    void ActiveBlinkStoryItem(int index, bool active);
    Node* GetTutorialElement(std::string_view elementName) const;

    HiddenTipController& TipController() const { return *_hiddenTipController; }
    const std::vector<Ref<HiddenStoryItem>>& StoryItems() const { return _usedStoryItems; }
    const std::vector<Ref<HiddenBonusItem>>& BonusItems() const { return _usedBonusItems; }
    Button& FinishButton() const { return *_finishButton; }
    Button& PresentButton() const { return *_presentButton; }
    engine::Slider& StorySlider() const { return *_storySlider; }
    engine::Slider& BonusSlider() const { return *_bonusSlider; }

private:
    template <class View>
    void InitItems(const std::vector<HiddenItemModel>& items, HiddenItemType type, const std::vector<Ref<View>>& slots,
                   std::vector<Ref<View>>& used);
    void ShowHint();
    void FinishButtonAnimation();
    void OfferFinish();
    void Finish();
    void SetRewards(const std::shared_ptr<RewardModel>& rewards);

    Ref<Node> _hiddenStoryParent;
    std::vector<Ref<HiddenStoryItem>> _hiddenStoryItems;
    Ref<Node> _hiddenBonusParent;
    std::vector<Ref<HiddenBonusItem>> _hiddenBonusItems;
    Ref<engine::Slider> _storySlider;
    Ref<engine::Slider> _bonusSlider;
    Ref<Button> _presentButton;
    Ref<Button> _finishButton;
    Ref<engine::TweenAnimation> _presentHint;
    Ref<Node> _textFlare;
    Ref<Node> _rewardsContainer;
    Ref<RewardItemPresenter> _rewardTemplate;
    engine::Template _rewardDividerPrefab;
    Ref<HiddenTipController> _hiddenTipController;

    std::vector<Ref<HiddenStoryItem>> _usedStoryItems;
    std::vector<Ref<HiddenBonusItem>> _usedBonusItems;
    Ref<HiddenWindowController> _hiddenWindowController;
    bool _allStoryItems = true;
    bool _finishStart = false;
    bool _hintShown = false;
    engine::Sequence _flareSequence;
};

} // namespace game
