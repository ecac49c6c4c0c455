#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <functional>

namespace game {

struct DayGoal;
struct QuestItemModel;

/// One active quest in a day goal block of the organiser: its icon, its text and the button that pays its stars and
/// completes it.
class QuestGoalPresenter final : public Component {
public:
    static void Describe(Fields<QuestGoalPresenter>& fields);

    /// The punch of the button when the star lands on it.
    static constexpr Vec3 PUNCH_SCALE{0.1f, 0.1f, 0.1f};

    /// A copy of this item under `parent`, for the quest.
    QuestGoalPresenter& Clone(Node& parent, std::shared_ptr<QuestItemModel> quest, const DayGoal& dayGoal) const;
    void Init(std::shared_ptr<QuestItemModel> quest, const DayGoal& dayGoal);

    /// The entrance of a quest that is listed for the first time.
    engine::Sequence ShowAnimation();

    float GetHeight() const;
    Node* GetTutorialElement() const;

    const std::shared_ptr<QuestItemModel>& Quest() const { return _quest; }
    CanvasGroup& Group() const { return *_canvasGroup; }

    /// The first thing a tap on the button does; the window takes no more input.
    std::function<void()> OnQuestComplete;

private:
    void OnCompleteBtn();
    /// A quest that the player's stars pay for beckons; one that must wait for more stars looks it.
    void ShowReadiness();
    void Beckon();
    engine::Sequence AnimateQuestButton();
    static Task<> Complete(Ref<QuestGoalPresenter> item, std::shared_ptr<QuestItemModel> quest);

    std::shared_ptr<QuestItemModel> _quest;
    const DayGoal* _dayGoal = nullptr;

    Ref<Image> _questIcon;
    Ref<Node> _questCompleteImage;
    Ref<Node> _starIcon;
    Ref<Label> _description;
    Ref<Label> _price;
    Ref<Button> _completeButton;
    Ref<Node> _completeButtonStarIcon;
    Ref<Label> _completeButtonTitle;
    Ref<Label> _completeButtonPrice;
    Ref<CanvasGroup> _canvasGroup;
    Ref<CanvasGroup> _questButtonCanvasGroup;
    engine::Tween _beckoning;
};

} // namespace game
