#pragma once

#include "engine/scene/template.h"
#include "gui/base_ui_controller.h"

namespace game {

class IReward;
class OneProductSaleController;
class RewardModel;

/// One item of a sale's pack: its picture, and how many or for how long.
class OneProductRewardPresenter final : public Component {
public:
    static void Describe(Fields<OneProductRewardPresenter>& fields);

    /// An item that is neither a booster nor endless lives leaves the template as it is.
    void Init(const IReward* reward);

private:
    void ShowCounted(std::string_view sprite, int count);
    void ShowEndless(std::string_view sprite, int minutes);

    Ref<Image> _rewardIcon;
    std::string _endlessLiveSprite;
    Ref<Label> _rewardCountText;
    Ref<Node> _endlessContainer;
    Ref<Label> _endlessText;
};

/// Shows the pack of the running sale, its price and its discount, and starts the purchase.
class OneProductSaleWindowController final : public BaseUIController {
public:
    static void Describe(Fields<OneProductSaleWindowController>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    void ShowRewards(const RewardModel& model);
    void Close();
    void TryToBuy();
    void Report(std::string_view action) const;

    Ref<Button> _closeButton;
    Ref<Button> _buyButton;
    Ref<Label> _priceText;
    Ref<Label> _coinsText;
    Ref<Label> _discountText;
    Ref<Node> _rewardsContainer;
    Template _rewardPresenter;
    Template _rewardsLineContainer;
    std::shared_ptr<OneProductSaleController> _oneProductSaleController;
};

} // namespace game
