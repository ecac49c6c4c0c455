/*
 * Sets up the win window once, when it starts. The level's win reward goes through MoneyOf, which
 * gives an amount only if the first reward is money; the label then shows that amount, or the
 * sprite alone. Without a level or a win reward the label is left untouched, but the close buttons
 * are connected in every case.
 */
#include "gamefield/view/windows/win/level_complete_window_controller.h"

#include "core/hub.h"
#include "core/number_format.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/view/windows/way_home.h"
#include "model/config/reward_items.h"
#include "model/state/user_data.h"

namespace game {
namespace {

/// None unless the reward begins with money.
std::optional<int> MoneyOf(const RewardModel& reward)
{
    if (reward.rewards.empty()) {
        Log::Error("There is no reward.");
        return {};
    }
    // Further rewards are only logged; the first one still decides what is shown.
    if (reward.rewards.size() > 1)
        Log::Error("There is more than one reward.");

    if (const auto money = std::dynamic_pointer_cast<MoneyRewardItem>(reward.rewards.front()))
        return money->reward.Value();
    // Money further down the list is not looked for, so the label falls back to the bare sprite.
    Log::Error("Reward type isn't soft currency.");
    return {};
}

} // namespace

REGISTER_COMPONENT(LevelCompleteWindowController);

void LevelCompleteWindowController::Describe(Fields<LevelCompleteWindowController>& fields)
{
    fields.Required("closeButtons", &LevelCompleteWindowController::_closeButtons);
    fields.Required("reward", &LevelCompleteWindowController::_reward);
}

void LevelCompleteWindowController::OnStarted()
{
    if (const auto& level = User().LevelData; level && level->winReward) {
        if (const std::optional<int> money = MoneyOf(*level->winReward))
            ShowAmount(*_reward, *money, "", "<size=70%><sprite=0>");
        else
            _reward->SetText("<size=70%><sprite=0>");
    }
    for (const Ref<Button>& button : _closeButtons)
        button->Clicked.Connect(this, [] { ReturnToWorld(Window::LevelComplete); });
}

} // namespace game
