#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>

namespace game {

class RewardModel;

/// Shows a statue among the items of a reward. One that the player owns already is for sale: it turns into its price.
/// Its template is "SpecialRewardItem".
class SpecialRewardItemPresenter final : public Component {
public:
    static void Describe(Fields<SpecialRewardItemPresenter>& fields);

    /// `statueId` is the name of the statue's sprite.
    void Init(std::string_view statueId, bool isForSale, std::shared_ptr<RewardModel> forSalePrice);

    /// Stamps the statue as sold, and fades it away.
    void PlayForSaleAnimation(std::function<void()> onComplete);

    bool IsForSale() const { return _isForSale; }
    const std::shared_ptr<RewardModel>& ForSaleRewardModel() const { return _forSaleRewardModel; }
    CanvasGroup& Group() const { return *_group; }

private:
    Ref<Image> _rewardTypeImage;
    Ref<CanvasGroup> _forSaleOverlay;
    Ref<CanvasGroup> _group;
    std::shared_ptr<RewardModel> _forSaleRewardModel;
    bool _isForSale = false;
};

} // namespace game
