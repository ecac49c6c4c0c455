/*
 * Fills the column once, from the saved records of events and sales whose controllers are running.
 * The template decides which types appear and whether the panel fills itself on starting. A panel
 * that does not must have UpdateEvents called by its owner, and only once, since a second call
 * would add the same icons again.
 */
#include "meta/economy/events/icons/events_icons_panel_controller.h"

#include "core/game_controller.h"
#include "engine/scene/registry.h"
#include "gamefield/view/hud/ad_booster_button_presenter.h"
#include "meta/economy/events/events_controller.h"
#include "meta/economy/sales/sales_controller.h"
#include "model/state/user_data.h"
#include "services/commerce/advertising_controller.h"

namespace game {

REGISTER_COMPONENT(EventsIconsPanelController);

void EventsIconsPanelController::Describe(Fields<EventsIconsPanelController>& fields)
{
    fields.Add("initOnAwake", &EventsIconsPanelController::_initOnAwake);
    fields.Add("eventTypes", &EventsIconsPanelController::_eventTypes);
    fields.Add("saleTypes", &EventsIconsPanelController::_saleTypes);
    fields.Add("adsIsAvailable", &EventsIconsPanelController::_adsIsAvailable);
    fields.Required("iconsParent", &EventsIconsPanelController::_iconsParent);
}

// Not at creation: the world's panels are made just before the signal on which the events start.
void EventsIconsPanelController::OnStarted()
{
    if (_initOnAwake)
        UpdateEvents();
}

template <class Icon>
void EventsIconsPanelController::AddIcons(const auto& types, const auto& records, const auto& isRunning)
{
    // The template's list sets the order, not the records: for types A, B and records B1, A1 the
    // icons are A1, B1.
    for (const auto type : types) {
        for (const auto& record : records) {
            // A saved record is not enough: it may be paused, or have no running controller.
            if (record->Type != type || record->IsPaused() || !isRunning(record->Id))
                continue;
            Icon& icon = engine::Instantiate<Icon>(record->Proto()->IconPrefab, *_iconsParent);
            icon.Init(*record);
            // Kept so that GetIcon can find the icon by its class.
            _presenters.emplace_back(icon);
        }
    }
}

void EventsIconsPanelController::UpdateEvents()
{
    AddIcons<EventIconPresenter>(_eventTypes, User().events.Active, [](const std::string& id) {
        return Game().EventsController().GetEventControllerById(id) != nullptr;
    });

    // The video button is added between the events and the sales, and is not listed among the
    // presenters, so GetIcon does not find it.
    if (_adsIsAvailable && Game().AdvertisingController().AdPlacementAvailable(AdPlacementType::World))
        engine::Instantiate<ADBoosterButtonPresenter>("AdBoosterButton", *_iconsParent).Init();

    AddIcons<SaleIconPresenter>(_saleTypes, User().sales.Active, [](const std::string& id) {
        return Game().SalesController().GetSaleControllerById(id) != nullptr;
    });
}

} // namespace game
