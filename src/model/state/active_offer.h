#pragma once

#include "model/config/offer_model.h"

namespace game {

class UserData;

/// The saved run of an event or a sale, and the pause after it.
class ActiveOffer {
public:
    virtual ~ActiveOffer() = default;

    /// Looks the configuration up by `Id`, and answers whether it is still there.
    virtual bool Update() = 0;

    /// Starts a run, unless one has been started. One with a configured start joins the repetition that is on now.
    virtual void Init(const UserData& user);

    /// Ends the run, and with that starts the pause.
    virtual void Reset();

    bool IsPaused() const { return CooldownTimestamp >= 0 || _isPaused; }
    void SetPause(bool paused) { _isPaused = paused; }

    std::string Id;
    std::int64_t StartTimestamp = 0;
    bool isInited = false;
    std::int64_t CooldownTimestamp = -1; ///< When it may run again, or -1 while it is not waiting to.

private:
    virtual const OfferModel& Offer() const = 0;

    bool _isPaused = false;
};

/// Gives the saved run its configuration. `Interface` is that of events or of sales.
template <class Interface, class Model>
class ConfiguredOffer : public Interface {
public:
    /// For reading; it finds its model in `Update`.
    ConfiguredOffer() = default;

    explicit ConfiguredOffer(std::shared_ptr<Model> model) : proto(std::move(model))
    {
        this->Id = proto->Id;
        this->Type = proto->Type;
    }

    const Model* Proto() const override { return proto.get(); }

    bool Update() override
    {
        // An id that an update has given to another kind counts as gone.
        proto = std::dynamic_pointer_cast<Model>(this->FindProto());
        return proto != nullptr;
    }

    std::shared_ptr<Model> proto;

private:
    const OfferModel& Offer() const override { return *proto; }
};

/// Links each offer to its configuration, and drops those that no longer have one.
template <class Interface>
void UpdateOffers(std::vector<std::shared_ptr<Interface>>& offers)
{
    std::erase_if(offers, [](const auto& offer) {
        const bool found = offer->Update();
        if (!found)
            Log::Info("Event proto not found : {}", offer->Id);
        return !found;
    });
}

} // namespace game
