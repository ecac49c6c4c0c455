/*
 * Runs the window in which a tester starts events and sales and changes the counters of running
 * ones. While it is enabled it holds the world's camera and input, and it lists afresh what can be
 * started each time it is enabled. A number field acts when its editing ends: it is cleared first,
 * and the window then closes unless the text is no number or the event it belongs to has no
 * controller.
 */
#include "tools/cheat_events_window_controller.h"

#include "core/game_controller.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "gamefield/rules/model/level_data.h"
#include "gui/view_manager.h"
#include "meta/economy/events/events_controller.h"
#include "meta/economy/events/moneybox/moneybox_event_controller.h"
#include "meta/economy/events/ruler/ruler_event_controller.h"
#include "meta/economy/sales/sales_controller.h"
#include "model/config/system_model.h"
#include "model/counters.h"
#include "model/state/user_data.h"
#include "world/camera/world_camera_controller.h"
#include "world/camera/world_input_controller.h"
#include "world/scene/world_controller.h"

namespace game {
namespace {

/// The ids of those configured that the player has not got running.
template <class Models, class Running>
void AddIdle(std::vector<std::string>& ids, const Models& configured, const Running& running)
{
    // Ids are compared, and a running entry without a `Proto` matches nothing. With A and B
    // configured and only B running, A alone is added. The ids are appended, so several calls can
    // fill one list.
    for (const auto& model : configured) {
        const bool isRunning = std::ranges::any_of(
            running, [&](const auto& active) { return active->Proto() && active->Proto()->Id == model->Id; });
        if (!isRunning)
            ids.push_back(model->Id);
    }
}

/// Clears the field, and gives the number that it held.
std::optional<int> TakeNumber(const Ref<engine::InputField>& field, const std::string& text)
{
    // The field is emptied even if its text turns out to be no number, in which case the answer is
    // empty.
    field->SetText("");
    return engine::ParseNumber<int>(engine::Trim(text));
}

int AddClamped(int value, int term)
{
    // The sum is made in 64 bits, so it cannot overflow before it is clamped: 3 and -5 give 0, and
    // two huge numbers give `MaxCount`.
    return int(std::clamp<std::int64_t>(std::int64_t(value) + term, 0, MaxCount));
}

} // namespace

REGISTER_COMPONENT(CheatEventsWindowController);

void CheatEventsWindowController::Describe(Fields<CheatEventsWindowController>& fields)
{
    fields.Required("closeButton", &CheatEventsWindowController::_closeButton);
    fields.Required("moneyboxCashValue", &CheatEventsWindowController::_moneyboxCashValue);
    fields.Required("rulerLevelValue", &CheatEventsWindowController::_rulerLevelValue);
    fields.Required("treasureHuntGoalCountValue", &CheatEventsWindowController::_treasureHuntGoalCountValue);
    fields.Required("eventDropdown", &CheatEventsWindowController::_eventDropdown);
    fields.Required("startEventButton", &CheatEventsWindowController::_startEventButton);
}

void CheatEventsWindowController::OnCreated()
{
    _closeButton->Clicked.Connect(this, &CheatEventsWindowController::CloseWindow);
    _startEventButton->Clicked.Connect(this, &CheatEventsWindowController::StartEvent);
    _moneyboxCashValue->EditEnded.Connect(this, &CheatEventsWindowController::AddMoneybox);
    _rulerLevelValue->EditEnded.Connect(this, &CheatEventsWindowController::SetRulerSteps);
    _treasureHuntGoalCountValue->EditEnded.Connect(this, &CheatEventsWindowController::AddTreasureGoals);
}

void CheatEventsWindowController::OnEnabled()
{
    UpdateOptions();
    RestWorld(true);
}

void CheatEventsWindowController::OnDisabled()
{
    // `CloseWindow` reaches this through `SetActive(false)`, so it does not release the world
    // itself.
    RestWorld(false);
}

void CheatEventsWindowController::RestWorld(bool rest) const
{
    // Elsewhere than in the world there is no camera or input to hold.
    auto* world = FindService<ViewManager>() ? Views().GetSceneController<WorldController>() : nullptr;
    // The world's scene may be there without a map, and then nothing is held or released.
    if (!world || !world->FindMapController())
        return;
    world->WorldCameraController().LockCamera(rest ? CameraMoveState::LOCK : CameraMoveState::UNLOCK);
    world->WorldInputController().EnableUserInput(!rest);
}

void CheatEventsWindowController::UpdateOptions()
{
    std::vector<std::string> ids;
    // Events and sales go into one list, with nothing in it to tell them apart.
    AddIdle(ids, Config().EventsModel.Events, User().events.Active);
    AddIdle(ids, Config().SalesModel.Sales, User().sales.Active);
    _eventDropdown->SetOptions(std::move(ids));
}

void CheatEventsWindowController::StartEvent()
{
    const std::string id = _eventDropdown->SelectedText();
    if (!id.empty()) {
        // The chosen id may belong to either kind, so both controllers are asked to start it.
        Game().EventsController().TryToStartEventById(id);
        Game().SalesController().TryToStartSaleById(id);
    }
    CloseWindow();
}

void CheatEventsWindowController::CloseWindow()
{
    // The callback is optional, and runs while the window is still active.
    if (_callback)
        _callback();
    SetActive(false);
}

void CheatEventsWindowController::AddMoneybox(const std::string& text)
{
    const auto cash = TakeNumber(_moneyboxCashValue, text);
    auto* moneybox = Game().EventsController().GetEventController<MoneyboxEventController>();
    // The window stays open here, with the field already emptied, so that another number can be
    // typed.
    if (!cash || !moneybox)
        return;
    moneybox->AddMultiplied(*cash);
    CloseWindow();
}

void CheatEventsWindowController::SetRulerSteps(const std::string& text)
{
    const auto steps = TakeNumber(_rulerLevelValue, text);
    auto* ruler = Game().EventsController().GetEventController<RulerEventController>();
    if (!steps || !ruler)
        return;
    ruler->SetCompletedSteps(*steps);
    CloseWindow();
}

void CheatEventsWindowController::AddTreasureGoals(const std::string& text)
{
    const auto goals = TakeNumber(_treasureHuntGoalCountValue, text);
    if (!goals)
        return;
    // Outside a match-3 level the number changes nothing, yet the window closes, unlike with the
    // two fields above when their event is missing.
    if (Views().CurrentScene() == Scene::Match3 && User().LevelData) {
        LevelData& level = *User().LevelData;
        // A negative number takes goals away, but not below 0: a counter of 5 with -8 typed ends
        // at 0. Both counters get the same number, each clamped by itself.
        level.BANANAS_COUNTER = AddClamped(level.BANANAS_COUNTER, *goals);
        level.ROCKETS_COUNTER = AddClamped(level.ROCKETS_COUNTER, *goals);
    }
    CloseWindow();
}

} // namespace game
