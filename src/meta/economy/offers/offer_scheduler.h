#pragma once

#include "core/base_controller.h"
#include "meta/economy/offers/offer_controller.h"

namespace game {

/// Decides which of the configured events, or sales, run for this player, and holds a controller for each that does.
/// It resumes the saved ones with the first scene, and looks for new ones whenever the world is shown.
class OfferScheduler : public BaseController {
public:
    /// For a controller that has ended its run. With `forever` its record gives way to an entry among the completed.
    void Complete(const std::string& id, bool forever);

protected:
    using Models = std::vector<std::shared_ptr<OfferModel>>;
    using Records = std::vector<std::shared_ptr<ActiveOffer>>;

    /// `noun` is what statistics and the log call these offers.
    explicit OfferScheduler(std::string noun);

    virtual Models Configured() const = 0;
    virtual Records Saved() const = 0;
    virtual std::vector<std::string>& CompletedIds() const = 0;
    virtual void RemoveRecord(const std::string& id) const = 0;

    /// Null for an offer that cannot run as it is configured.
    virtual std::shared_ptr<OfferController> CreateController(const std::shared_ptr<OfferModel>& offer) = 0;

    /// Whether the saved record keeps that other offer from starting.
    virtual bool Blocks(const ActiveOffer&, const std::string& /*otherId*/) const { return false; }
    virtual bool IsAllConditionsAreTrue(const Conditions& conditions) const;

    OfferController* FindById(std::string_view id) const;

    template <class Controller>
    std::shared_ptr<Controller> FindByClass() const
    {
        for (const Running& running : _running)
            if (auto controller = std::dynamic_pointer_cast<Controller>(running.controller))
                return controller;
        return nullptr;
    }

    /// Starts it for a very long run, whatever its triggers, its conditions and its past.
    void TryToStartById(const std::string& id);

private:
    struct Running {
        std::string id;
        std::shared_ptr<OfferController> controller;
    };

    void Init();
    void OnSceneShown(Scene scene);
    bool IsAlreadyActiveBlockedPausedOrFinished(const std::string& id) const;
    bool Start(const std::shared_ptr<OfferModel>& offer);

    std::string _noun;
    std::vector<Running> _running;
};

} // namespace game
