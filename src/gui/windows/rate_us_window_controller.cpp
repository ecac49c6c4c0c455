/*
 * Turns a star rating into one of two follow-ups, the store page or the feedback window. Each star
 * raises its index, and the window's StarClick repaints the row and swaps the buttons.
 * NoteRateUsAnswered stores the time of an answer; the store button calls it at once, the feedback
 * window after sending.
 */
#include "gui/windows/rate_us_window_controller.h"

#include "engine/render/art_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "gui/links.h"
#include "gui/view_manager.h"
#include "model/state/user_data.h"
#include "services/clock/server_controller.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

constexpr int StarsForTheStore = 5;

void Report(std::string_view action)
{
    // Sends the show count along, so actions from different showings can be told apart.
    Statistics().SendActionsEvent("rate_us", action, User().statisticData.rateUsShowCount);
}

} // namespace

REGISTER_COMPONENT(RateUsWindowController);
REGISTER_COMPONENT(RateUsStarPresenter);

void RateUsStarPresenter::Describe(Fields<RateUsStarPresenter>& fields)
{
    fields.Required("starImage", &RateUsStarPresenter::_starImage);
    fields.Required("starButton", &RateUsStarPresenter::_starButton);
}

void RateUsStarPresenter::OnCreated()
{
    // Reads _starIndex at the click and not when connecting, so a number set later still counts.
    _starButton->Clicked.Connect(this, [this] { StarClick.Raise(_starIndex); });
}

void RateUsStarPresenter::ChangeSprite(engine::SpritePtr sprite)
{
    _starImage->SetSprite(std::move(sprite));
}

void RateUsWindowController::Describe(Fields<RateUsWindowController>& fields)
{
    fields.Required("closeButton", &RateUsWindowController::_closeButton);
    fields.Required("rateUsButton", &RateUsWindowController::_rateUsButton);
    fields.Required("feedbackButton", &RateUsWindowController::_feedbackButton);
    fields.Required("stars", &RateUsWindowController::_stars);
    fields.Required("emptySprite", &RateUsWindowController::_emptySprite);
    fields.Required("filledSprite", &RateUsWindowController::_filledSprite);
    fields.Required("hand", &RateUsWindowController::_hand);
}

void RateUsWindowController::OnCreated()
{
    for (int index = 1; const Ref<RateUsStarPresenter>& star : _stars) {
        // Numbers the stars from 1, so the index equals the rating.
        star->Init(index++);
        star->StarClick.Connect(this, &RateUsWindowController::StarClick);
    }
    _feedbackButton->Clicked.Connect(this, [] {
        // Going to the feedback window is not yet noted as an answer.
        Report("leave_feedback");
        Views().Hide(Window::RateUs);
        Views().Show(Window::SendFeedback);
    });
    _rateUsButton->Clicked.Connect(this, [] {
        Report("rate");
        NoteRateUsAnswered();
        OpenStorePage(StoreQuery::LanguageFirst);
        Views().Hide(Window::RateUs);
    });
    _closeButton->Clicked.Connect(this, [] {
        Report("close");
        Views().Hide(Window::RateUs);
    });
}

Task<> RateUsWindowController::Show()
{
    Report("show");
    return BaseUIController::Show();
}

Task<> RateUsWindowController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

void RateUsWindowController::StarClick(int index)
{
    _hand->SetActive(false);
    // Positions count from 0 and the index from 1: a click on star 3 fills positions 0, 1 and 2.
    // Since 3 is below 5, the feedback button appears; a click on star 5 brings up the store
    // button instead.
    for (int i = 0; i < std::ssize(_stars); ++i)
        _stars[i]->ChangeSprite(i < index ? _filledSprite : _emptySprite);
    _rateUsButton->SetActive(index >= StarsForTheStore);
    _feedbackButton->SetActive(index < StarsForTheStore);
}

void NoteRateUsAnswered()
{
    // Without a synchronized server time, the stored check time stays unchanged.
    if (const UserTimeSync time = ServerController::GetServerTimeInMilliseconds(); time.IsSync)
        User().lastRateUsCheck = time.ServerTime;
}

} // namespace game
