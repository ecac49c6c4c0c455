#pragma once

#include "model/story/tutorial_model.h"

#include <functional>

namespace game {

enum class Window;

/// Listens for what ends one step of a tutorial, for as long as it lives, and reports it once.
class TutorialStepCondition final : public Object {
public:
    using CompleteCondition = TutorialModel::Step::CompleteCondition;

    /// `onMet` may destroy this object.
    TutorialStepCondition(CompleteCondition condition, std::function<void()> onMet);

    /// The player has tapped the overlay, which ends a `soft` step.
    void NoteTap() { MetIf(_condition.type == CompleteCondition::ConditionType::soft); }

private:
    void Subscribe();
    void ListenForCustomEvent();
    void handler_objectChanged(const std::string& id);
    void handler_showWindow(Window window);
    void handler_hideWindow(Window window);
    void WaitForOrganiser();
    void MetIf(bool isMet);

    CompleteCondition _condition;
    std::function<void()> _onMet;
};

} // namespace game
