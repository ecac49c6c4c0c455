/*
 * Carries one run of an offer from its start to its completion. Init ties the run to its record,
 * the global update and the signals of user and views; subclasses react through the virtual hooks.
 * Complete undoes those ties and hands the result to the scheduler.
 */
#include "meta/economy/offers/offer_controller.h"

#include "core/time_utility.h"
#include "gui/view_manager.h"
#include "meta/economy/offers/offer_scheduler.h"
#include "model/state/user_data.h"
#include "services/clock/server_controller.h"

namespace game {

OfferController::OfferController(std::shared_ptr<ActiveOffer> record, std::shared_ptr<const OfferModel> model,
                                 OfferScheduler& scheduler)
    : _record(std::move(record)), _model(std::move(model)), _scheduler(scheduler)
{
}

void OfferController::Init()
{
    _record->Init(User());
    CoroutineHelper::Instance().AddToGlobalUpdate(this);
    User().MaxCompletedMatch3LevelChanged.Connect(this, &OfferController::OnLevelCompleted);
    User().life.Changed.Connect(this, &OfferController::OnLivesChanged);
    Views().SceneShown.Connect(this, &OfferController::SceneShown);
}

void OfferController::GlobalUpdate()
{
    if (Views().CurrentScene() == Scene::World)
        Update();
}

std::int64_t OfferController::GetRemainingServerTime() const
{
    const UserTimeSync now = ServerController::GetServerTimeInMilliseconds();
    // A run of 2 hours ends 7,200,000 ms after its start. One millisecond later this answers -1,
    // and only then does CheckTimesUp hold; at exactly 0 the run is still on.
    const std::int64_t end = _record->StartTimestamp + _model->DurationInHours * MillisecondsPerHour;
    return end - (RunsOnServerClock() ? now.ServerLocalTime : now.LocalTime);
}

int OfferController::RemainingTimeForStatistics() const
{
    using Limits = std::numeric_limits<int>;
    // Clamped while still 64 bits wide, since a plain cast of a longer time would change its
    // value.
    return int(std::clamp<std::int64_t>(GetRemainingServerTime(), Limits::min(), Limits::max()));
}

bool OfferController::RunsOnServerClock() const
{
    return _model->Triggers && _model->Triggers->StartServerTimestamp >= 0;
}

bool OfferController::PauseWithoutClock()
{
    const bool isClockUnknown = RunsOnServerClock() && !ServerController::GetServerTimeInMilliseconds().IsSync;
    // Also lifts the pause once the clock is known, so calling it repeatedly keeps the record
    // current.
    _record->SetPause(isClockUnknown);
    return isClockUnknown;
}

void OfferController::Complete(bool finish)
{
    // The flag falls before anything else, so a nested or second call returns here and the
    // scheduler hears of the end once.
    if (!std::exchange(_isRunning, false))
        return;

    CoroutineHelper::Instance().RemoveFromGlobalUpdate(this);
    User().MaxCompletedMatch3LevelChanged.Disconnect(this);
    User().life.Changed.Disconnect(this);
    Views().SceneShown.Disconnect(this);
    _record->Reset();
    _scheduler.Complete(_model->Id, finish);
}

} // namespace game
