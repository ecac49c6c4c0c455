/*
 * Fills the purchase window from the booster on offer, and decides what opens after it. A purchase
 * that succeeds and the close button both end in `GoBack`, which picks the next window by the
 * current scene. A purchase that fails leads to the bank, whose callback opens this window again
 * for the same booster.
 */
#include "gamefield/view/windows/boosters/booster_purchase_window_controller.h"

#include "core/hub.h"
#include "core/number_format.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gamefield/view/windows/start/start_level_params.h"
#include "gui/view_manager.h"
#include "meta/economy/bank/bank_open_parameters.h"
#include "meta/economy/rewards/booster_config.h"
#include "model/config/system_model.h"
#include "services/commerce/purchase_controller.h"
#include "services/statistics/statistic_controller.h"

namespace game {

REGISTER_COMPONENT(BoosterPurchaseWindowController);

void BoosterPurchaseWindowController::Describe(Fields<BoosterPurchaseWindowController>& fields)
{
    fields.Required("titleText", &BoosterPurchaseWindowController::_titleText);
    fields.Required("countBoosterText", &BoosterPurchaseWindowController::_countBoosterText);
    fields.Required("descText", &BoosterPurchaseWindowController::_descText);
    fields.Required("priceText", &BoosterPurchaseWindowController::_priceText);
    fields.Required("boosterImage", &BoosterPurchaseWindowController::_boosterImage);
    fields.Required("buyBoosterButton", &BoosterPurchaseWindowController::_buyBoosterButton);
    fields.Required("closeButton", &BoosterPurchaseWindowController::_closeButton);
}

void BoosterPurchaseWindowController::HandleArguments(BoosterPurchaseParameter parameter)
{
    _offer = std::move(parameter);
    // Must come before the first `Report`, as it sets the `_id` that every report carries.
    SetParameters();
    Report("show");

    _buyBoosterButton->Clicked.Connect(this, &BoosterPurchaseWindowController::BuyButtonClickHandler);
    _closeButton->Clicked.Connect(this, [this] {
        Report("close");
        GoBack();
    });
}

Task<> BoosterPurchaseWindowController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

const BoosterPackModel& BoosterPurchaseWindowController::Pack() const
{
    // The variant has just two alternatives, so when this one is not held, the `std::get` below
    // finds the other. Both lookups are dereferenced unchecked: each booster on offer needs a pack
    // in the config.
    if (const auto* type = std::get_if<StartBoosterType>(&_offer.BoostersVariant))
        return *Config().Boosters.GetStartBoosterByType(*type);
    return *Config().Boosters.GetGamefieldBoosterByType(std::get<GamefieldBoosterType>(_offer.BoostersVariant));
}

void BoosterPurchaseWindowController::SetParameters()
{
    const bool isStartBooster = std::holds_alternative<StartBoosterType>(_offer.BoostersVariant);
    // Generic because `std::visit` passes either enum, so `EnumName` and `SpriteOf` have to accept
    // both.
    const auto show = [&](auto type) {
        // Built from the enumerator's name, so renaming one changes the id that statistics
        // receive.
        _id = fmt::format("{}_{}", isStartBooster ? "start_booster" : "booster", EnumName(type));
        // Built from the enumerator's number: a start booster with value 2 uses
        // `StartBooster_2_Title` and `StartBooster_2_Desc`. Renumbering the enum would point
        // boosters at other texts.
        const std::string term = fmt::format("{}_{}", isStartBooster ? "StartBooster" : "Booster", int(type));
        _titleText->SetTerm(term + "_Title");
        _descText->SetTerm(term + "_Desc");
        _boosterImage->SetSprite(BoosterConfig::SpriteOf(type));
    };
    std::visit(show, _offer.BoostersVariant);

    ShowAmount(*_priceText, Pack().price.Value(), "<sprite=0> ");
    _countBoosterText->SetText(fmt::format("X{}", Pack().amountInPack));
}

void BoosterPurchaseWindowController::Report(std::string_view action) const
{
    Statistics().SendActionsEvent("buy_boosters", action, _id);
}

void BoosterPurchaseWindowController::BuyButtonClickHandler()
{
    Report("buy");
    if (Hub().PurchaseController().TryPurchase(Pack()))
        return GoBack();

    // Captures a copy of the booster and not `this`, since this window is hidden below and the
    // callback runs later.
    const auto offerAgain = [booster = _offer.BoostersVariant] {
        Views().Show(Window::BoosterPurchase, BoosterPurchaseParameter{.BoostersVariant = booster});
    };
    // A tap on the coins panel may have queued the bank already, without the way back here.
    Views().ForgetQueued(Window::Bank);
    Views().Show(Window::Bank, BankOpenParameters{.Callback = offerAgain, .AutoClose = true});
    Views().Hide(Window::BoosterPurchase);
}

void BoosterPurchaseWindowController::GoBack()
{
    // Does not know whether anything was bought, so both outcomes lead to the same place. With no
    // scene it returns early and leaves the window open.
    switch (Views().CurrentScene()) {
    case Scene::NONE: return;
    case Scene::World:
        Views().Show(Window::StartMatch3Level, StartMatch3LevelWindowParam{_offer.EnabledBoosters});
        break;
    case Scene::Match3:
        // A start booster leads back to the `LevelFailed` window. For a field booster nothing is
        // shown, and hiding this window is enough to return to the board.
        if (std::holds_alternative<StartBoosterType>(_offer.BoostersVariant))
            Views().Show(Window::LevelFailed);
        break;
    }
    Views().Hide(Window::BoosterPurchase);
}

} // namespace game
