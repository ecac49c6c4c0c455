/*
 * Holds a statue's picture, its sale flag and its price, and plays the fades of a sale. Init must
 * come before the reward window reads them, as the flag is false and the price null until then.
 */
#include "meta/economy/rewards/special_reward_item_presenter.h"

#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr float FadeSeconds = 0.33f;
constexpr float VanishAtSeconds = 1;

} // namespace

REGISTER_COMPONENT(SpecialRewardItemPresenter);

void SpecialRewardItemPresenter::Describe(Fields<SpecialRewardItemPresenter>& fields)
{
    fields.Required("rewardTypeImage", &SpecialRewardItemPresenter::_rewardTypeImage);
    fields.Required("forSaleOverlay", &SpecialRewardItemPresenter::_forSaleOverlay);
    fields.Required("group", &SpecialRewardItemPresenter::_group);
}

void SpecialRewardItemPresenter::Init(std::string_view statueId, bool isForSale,
                                      std::shared_ptr<RewardModel> forSalePrice)
{
    _rewardTypeImage->SetSprite(statueId);
    _isForSale = isForSale;
    _forSaleRewardModel = std::move(forSalePrice);
}

void SpecialRewardItemPresenter::PlayForSaleAnimation(std::function<void()> onComplete)
{
    using engine::tween::Fade;
    // The overlay fades in from 0 to 0.33 seconds and stays until 1; then overlay and picture fade
    // out together. The callback comes at about 1.33 seconds, when neither can be seen.
    engine::Sequence(this)
        .Append(Fade(_forSaleOverlay, 1, FadeSeconds))
        .Insert(VanishAtSeconds, Fade(_rewardTypeImage, 0, FadeSeconds))
        .Insert(VanishAtSeconds, Fade(_forSaleOverlay, 0, FadeSeconds))
        .OnComplete(std::move(onComplete));
}

} // namespace game
