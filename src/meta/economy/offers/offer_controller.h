#pragma once

#include "core/base_controller.h"
#include "core/dispatch/coroutine_helper.h"
#include "core/hub.h"
#include "model/state/active_offer.h"

namespace game {

class OfferScheduler;

/// The rules of one run of an event or a sale. What must survive a restart is in its saved record.
///
/// Its scheduler lets go of it a frame after it completes. Whoever needs it for longer holds a `shared_ptr`, and may go
/// on reading it.
class OfferController : public BaseController, public IGlobalUpdatable {
public:
    /// Starts the record's run, unless that is being resumed, and begins to listen.
    virtual void Init();

    /// False once it has completed.
    bool IsRunning() const { return _isRunning; }
    bool OnPause() const { return _record->IsPaused(); }
    Window GetMainWindow() const { return _model->MainWindow; }

    /// Milliseconds to the end of the run; negative after it.
    std::int64_t GetRemainingServerTime() const;

protected:
    OfferController(std::shared_ptr<ActiveOffer> record, std::shared_ptr<const OfferModel> model,
                    OfferScheduler& scheduler);

    /// Every frame in which the world is shown.
    virtual void Update() {}
    virtual void OnLevelCompleted(int /*oldValue*/, int /*newValue*/) {}
    virtual void OnLivesChanged(int /*oldValue*/, int /*newValue*/, int /*delta*/) {}
    virtual void SceneShown(Scene) {}

    ActiveOffer& Record() const { return *_record; }
    bool CheckTimesUp() const { return GetRemainingServerTime() < 0; }

    /// Statistics carry 32 bits, which hold 24.8 days; a longer time is sent as that.
    int RemainingTimeForStatistics() const;

    /// An offer with a configured start follows the server's clock, and repeats. Any other follows the device's, and
    /// runs once.
    bool RunsOnServerClock() const;

    /// Pauses an offer of the server's clock for as long as that is unknown. Answers whether it is paused for that.
    bool PauseWithoutClock();

    /// Ends the run: for good with `finish`, otherwise until its next period. Harmless twice.
    void Complete(bool finish);

private:
    void GlobalUpdate() final;

    std::shared_ptr<ActiveOffer> _record;
    std::shared_ptr<const OfferModel> _model;
    OfferScheduler& _scheduler;
    bool _isRunning = true;
};

/// The record of `model` among the saved ones; a new one is added when there is none.
template <class Data, class Interface, class Model>
std::shared_ptr<Data> FindOrAddRecord(std::vector<std::shared_ptr<Interface>>& saved,
                                      const std::shared_ptr<Model>& model)
{
    const auto isOfModel = [&](const auto& record) { return record->Proto() == model.get(); };
    if (std::ranges::count_if(saved, isOfModel) > 1)
        throw std::runtime_error("More than one record of " + model->Id + " is saved");

    auto record = std::ranges::find_if(saved, isOfModel);
    if (record == saved.end())
        record = saved.insert(record, std::make_shared<Data>(model));
    return {*record, &dynamic_cast<Data&>(**record)};
}

} // namespace game
