/*
 * Connects to the signal that can end a step, chosen by the type of its condition, and compares
 * what arrives with the condition's target. The handlers report through `MetIf`, which runs the
 * callback at most once. A `soft` step connects to nothing and waits for `NoteTap`. Window names
 * are translated by two tables, one for opening and one for closing.
 */
#include "meta/story/tutorial/tutorial_step_condition.h"

#include "core/dispatch/event_aggregator.h"
#include "gui/view_manager.h"
#include "meta/story/tutorial/tutorial_events.h"
#include "model/state/user_data.h"

namespace game {
namespace {

using WindowTarget = std::pair<std::string_view, Window>;

constexpr WindowTarget OpeningTargets[] = {
    {"investigation", Window::Investigation},
    {"moneyboxHelp", Window::MoneyboxHelp},
    {"organizer", Window::Organiser},
    {"startBoostersEvent", Window::StartBoostersEvent},
    {"ruler", Window::Ruler},
    {"startMatch3", Window::StartMatch3Level},
    {"upgradeWindow", Window::EditKeyObject},
    {"characterDialog", Window::CharactersDialog},
    {"moreStars", Window::MoreStar},
    {"rulerHelp", Window::RulerHelp},
    {"hidden", Window::HiddenMiniGame},
};

// The dialogue is `dialog` here but `characterDialog` among the opening targets, so a name that
// works in one table may match nothing in the other.
constexpr WindowTarget ClosingTargets[] = {
    {"investigation", Window::Investigation},
    {"moneyBox", Window::MoneyBox},
    {"organizer", Window::Organiser},
    {"ruler", Window::Ruler},
    {"upgradeWindow", Window::EditKeyObject},
    {"dialog", Window::CharactersDialog},
    {"cupid", Window::Cupid},
    {"moreStars", Window::MoreStar},
    {"hidden", Window::HiddenMiniGame},
};

} // namespace

TutorialStepCondition::TutorialStepCondition(CompleteCondition condition, std::function<void()> onMet)
    : _condition(std::move(condition)), _onMet(std::move(onMet))
{
    // Has to come after the members are set, as the choice of signal depends on `_condition`.
    Subscribe();
}

void TutorialStepCondition::Subscribe()
{
    using enum CompleteCondition::ConditionType;
    switch (_condition.type) {
    case soft: break;
    case objectSelected:
        User().userWorld.VisualSelect.Connect(this, &TutorialStepCondition::handler_objectChanged);
        break;
    case objectAdded: User().userWorld.Upgrade.Connect(this, &TutorialStepCondition::handler_objectChanged); break;
    case openWindow: Views().WindowShown.Connect(this, &TutorialStepCondition::handler_showWindow); break;
    case closeWindow: Views().WindowHidden.Connect(this, &TutorialStepCondition::handler_hideWindow); break;
    // The target plays no part here: any showing of the match-3 scene ends the step.
    case startMatch3: Views().SceneShowing.Connect(this, [this](Scene scene) { MetIf(scene == Scene::Match3); }); break;
    case completeQuest:
        User().quests.QuestCompleted.Connect(this, [this](const std::string& id) { MetIf(id == _condition.target); });
        break;
    case selectStartBooster:
        // Taken by reference, so that the connection is made to the user's own boosters and not to
        // copies. A change to any of them ends the step.
        for (GameFieldUserStartBoosterData& booster : User().start_boosters)
            booster.SelectionChanged.Connect(this, [this] { MetIf(true); });
        break;
    case customEvent:
        ListenForCustomEvent();
        // Adds the listener again after each clean-up of the aggregator, so that a step under way
        // can still end.
        EventAggregator::Cleaned().Connect(this, &TutorialStepCondition::ListenForCustomEvent);
        break;
    }
}

void TutorialStepCondition::ListenForCustomEvent()
{
    EventAggregator::AddListener<TutorialCustomEvent>(
        this, [this](const TutorialCustomEvent& event) { MetIf(event.EventName == _condition.target); });
}

void TutorialStepCondition::handler_objectChanged(const std::string& id)
{
    // A condition without a target accepts any object.
    MetIf(_condition.target.empty() || id == _condition.target);
}

void TutorialStepCondition::handler_showWindow(Window window)
{
    // Name and window must match as a pair: with the target `ruler`, `Window::Ruler` is found,
    // while `Window::Organiser` gives 0 and is ignored.
    if (std::ranges::count(OpeningTargets, WindowTarget(_condition.target, window)) == 0)
        return;
    if (window == Window::Organiser)
        WaitForOrganiser();
    else
        MetIf(true);
}

void TutorialStepCondition::handler_hideWindow(Window window)
{
    MetIf(std::ranges::count(ClosingTargets, WindowTarget(_condition.target, window)) > 0);
}

/// The organiser goes on unfolding after it has opened, and has nothing to point at until then.
void TutorialStepCondition::WaitForOrganiser()
{
    const Ref<BaseUIController> organiser = Views().Get(Window::Organiser);
    // Input stays off until `Shown` is raised. It is given back before `MetIf`, which has to come
    // last because it may destroy this object.
    organiser->SetInputEnabled(false);
    organiser->Shown.Connect(this, [this, organiser] {
        organiser->SetInputEnabled(true);
        MetIf(true);
    });
}

void TutorialStepCondition::MetIf(bool isMet)
{
    // `_onMet` is emptied before the call, so a signal raised during it cannot report again. The
    // function itself lives on in a temporary until it returns, even if it destroys this object.
    if (isMet && _onMet)
        std::exchange(_onMet, nullptr)();
}

} // namespace game
