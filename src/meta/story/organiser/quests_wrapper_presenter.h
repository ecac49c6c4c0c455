#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "model/story/quest_model.h"

namespace engine {
class ClipPlayer;
class Slider;
} // namespace engine

namespace game {

struct DayGoalProgress;
class QuestGoalPresenter;

/// The colours of a day goal block, by the kind of goal.
struct GoalColours {
    Color header;
    Color body;
    Color font;

    static const GoalColours& Of(DayGoalType type);
};

/// One day goal in the organiser's quest list: its title, its progress with the present, and an item for each of
/// its active quests. It remembers what it listed in the player's state.
class QuestsWrapperPresenter final : public Component {
public:
    static void Describe(Fields<QuestsWrapperPresenter>& fields);

    /// A copy of this block under `parent`. `progress` is the goal's entry in `GuiState::lastDayGoals`, which the block
    /// finds again by the goal's id, since the list moves as entries come and go.
    QuestsWrapperPresenter& Clone(Node& parent, const DayGoal& dayGoal, DayGoalProgress& progress) const;

    void SetupWrapper();
    engine::Sequence SetupOldQuests();
    engine::Sequence SetupNewQuests();
    engine::Sequence RemoveCompletedQuests();
    void UpdateProgress();
    void UpdateLayout();
    void SetPos(Vec2 position);
    float GetHeight() const;

    engine::Sequence ShowAnimation();
    engine::Sequence ShowAppearing();
    engine::Sequence ShowOnHold();
    engine::Sequence ShowTapToGetRewards();
    engine::Sequence HideAnimation();
    void Delete();

    bool IsAlreadyShown(std::string_view questId) const { return IsWrapperContainsQuest(questId); }
    bool IsWrapperContainsQuest(std::string_view questId) const;
    bool HaveActivePresenters() const { return !_questGoalPresenters.empty(); }
    /// The complete button of that quest's item, or with no id of the first; null when there is none.
    Node* GetTutorialElement(std::string_view questId) const;

    const DayGoal& Goal() const { return *_dayGoal; }

    Signal<QuestsWrapperPresenter&> OnDelete;
    Signal<QuestGoalPresenter&> OnQuestAdded;
    Signal<> OnQuestRemoved;
    Signal<> OnQuestComplete;

private:
    void Init(const DayGoal& dayGoal, DayGoalProgress& progress);
    DayGoalProgress& Entry() const;
    QuestGoalPresenter& AddItem(std::shared_ptr<QuestItemModel> quest);
    void OnPresentBtn();

    const DayGoal* _dayGoal = nullptr;
    std::vector<Ref<QuestGoalPresenter>> _questGoalPresenters;
    bool _isOnHold = false;
    bool _isTapToGet = false;
    bool _rewardAvailable = false;

    Ref<Image> _leftHeader;
    Ref<Image> _rightHeader;
    Ref<Image> _leftBackground;
    Ref<Image> _rightBackground;
    Ref<Node> _detectiveIcon;
    Ref<Node> _decorativeIcon;
    Ref<Image> _progressBarBack1;
    Ref<Image> _progressBarBack2;
    std::string _detectiveProgressBarBack;
    std::string _decorativeProgressBarBack;
    Ref<Label> _title;
    Ref<Label> _completedText;
    Ref<Label> _tapToGetText;
    Ref<Label> _progressText;
    Ref<engine::Slider> _progress;
    Ref<Node> _progressValueContainer;
    Ref<Node> _questsContainer;
    Ref<QuestGoalPresenter> _questGoalPresenterPrefab;
    Ref<engine::ClipPlayer> _presentAnimation;
    Ref<CanvasGroup> _onHoldWrapper;
    Ref<CanvasGroup> _tapToGetWrapper;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _prizeBtn;
    Ref<Button> _tapToGetPrizeBtn;
    Template _presentPresenterPrefab;
};

/// The list's offer of a video for a reward.
class AdQuestGoalPresenter final : public Component {
public:
    static void Describe(Fields<AdQuestGoalPresenter>& fields);

    CanvasGroup& Group() const { return *_canvasGroup; }

private:
    void OnStarted() override;

    Ref<Button> _showAdWindowButton;
    Ref<CanvasGroup> _canvasGroup;
};

} // namespace game
