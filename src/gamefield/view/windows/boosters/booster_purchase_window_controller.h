#pragma once

#include "gamefield/rules/model/booster_types.h"
#include "gui/base_ui_controller.h"

#include <set>
#include <string>
#include <variant>

namespace game {

struct BoosterPackModel;

/// A start booster or a field booster.
using BoostersVariant = std::variant<StartBoosterType, GamefieldBoosterType>;

/// The argument of the window `BoosterPurchase`.
struct BoosterPurchaseParameter {
    game::BoostersVariant BoostersVariant = StartBoosterType::BOOSTER_1;
    /// What was chosen in the start window, to be chosen again when that comes back.
    std::set<StartBoosterType> EnabledBoosters;
};

/// Sells a pack of one booster for coins, and then returns to where the booster was wanted.
class BoosterPurchaseWindowController final : public BaseUIControllerWith<BoosterPurchaseParameter> {
public:
    static void Describe(Fields<BoosterPurchaseWindowController>& fields);

    Task<> Hide() override;

private:
    void HandleArguments(BoosterPurchaseParameter parameter) override;

    const BoosterPackModel& Pack() const;
    void SetParameters();
    void Report(std::string_view action) const;
    void BuyButtonClickHandler();
    void GoBack();

    Ref<Label> _titleText;
    Ref<Label> _countBoosterText;
    Ref<Label> _descText;
    Ref<Label> _priceText;
    Ref<Image> _boosterImage;
    Ref<Button> _buyBoosterButton;
    Ref<Button> _closeButton;

    BoosterPurchaseParameter _offer;
    /// Names the offer in statistics.
    std::string _id;
};

} // namespace game
