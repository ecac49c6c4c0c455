#pragma once

#include "gamefield/view/windows/start/start_level_params.h"
#include "gui/base_ui_controller.h"
#include "meta/story/tutorial/tutorial_window_target.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class TweenAnimation;
} // namespace engine

namespace game {

class BoosterPresenter;
class EventsIconsPanelController;
class HintPresenter;
class LevelData;
class Match3GoalPresenter;

/// What the start window and the level-failed window share: the level's goals, the choice of start boosters, and the
/// two ways to play, with a video for one more booster or without.
class BaseStartMatch3LevelWindowController : public BaseUIControllerWith<BaseStartMatch3LevelParams>,
                                             public ITutorialWindowTarget {
public:
    static void Describe(Fields<BaseStartMatch3LevelWindowController>& fields);

    Task<> Show() override;
    Task<> Hide() override;

    /// Knows "playButton", "startBooster1" to "startBooster3" and "boostersPanel".
    Node* GetTutorialElement(std::string_view target) override;

protected:
    /// The level to offer; null when there is none, which leaves the window empty.
    virtual std::shared_ptr<LevelData> GetLevelData() = 0;

private:
    void HandleArguments(BaseStartMatch3LevelParams argument) override;
    void OnStarted() override;

    void ShowLevel();
    void ShowVideoOffer();
    void SetBoosters();
    void OnAvailableBoosterTap(StartBoosterType type);
    void OnLockedBoosterTap(StartBoosterType type);
    void ReportBoosterTap(StartBoosterType type) const;
    std::set<StartBoosterType> GetSelectedBoosters() const;

    void HandlePlay();
    void HandleAd();
    void OnVideoWatched();
    void StartPlay(const std::vector<StartBoosterType>& additionalBoosters);

    Ref<Label> _levelTitle;
    Ref<Button> _closeButton;
    Ref<Button> _playButton;
    Ref<Button> _adPlayButton;
    Ref<Button> _adButton;
    Ref<Match3GoalPresenter> _goalPrefab;
    Ref<Node> _goalsPanel;
    Ref<engine::TweenAnimation> _hintBubble;
    Ref<HintPresenter> _notAvailableBubble;
    std::map<StartBoosterType, Ref<BoosterPresenter>> _boosters;
    Ref<Node> _adActive;
    Ref<Node> _adInactive;
    Ref<Node> _eventsContainer;
    Ref<Node> _boostersPanel;
    std::vector<Ref<CanvasGroup>> _hardLevelElements;
    Ref<Label> _rewardValue;
    Ref<EventsIconsPanelController> _eventsIconsPanelController;
    Ref<Label> _adCount;

    std::set<StartBoosterType> _selectedBoostersOnWindowOpen;
    std::shared_ptr<LevelData> _level;
};

} // namespace game
