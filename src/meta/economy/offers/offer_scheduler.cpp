/*
 * Starts and retires the offers of one kind, whose configuration and saved records come from a
 * subclass. The first scene shown resumes the unpaused records; from then on each showing of the
 * world checks the configured offers and starts those that are due. A controller reports its end
 * through Complete, which drops it from the running list and, if it is over for good, moves its id
 * to the completed ones.
 */
#include "meta/economy/offers/offer_scheduler.h"

#include "core/time_utility.h"
#include "gui/view_manager.h"
#include "model/lookup.h"
#include "model/state/user_data.h"
#include "services/clock/server_controller.h"
#include "services/statistics/statistic_controller.h"

#include <cmath>

namespace game {
namespace {

constexpr int ForcedRunHours = 1000;

/// Whether more than the offer's minimum is left of the period that is on now.
bool CheckServerTimestamp(const OfferModel& offer)
{
    const UserTimeSync now = ServerController::GetServerTimeInMilliseconds();
    // Without a synchronised clock the period can't be judged, and a repeat delay of 0 turns this
    // trigger off.
    if (!now.IsSync || offer.RepeatDelayInHours == 0)
        return false;

    const std::int64_t sinceStart = now.ServerLocalTime - offer.Triggers->StartServerTimestamp;
    const std::int64_t openHours = std::int64_t{offer.DurationInHours} - offer.MinDurationInHours;
    // A negative delay means a single period, counted from the configured start.
    if (offer.RepeatDelayInHours < 0)
        return sinceStart > 0 && sinceStart < openHours * MillisecondsPerHour;

    // The delay is counted from start to start. With a delay of 168 hours, a duration of 48 and a
    // minimum of 6, the offer may start in the first 42 hours of a period: 200 hours after the
    // start the phase is 32 and it may, at 215 hours it is 47 and it may not. Before the start the
    // remainder is negative, which the check for more than 0 rejects.
    const float phaseHours = std::fmod(float(sinceStart) / float(MillisecondsPerHour), float(offer.RepeatDelayInHours));
    return phaseHours > 0 && phaseHours < float(openHours);
}

bool IsAnyStartTriggerMet(const OfferModel& offer)
{
    // An offer without triggers is free to start at once. Otherwise one met trigger is enough, and
    // a negative number or an empty quest id switches its trigger off.
    if (!offer.Triggers)
        return true;
    const Triggers& triggers = *offer.Triggers;
    return (triggers.CompletedLevel >= 0 && User().MaxCompletedMatch3Level() >= triggers.CompletedLevel) ||
           (!triggers.CompletedQuestId.empty() && User().quests.IsQuestCompleted(triggers.CompletedQuestId)) ||
           (triggers.StartServerTimestamp >= 0 && CheckServerTimestamp(offer));
}

/// A controller completes inside its own methods, so it must outlast them.
Task<> KeepUntilNextFrame([[maybe_unused]] std::shared_ptr<OfferController> controller)
{
    co_await NextFrame();
}

} // namespace

OfferScheduler::OfferScheduler(std::string noun) : _noun(std::move(noun))
{
    Views().SceneShown.Connect(this, &OfferScheduler::Init);
}

void OfferScheduler::Init()
{
    // Init serves one signal only; OnSceneShown takes its place below, after the saved runs are
    // back, so that they are found as already active.
    Views().SceneShown.Disconnect(this);
    const Models configured = Configured();
    for (const auto& record : Saved())
        if (!record->IsPaused())
            Start(FindBy(configured, &OfferModel::Id, record->Id));

    Views().SceneShown.Connect(this, &OfferScheduler::OnSceneShown);
    // The signal that led here went to Init, so the scene on show is passed on by hand.
    OnSceneShown(Views().CurrentScene());
}

void OfferScheduler::OnSceneShown(Scene scene)
{
    if (scene != Scene::World)
        return;
    for (const auto& offer : Configured()) {
        const bool isDue = !IsAlreadyActiveBlockedPausedOrFinished(offer->Id) && IsAnyStartTriggerMet(*offer) &&
                           (!offer->Conditions || IsAllConditionsAreTrue(*offer->Conditions));
        // Only a start made here is reported; resumed and forced runs send no start event.
        if (isDue && Start(offer))
            Statistics().SendActionsEvent(_noun, "start", offer->Id);
    }
}

/// On its way it clears the offer's cooldown, if that is over.
bool OfferScheduler::IsAlreadyActiveBlockedPausedOrFinished(const std::string& id) const
{
    if (FindById(id))
        return true;
    for (const auto& record : Saved()) {
        if (record->Id == id && record->IsPaused()) {
            // A paused record holds its offer back until the server's time reaches the cooldown.
            // After that the mark is reset and the search goes on, as another record may still
            // block the id.
            if (ServerController::GetServerTimeInMilliseconds().ServerTime < record->CooldownTimestamp)
                return true;
            record->CooldownTimestamp = -1;
        }
        if (Blocks(*record, id))
            return true;
    }
    return Contains(CompletedIds(), id);
}

bool OfferScheduler::IsAllConditionsAreTrue(const Conditions& conditions) const
{
    const UserData& user = User();
    // An empty id counts as a met condition, and all of them must hold together.
    return (conditions.CompletedQuestId.empty() || user.quests.IsQuestCompleted(conditions.CompletedQuestId)) &&
           (conditions.CompletedEventId.empty() || Contains(user.events.Completed, conditions.CompletedEventId)) &&
           (conditions.PackId.empty() ||
            (user.expansionsData && user.expansionsData->LoadedCheck(conditions.PackId))) &&
           (conditions.CompletedSaleId.empty() || Contains(user.sales.Completed, conditions.CompletedSaleId)) &&
           user.MaxCompletedMatch3Level() >= conditions.CompletedLevel;
}

bool OfferScheduler::Start(const std::shared_ptr<OfferModel>& offer)
{
    const std::shared_ptr<OfferController> controller = CreateController(offer);
    if (!controller)
        return false;
    controller->Init();
    _running.push_back({offer->Id, controller});
    return true;
}

void OfferScheduler::Complete(const std::string& id, bool forever)
{
    if (forever) {
        Statistics().SendActionsEvent(_noun, "finish", id);
        // The record goes before the id joins the completed ones, which keep the offer from being
        // started by its triggers again. Without `forever` neither changes, and a later period can
        // start it anew.
        RemoveRecord(id);
        CompletedIds().push_back(id);
    }
    if (const auto running = std::ranges::find(_running, id, &Running::id); running != _running.end()) {
        // The caller is usually the controller itself, still inside its own Complete. The copy
        // must be taken before the erase, which could otherwise destroy it in the middle of that
        // call.
        KeepUntilNextFrame(running->controller);
        _running.erase(running);
    }
}

OfferController* OfferScheduler::FindById(std::string_view id) const
{
    const Running* running = FindBy(_running, &Running::id, id);
    return running ? running->controller.get() : nullptr;
}

void OfferScheduler::TryToStartById(const std::string& id)
{
    Log::Debug("Try to start {} by id {}", _noun, id);
    for (const auto& offer : Configured()) {
        // A running offer is left alone, so a forced start can't give it a second controller.
        if (offer->Id != id || FindById(id))
            continue;
        try {
            offer->DurationInHours = ForcedRunHours;
            Start(offer);
        } catch (const std::exception& failure) {
            Log::Error("{} by id {} cant start! {}", _noun, id, failure.what());
        }
    }
}

} // namespace game
