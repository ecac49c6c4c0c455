#pragma once

#include "gui/window_receiver.h"
#include "meta/economy/events/event_controller_base.h"
#include "meta/economy/events/ruler/ruler_mt_parameters.h"

#include <optional>

namespace game {

/// The statue collection. Every won level is a step along a ruler; some steps carry a present, and the last a statue.
/// A run ends with its statue or its time, and the event comes again until the player has the collection's last statue.
class RulerEventController final : public EventControllerBase<RulerEventData, RulerEventModel>,
                                   public IWindowClosedCallbackReceiver {
public:
    using EventControllerBase::EventControllerBase;

    /// Whether it has a step at all. Logs when it has not.
    static bool IsPlayable(const RulerEventModel& model);

    int GetTotalSteps() const { return GetStepsProto().rbegin()->first; }
    int GetCurrentStep() const { return GetData().CompletedSteps; }
    /// Does nothing for a value that is not on the ruler.
    void SetCompletedSteps(int value);

    /// The next step with a present; the last one when none is ahead.
    int GetNextStep() const;
    /// The last step with a present that has been reached, or 0.
    int GetPreviousStep() const { return LastStepUpTo(GetCurrentStep()); }
    /// How far the player is between those two, and how far apart they are.
    int GetCurrentMiniProgressStep() const { return GetCurrentStep() - GetPreviousStep(); }
    int GetMiniProgressLength() const { return GetNextStep() - GetPreviousStep(); }
    bool IsMiniTargetReached() const { return GetStepsProto().contains(GetCurrentStep()); }

    const std::map<int, RewardEventModel>& GetStepsProto() const { return GetProto().StepsProto; }
    const CollectionModel& GetCollection() const { return GetProto().CollectionModel; }
    const std::string& GetLastStatueId() const { return GetProto().LastStatueId; }
    bool OwnsLastStatue() const { return User().events.ContainsRulerStatue(GetLastStatueId()); }

    const std::string& GetMainPreview() const { return GetStepsProto().at(GetNextStep()).mainPreview; }
    /// The picture of this run's statue; empty when the collection lacks it.
    std::string GetStatueSpriteId() const;

    /// What the last won level did. It is given out once, since playing it credits its reward.
    std::optional<RulerMTParameters> TakeMTParams() { return std::exchange(_mtParams, std::nullopt); }

    void SendStatistic(std::string_view name, std::string_view action, std::string_view statue = "",
                       std::string_view novelty = "") const;

private:
    void Update() override;
    void OnLevelCompleted(int oldValue, int newValue) override;
    void OnWindowClosed(Window window, bool wasWindowActionSuccessful) override;

    int LastStepUpTo(int step) const;
    const CollectionItemModel* FindStatue() const;
    void GrantStatue();
    RulerMTParameters GenerateMagicTimeParams() const;

    void TryToComplete(bool isTimeUp);
    void ShowTimesUpWindow();
    void ShowRewardScenario();
    void StatueAnimationCompleteHandler();
    void CompleteEvent();
    std::shared_ptr<RulerEventController> Shared() { return {shared_from_this(), this}; }

    std::optional<RulerMTParameters> _mtParams;
    /// The end of the run waits among the popups, and nothing counts any more.
    bool _isEnding = false;
};

} // namespace game
