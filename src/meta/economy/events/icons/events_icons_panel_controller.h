#pragma once

#include "gui/base_ui_controller.h"
#include "meta/economy/events/icons/offer_icon_presenter.h"

namespace game {

/// A column with an icon for each running event and sale of the kinds that its template lists, and the button that
/// offers a video. It stands on the home screen, beside the start window and after a won level.
class EventsIconsPanelController final : public BaseUIController {
public:
    static void Describe(Fields<EventsIconsPanelController>& fields);

    /// Adds the icons of what runs now. They are never refreshed: the next copy of the panel has the next state.
    void UpdateEvents();

    /// The first icon of that class, or null.
    template <class Icon>
    Icon* GetIcon() const
    {
        for (const auto& presenter : _presenters)
            if (auto* icon = dynamic_cast<Icon*>(presenter.Get()))
                return icon;
        return nullptr;
    }

private:
    void OnStarted() override;

    template <class Icon>
    void AddIcons(const auto& types, const auto& records, const auto& isRunning);

    bool _initOnAwake = false;
    std::vector<EventType> _eventTypes;
    std::vector<SaleType> _saleTypes;
    bool _adsIsAvailable = false;
    Ref<Node> _iconsParent;
    std::vector<Ref<OfferIconPresenter>> _presenters;
};

} // namespace game
