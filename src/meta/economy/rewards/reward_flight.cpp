/*
 * Sends the view of a reward's item along a curve to the panel that counts it. The kind of reward
 * picks the panel, the panel gives the icon to aim at, and the landing pulses that icon, releases
 * the held amounts and hides the item. ShowPanel can be called ahead of the flight, so that the
 * panel is in place when its icon's position is read.
 */
#include "meta/economy/rewards/reward_flight.h"

#include "core/game_controller.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "gamefield/view/hud/icon_pulse.h"
#include "gui/hud/play_button_controller.h"
#include "gui/view_manager.h"
#include "meta/economy/hud/hard_currency_panel_controller.h"
#include "meta/economy/hud/lives_panel_controller.h"
#include "meta/economy/rewards/reward_controller.h"
#include "meta/economy/rewards/reward_item_presenter.h"
#include "model/config/reward_items.h"

namespace game::RewardFlight {
namespace {

namespace tween = engine::tween;

constexpr int ArrivalBeats = 2;
constexpr float ArrivalBeatSeconds = 0.1f;

template <class... Kinds>
bool IsOneOf(const IReward* reward)
{
    // True if the reward is of at least one of the kinds. A null reward matches none, so PanelOf
    // sends it to the lives.
    return (dynamic_cast<const Kinds*>(reward) || ...);
}

Node& IconOf(UiPanel panel)
{
    if (!Views().IsShowing(panel))
        ShowPanel(panel);
    if (panel == UiPanel::CurrencyPanel)
        return Views().Get<HardCurrencyPanelController>(panel)->IconImage().GetNode();
    if (panel == UiPanel::PlayButton)
        return Views().Get<PlayButtonController>(panel)->ButtonNode();
    // Covers the value that PanelOf returns last; a further panel would need its own branch above,
    // as this one asks for the lives controller.
    return Views().Get<LivesPanelController>(panel)->Heart();
}

} // namespace

UiPanel PanelOf(const RewardItemPresenter& item)
{
    const IReward* reward = item.GetRewardType().get();
    if (IsOneOf<MoneyRewardItem>(reward))
        return UiPanel::CurrencyPanel;
    if (IsOneOf<GamefieldBoosterRewardItem, StartBoosterRewardItem, EndlessStartBoosterRewardItem>(reward))
        return UiPanel::PlayButton;
    return UiPanel::LivesPanel;
}

void ShowPanel(UiPanel panel)
{
    // One that is still on its way out takes no argument, and only has to turn back.
    if (panel == UiPanel::CurrencyPanel && !Views().IsShowing(panel))
        Views().Show(panel, false);
    else
        Views().Show(panel);
}

void Fly(RewardItemPresenter& item, Vec3 support, RewardType type)
{
    const Ref<Node> icon = IconOf(PanelOf(item));
    Node& node = item.GetNode();
    // The icon's position is read once, here; a panel that moves during the flight is not
    // followed.
    tween::MoveAlong(node, {node.Position(), support, icon->Position()}, engine::PathType::CubicBezier, FlightSeconds)
        .Eased(engine::Ease::InCirc)
        .OnComplete([&node, icon, type] {
            // The icon may be gone after the flight; the release below must happen all the same.
            if (icon)
                PulseIcon(*icon, ArrivalBeats, ArrivalBeatSeconds);
            Game().RewardController().ReleaseReward(type);
            node.SetActive(false);
        });
}

} // namespace game::RewardFlight
