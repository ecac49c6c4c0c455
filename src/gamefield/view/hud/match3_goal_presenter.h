#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

class GoalData;

/// One goal's icon with its counter, on the goals panel and in the windows around a level.
class Match3GoalPresenter final : public Component {
public:
    enum class Format {
        Remaining,      ///< Counts down to a tick.
        CurrentMax,     ///< "3/10".
        StartMatchGoal, ///< No number: a tick or a cross.
    };

    static void Describe(Fields<Match3GoalPresenter>& fields);

    /// A copy of this presenter under `parent` that follows `goal`, which must outlive it.
    Match3GoalPresenter& Clone(GoalData& goal, Node& parent) const;

    const GoalData& Goal() const { return *_goal; }
    Vec3 IconPosition() const;

    /// Keeps what it shows, whatever happens to the goal from now on.
    void StopFollowing();

private:
    void OnDisabled() override { StopFollowing(); }

    void SetGoal(GoalData& goal);
    void OnGoalProgressChanged(int value, float delayInSeconds);
    Routine DelayedCounterUpdate(int value, float delayInSeconds);
    void GoalCounterUpdate(int value);
    void ShowRemaining();
    void ShowCurrentMax();
    void ShowOutcome();

    Ref<Label> _counter;
    Ref<Node> _counterWrapper;
    Ref<Node> _completedImage;
    Ref<Node> _defeatImage;
    Ref<Image> _image;
    Format _format = Format::Remaining;

    GoalData* _goal = nullptr;
    engine::Connection _progress;
    /// The progress that has arrived here, which lags behind the goal's own while icons fly.
    int _reached = 0;
    bool _completed = false;
};

} // namespace game
