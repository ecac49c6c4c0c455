/*
 * Watches for the moments at which a tutorial may start, and offers the first one that fits. The
 * constructor collects the tutorials that the player has not completed, then connects to windows,
 * panels, quests, scenarios, the loading of the world and custom events. Each of these moments
 * leads to `FirstWanting`, which looks for a start condition of the right type that matches and
 * holds. `Offer` passes the result to the callback, which decides what becomes of it.
 */
#include "meta/story/tutorial/tutorial_triggers.h"

#include "core/dispatch/event_aggregator.h"
#include "core/game_controller.h"
#include "gui/view_manager.h"
#include "meta/economy/events/events_controller.h"
#include "meta/economy/events/start_boosters/start_boosters_event_controller.h"
#include "meta/story/scenario_controller.h"
#include "meta/story/tutorial/tutorial_events.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/state/user_data.h"
#include "world/scene/world_controller.h"

namespace game {
namespace {

using StartCondition = TutorialModel::StartCondition;
using UiStartCondition = StartCondition::UiStartCondition;

// A condition whose name is missing here cannot match a window. The one panel that has a name is
// dealt with in `OfferForPanel`.
constexpr std::pair<std::string_view, Window> WindowIds[] = {
    {"investigation", Window::Investigation},
    {"dialog", Window::CharactersDialog},
    {"moneyBox", Window::MoneyBox},
    {"organizer", Window::Organiser},
    {"rotateWindow", Window::RotateMiniGame},
    {"objectChoose", Window::ChooseObject},
    {"reward", Window::Reward},
    {"ruler", Window::Ruler},
    {"startMatch3", Window::StartMatch3Level},
    {"cupid", Window::Cupid},
    {"moreStars", Window::MoreStar},
    {"dailyBonus", Window::DailyBonus},
    {"rulerHelp", Window::RulerHelp},
    {"hidden", Window::HiddenMiniGame},
};

bool WaitsForPanel(const TutorialTriggers::Tutorial& tutorial)
{
    // A tutorial may have start conditions of several types, and one for a panel is enough,
    // whatever the others are.
    return std::ranges::any_of(tutorial->startConditions, [](const auto& condition) {
        const auto* ui = dynamic_cast<const UiStartCondition*>(condition.get());
        return ui && ui->isPanel;
    });
}

bool IsStartBoostersEventActive()
{
    return Game().EventsController().GetEventController<StartBoostersEventController>() != nullptr;
}

} // namespace

TutorialTriggers::TutorialTriggers(std::function<void(Tutorial)> offer) : _offer(std::move(offer))
{
    // Keeps the order of the configuration, which decides between tutorials that want the same
    // moment.
    for (const Tutorial& tutorial : Config().Tutorials)
        if (!Contains(User().completedTutorials, tutorial->id))
            _liveTutorials.push_back(tutorial);

    WatchWindows();
    // The signals of panels are connected only if a tutorial in the list needs them.
    if (std::ranges::any_of(_liveTutorials, WaitsForPanel))
        WatchPanels();
    WatchStory();
    WatchCustomEvents();
    // Custom events go through the aggregator, so their listener is added again after each
    // clean-up.
    EventAggregator::Cleaned().Connect(this, &TutorialTriggers::WatchCustomEvents);
}

bool TutorialTriggers::Holds(const StartCondition& condition, bool isScenarioActive)
{
    // The event is looked up only for a condition that asks for it.
    return TutorialModel::Check(condition, User(), isScenarioActive,
                                condition.activeEvent && IsStartBoostersEventActive());
}

template <class Condition>
TutorialTriggers::Tutorial TutorialTriggers::FirstWanting(const std::function<bool(const Condition&)>& matches,
                                                          bool checksScenario) const
{
    // With `checksScenario` off, conditions are checked as if no scenario were in progress.
    const bool isScenarioActive = checksScenario && Game().ScenarioController().IsScenarioInProgress();
    // The first hit wins. If two tutorials wait for the same quest and both conditions hold, the
    // earlier one in the list is returned and the other is not offered at this moment.
    for (const Tutorial& tutorial : _liveTutorials)
        for (const auto& anyCondition : tutorial->startConditions)
            if (const auto* condition = dynamic_cast<const Condition*>(anyCondition.get());
                condition && matches(*condition) && Holds(*condition, isScenarioActive))
                return tutorial;
    return nullptr;
}

TutorialTriggers::Tutorial TutorialTriggers::FirstWanting(Window window, bool onClose) const
{
    // The condition must agree on the direction as well: one with `onClose` set is passed over
    // when its window opens.
    return FirstWanting<UiStartCondition>([&](const UiStartCondition& condition) {
        return condition.onClose == onClose &&
               std::ranges::count(WindowIds, std::pair<std::string_view, Window>(condition.id, window)) > 0;
    });
}

void TutorialTriggers::Offer(const Tutorial& tutorial) const
{
    // `FirstWanting` returns null when nothing fits, so its result can be passed in unchecked.
    if (tutorial)
        _offer(tutorial);
}

void TutorialTriggers::WatchWindows()
{
    // `WindowShowing` serves only to hold input back; the offer itself waits for `WindowShown`.
    Views().WindowShowing.Connect(this, &TutorialTriggers::PreShowWindow);
    Views().WindowShown.Connect(this, [this](Window window) { Offer(FirstWanting(window, false)); });
    Views().WindowHidden.Connect(this, [this](Window window) { Offer(FirstWanting(window, true)); });
}

/// A window whose tutorial will take its input away does not get it in the first place.
void TutorialTriggers::PreShowWindow(Window window) const
{
    // The same search as for `WindowShown`, made ahead of time and without an offer. One step with
    // `disableGuiInput` is enough, even if it is not the first.
    const Tutorial tutorial = FirstWanting(window, false);
    if (tutorial && std::ranges::any_of(tutorial->steps, &TutorialModel::Step::disableGuiInput))
        Views().SetInputEnabled(false);
}

void TutorialTriggers::WatchPanels()
{
    Views().PanelShown.Connect(this, [this](UiPanel panel) { OfferForPanel(panel, false); });
    Views().PanelHidden.Connect(this, [this](UiPanel panel) { OfferForPanel(panel, true); });
}

void TutorialTriggers::OfferForPanel(UiPanel panel, bool onClose) const
{
    if (panel != UiPanel::OrganiserRewardPanel)
        return;
    Offer(FirstWanting<UiStartCondition>(
        [&](const auto& condition) { return condition.id == "organizerRewardPanel" && condition.onClose == onClose; }));
}

void TutorialTriggers::WatchStory()
{
    // There is no name to compare for the world, so only the general checks in `Holds` decide.
    WorldController::WorldLoaded().Connect(
        this, [this] { Offer(FirstWanting<StartCondition::WorldStartCondition>([](const auto&) { return true; })); });
    User().quests.QuestCompleted.Connect(this, [this](const std::string& questId) {
        Offer(FirstWanting<StartCondition::QuestStartCondition>(
            [&](const auto& condition) { return condition.id == questId; }));
    });
    // The id `any` accepts every scenario. `false` skips the question whether one is in progress,
    // so the scenario that is just ending cannot influence the check.
    Game().ScenarioController().ScenarioEnd.Connect(this, [this](const std::string& scenarioId) {
        Offer(FirstWanting<StartCondition::ScenarioEndCondition>(
            [&](const auto& condition) { return condition.id == scenarioId || condition.id == "any"; }, false));
    });
}

void TutorialTriggers::WatchCustomEvents()
{
    // The name must be equal to the condition's `eventName`; there is no wildcard as there is for
    // scenarios.
    EventAggregator::AddListener<TutorialCustomStartEvent>(this, [this](const TutorialCustomStartEvent& event) {
        Offer(FirstWanting<StartCondition::CustomEventStartCondition>(
            [&](const auto& condition) { return condition.eventName == event.EventName; }));
    });
}

} // namespace game
