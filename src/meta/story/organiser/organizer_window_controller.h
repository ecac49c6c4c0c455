#pragma once

#include "engine/tween/tween.h"
#include "gui/base_ui_controller.h"
#include "meta/story/organiser/organiser_parameter.h"
#include "meta/story/tutorial/tutorial_window_target.h"

namespace engine {
class Slider;
}

namespace game {

class AdQuestGoalPresenter;
class CharactersPanel;
class DiaryPanelController;
class QuestGoalPresenter;
class QuestsWrapperPresenter;
struct DayGoal;
struct DayGoalProgress;

/// The player's book of the resort story. The quests tab shows the day with its progress and the day goals with their
/// quests, which are completed here for stars and whose presents are collected here; the other tabs show the
/// characters met so far and the host's diary.
class OrganizerWindowController final : public BaseUIControllerWith<OrganiserParameter>, public ITutorialWindowTarget {
public:
    static void Describe(Fields<OrganizerWindowController>& fields);

    Task<> Show() override;
    Task<> Hide() override;

    /// A diary link: "{CharacterId}_{VariantId}".
    void ShowCharacterInfo(const std::string& id);

    Node* GetTutorialElement(std::string_view id) override;

    // The quest list.
    void SetupDayGoals();
    void UpdateLayout();
    engine::Sequence UpdateWithAnimation();
    bool CheckAd(engine::Sequence sequence);
    int ReadyToRewardsDayGoalsCount() const;
    engine::Sequence RemoveCompletedDayGoals();
    engine::Sequence UpdateDayGoalsOnHold(bool hold);
    bool IsAlreadyShown(std::string_view questId) const;
    QuestsWrapperPresenter* GetPresenterForDayGoal(const DayGoal& goal) const;

private:
    /// Before the argument comes, so that the tab it selects finds its handlers.
    void OnCreated() override;
    void HandleArguments(OrganiserParameter parameter) override;
    void SelectTab(Toggle& selected);
    void ShowDayHeader(int day);
    void AnimateAndSaveProgress(int day, int completed);
    QuestsWrapperPresenter& AddBlock(const DayGoal& goal, DayGoalProgress& progress);
    void OnQuestWrapperDelete(QuestsWrapperPresenter& block);
    void OnQuestComplete();

    Ref<Node> _questPanel;
    Ref<CharactersPanel> _charactersPanel;
    Ref<Node> _diaryPanel;
    Ref<DiaryPanelController> _diaryPanelController;
    Ref<Toggle> _questPanelToggle;
    Ref<Toggle> _charactersPanelToggle;
    Ref<Toggle> _diaryPanelToggle;
    std::string _toggleActiveSprite;
    std::string _toggleInactiveSprite;
    Ref<Button> _closeButton;
    Ref<Label> _currentDay;
    Ref<Image> _dayImage;
    Ref<engine::Slider> _progressBar;
    Ref<Label> _progress;
    Ref<Image> _eveningImage;
    Ref<Image> _nightImage;
    std::string _eveningSpriteColored;
    std::string _nightSpriteColored;
    Ref<Node> _questsContainer;
    Ref<QuestsWrapperPresenter> _questsWrapperPresenterPrefab;
    Ref<AdQuestGoalPresenter> _adQuestGoal;

    std::vector<Ref<QuestsWrapperPresenter>> _questsWrapperPresenters;
    bool _adAvailable = false;
    bool _internetAvailable = false;
    bool _listBuilt = false;
};

} // namespace game
