/*
 * Shows the ruler event's window. Show fetches the shared event controller, connects the buttons,
 * picks the statue's picture and builds the ladder; after that, Update only refreshes the time
 * left. All these steps read the same controller, so it has to be there first. Each button reports
 * its action and then hands the event's main window to a function that leaves it.
 */
#include "meta/economy/events/ruler/ruler_window_controller.h"

#include "core/game_controller.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/events/event_windows.h"
#include "meta/economy/events/ruler/ruler_event_controller.h"
#include "meta/economy/events/ruler/ruler_step_element_presenter.h"
#include "meta/economy/events/ruler/slot_machine_presenter.h"
#include "meta/story/tutorial/tutorial_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {
namespace {

// The hide is awaited before the collection is shown, so the two windows change places in that
// order.
Task<> OpenCollectionFrom(Window window)
{
    co_await Views().AsyncHide(window, false);
    Views().Show(Window::RulerCollection);
}

} // namespace

REGISTER_COMPONENT(RulerWindowController);

void RulerWindowController::Describe(Fields<RulerWindowController>& fields)
{
    fields.Required("closeButton", &RulerWindowController::_closeButton);
    fields.Required("playButton", &RulerWindowController::_playButton);
    // These two buttons may be absent from a layout, so ConnectButtons and GetTutorialElement test
    // them before use.
    fields.Add("infoButton", &RulerWindowController::_infoButton);
    fields.Add("showCollectionButton", &RulerWindowController::_showCollectionButton);
    fields.Required("timerText", &RulerWindowController::_timerText);
    fields.Required("sculpture", &RulerWindowController::_sculpture);
    fields.Required("progressPresenter", &RulerWindowController::_progressPresenter);
    fields.Required("rulerContainer", &RulerWindowController::_rulerContainer);
    fields.Required("emptyStepPresenter", &RulerWindowController::_emptyStepPresenter);
    fields.Required("rewardsStepPresenter", &RulerWindowController::_rewardsStepPresenter);
}

Task<> RulerWindowController::Show()
{
    // Has to come first: Report, ShowSculpture and UpdateRulerUI dereference it without a check.
    _rulerEventController = Game().EventsController().ShareEventController<RulerEventController>();
    Report("show");
    ConnectButtons();
    ShowSculpture();
    UpdateRulerUI();
    // Called by hand so that the timer has its text before the base class shows the window.
    Update();
    return BaseUIController::Show();
}

Task<> RulerWindowController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

// Null stands both for an unknown name and for a known button that this layout lacks, so the
// caller has to expect it.
Node* RulerWindowController::GetTutorialElement(std::string_view elementName)
{
    if (elementName == "goToCollection" && _showCollectionButton)
        return &_showCollectionButton->GetNode();
    if (elementName == "info" && _infoButton)
        return &_infoButton->GetNode();
    return nullptr;
}

void RulerWindowController::Update()
{
    // An update may come before Show has fetched the controller; the timer is then left as it is.
    if (_rulerEventController)
        ShowTimeLeft(*_timerText, _rulerEventController->GetRemainingServerTime());
}

void RulerWindowController::ConnectButtons()
{
    // The handler keeps `action` as a view, not a copy of the text, so only strings that outlive
    // the button, such as literals, may be passed.
    const auto connect = [this](const Ref<Button>& button, std::string_view action, auto leave) {
        if (!button)
            return;
        button->Clicked.Connect(this, [=, this] {
            Report(action);
            leave(_rulerEventController->GetMainWindow());
        });
    };
    connect(_closeButton, "close", &CloseToStart);
    connect(_playButton, "play", &PlayFrom);
    connect(_showCollectionButton, "collection", &OpenCollectionFrom);
    // The help window and the tutorial's state are read at the click, not when the button is
    // connected.
    connect(_infoButton, "help", [this](Window window) {
        OpenHelpFrom(window, _rulerEventController->GetHelpWindow(), Game().TutorialController().IsTutorialActive());
    });
}

/// Until the first level of a run is won, the reel shows which statue is in the stone.
void RulerWindowController::ShowSculpture()
{
    const RulerEventController& ruler = *_rulerEventController;
    if (ruler.GetCurrentStep() > 0 || ruler.GetStatueSpriteId().empty())
        return _sculpture->SetIconInstantly(ruler.GetMainPreview());

    std::vector<std::string> statues;
    for (const CollectionItemModel& item : ruler.GetCollection().CollectionItems)
        statues.push_back(item.SpriteId);
    // The reel stops at this run's statue and then fades to the main preview, the same picture
    // that the other branch sets at once.
    _sculpture->Animate(statues, ruler.GetStatueSpriteId(), ruler.GetMainPreview());
}

void RulerWindowController::UpdateRulerUI()
{
    const RulerEventController& ruler = *_rulerEventController;
    const int current = ruler.GetCurrentStep();
    const int total = ruler.GetTotalSteps();
    _progressPresenter->SetRange(0, float(total));
    _progressPresenter->SetValue(float(current));

    // Runs from the top step down, so the highest row is created first. A key without an entry
    // still gets an empty row, which keeps the ladder at `total` rows.
    for (int key = total; key >= 1; --key) {
        const auto step = ruler.GetStepsProto().find(key);
        if (step == ruler.GetStepsProto().end()) {
            _emptyStepPresenter.Instantiate(*_rulerContainer);
            continue;
        }
        // Widened, since a state may hold any completed level.
        const int needLevel = static_cast<int>(std::min<std::int64_t>(
            std::int64_t{User().MaxCompletedMatch3Level()} + key - current, std::numeric_limits<int>::max()));
        // The statue belongs to the top step alone, and only if it has a sprite.
        const bool hasStatue = key == total && !ruler.GetStatueSpriteId().empty();
        // With 40 levels won and 2 steps done, step 5 shows level 40 + 5 - 2 = 43, while step 2
        // counts as completed because 2 <= 2.
        _rewardsStepPresenter.Instantiate<RulerStepElementPresenter>(*_rulerContainer)
            .SetRewards(step->second, key <= current, key, needLevel, hasStatue);
    }
}

void RulerWindowController::Report(std::string_view action) const
{
    _rulerEventController->SendStatistic("ruler_event_window", action);
}

} // namespace game
