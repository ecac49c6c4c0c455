/*
 * Shows the first item of a reward and, on Accept, grants the whole reward and passes it on to the
 * reward window. HandleArguments stores the shared model and picks the label; OnStarted connects
 * the button and delays the body text. Accept deletes the settings key that the update window
 * sets, applies the reward within a save, and then switches windows.
 */
#include "gui/windows/hard_update_reward_window_controller.h"

#include "core/game_controller.h"
#include "core/number_format.h"
#include "engine/assets/localization.h"
#include "engine/scene/registry.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/rewards/reward_item_presenter.h"
#include "meta/economy/rewards/reward_window_parameter.h"
#include "model/config/reward_items.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "services/statistics/statistic_controller.h"
#include "services/updates/hard_update_controller.h"

namespace game {
namespace {

constexpr std::string_view BodyTerm = "HardUpgradeReward_Body";
constexpr double BodyDelaySeconds = 1;

void Report(std::string_view action)
{
    Statistics().SendActionsEvent("update_reward", action);
}

// Uses the label's present text as the format and then overwrites it, so a second call would no
// longer find the mark.
void ShowFormatted(Label& label, const auto& value)
{
    label.SetActive(true);
    label.SetText(engine::FormatText(label.Text(), value));
}

/// Puts `dot` before each line, whichever way the lines end.
std::string AsList(std::string_view text, const std::string& dot)
{
    std::string list = dot;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the carriage return of a pair and lets the line feed break the line, so a Windows
        // line end between "a" and "b" gives two lines, "- a" and "- b" for the dot "- ", and not
        // an empty one between them.
        if (text.substr(i).starts_with("\r\n"))
            continue;
        if (text[i] == '\r' || text[i] == '\n')
            list += '\n' + dot;
        else
            list += text[i];
    }
    return list;
}

} // namespace

REGISTER_COMPONENT(HardUpdateRewardWindowController);

void HardUpdateRewardWindowController::Describe(Fields<HardUpdateRewardWindowController>& fields)
{
    fields.Required("acceptButton", &HardUpdateRewardWindowController::_acceptButton);
    fields.Required("hardRewardText", &HardUpdateRewardWindowController::_hardRewardText);
    fields.Required("lifeRewardText", &HardUpdateRewardWindowController::_lifeRewardText);
    fields.Required("bodyText", &HardUpdateRewardWindowController::_bodyText);
    fields.Required("textDot", &HardUpdateRewardWindowController::_textDot);
}

void HardUpdateRewardWindowController::HandleArguments(HardUpdateRewardWindowParams argument)
{
    _currentReward = std::move(argument.Reward);
    _hardRewardText->SetActive(false);
    _lifeRewardText->SetActive(false);

    // Only the first item decides which label appears; with no reward, or an item of another type,
    // both stay hidden.
    const IReward* item = HasReward() ? _currentReward->rewards.front().get() : nullptr;
    if (const auto* lives = dynamic_cast<const EndlessLiveRewardItem*>(item))
        ShowFormatted(*_lifeRewardText, RewardItemPresenter::TimeFormat(std::chrono::minutes(lives->value)));
    else if (const auto* money = dynamic_cast<const MoneyRewardItem*>(item))
        ShowFormatted(*_hardRewardText, FormatAmount(money->reward.Value()));
}

// Covers both a null model and one without items, on which front() would be undefined.
bool HardUpdateRewardWindowController::HasReward() const
{
    return _currentReward && !_currentReward->rewards.empty();
}

void HardUpdateRewardWindowController::OnStarted()
{
    Report("show");
    _acceptButton->Clicked.Connect(this, &HardUpdateRewardWindowController::Accept);
    if (engine::Localization::Current().Has(BodyTerm)) {
        // Translates inside the callback rather than here, so each run composes the list from the
        // translation of that moment.
        _bodyText->SetComposedText([dot = _textDot] { return AsList(engine::Translate(BodyTerm), dot); });
        engine::After(this, BodyDelaySeconds, [this] { _bodyText->SetActive(true); });
    }
}

Task<> HardUpdateRewardWindowController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

void HardUpdateRewardWindowController::Accept()
{
    Report("click");
    engine::SettingsStore::Current().DeleteKey(HardUpdateController::WaitHardUpdateKey);
    // Without a reward the window just closes, though the key has gone all the same.
    if (!HasReward())
        return Views().Hide(Window::HardUpdateReward);

    // Saved at once, since the mark that would offer the reward again is gone.
    Game().UserController().SaveTogether([this] { _currentReward->Apply(User(), RewardType::HARD_UPDATE_REWARD); });

    Views().Hide(Window::HardUpdateReward);
    // The reward is already applied here; the next window gets the same shared model.
    Views().Show(Window::Reward, RewardWindowParameter{.RewardModel = _currentReward,
                                                       .WithoutBox = true,
                                                       .RewardType = RewardType::HARD_UPDATE_REWARD});
}

} // namespace game
