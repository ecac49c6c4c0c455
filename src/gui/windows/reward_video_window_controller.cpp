/*
 * Offers the player a rewarded video and pays for it once it has been watched. The opener's place
 * name is stored when the window gets its argument and then travels with the events and into the
 * callback of the ad. That callback counts the video, picks the reward, applies it and shows the
 * reward window in place of the offer. The daily count in the user's ad state drives the progress
 * bar as well as the choice of the reward.
 */
#include "gui/windows/reward_video_window_controller.h"

#include "core/game_controller.h"
#include "core/number_format.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "gui/script_localization.h"
#include "gui/view_manager.h"
#include "meta/economy/rewards/reward_window_parameter.h"
#include "model/config/reward_items.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "services/commerce/advertising_controller.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

/// Every event says how many videos are left today, here and before levels.
void Report(std::string_view name, std::string_view action, const auto&... values)
{
    // Both counts are taken from the same daily limit: with a limit of 5, two videos here and one
    // before a level are sent as 3 and 4.
    const int limit = Config().ADConfig.MaxWatchingInDay;
    const ADState& watched = User().adState;
    Statistics().SendActionsEvent(name, action, limit - watched.AdWatchedCount,
                                  limit - watched.StartMatch3AdWatchedCount, values...);
}

/// The amount of the last money item; 0 without one.
int MoneyIn(const RewardModel& reward)
{
    int amount = 0;
    for (const auto& item : reward.rewards)
        if (const auto* money = dynamic_cast<const MoneyRewardItem*>(item.get()))
            amount = money->reward.Value();
    return amount;
}

/// The last video of the day pays more, where the configuration has such a reward for the player's level.
std::shared_ptr<RewardModel> RewardForVideo(int numberToday)
{
    const ADConfig& config = Config().ADConfig;
    // The number includes the video just watched. With a limit of 5, videos one to four pay the
    // usual reward, and the fifth or a later one pays the largest if the controller returns one.
    if (numberToday >= config.MaxWatchingInDay)
        if (auto largest = Game().AdvertisingController().GetMaxRewardForCurrentLevel())
            return largest;
    return config.RewardToWatchVideo;
}

/// No method of the window, since a video that was watched pays even if the window has gone meanwhile.
void RewardWatchedVideo(const std::string& from)
{
    // The count goes up before the reward is chosen, so the last video of the day is recognised as
    // such. The same reward object is then applied, shown and reported.
    const std::shared_ptr<RewardModel> reward = RewardForVideo(++User().adState.AdWatchedCount);
    Game().UserController().SaveTogether([&] { reward->Apply(User(), RewardType::ADVERTISING); });

    Views().Show(Window::Reward, RewardWindowParameter{
                                     .RewardModel = reward, .WithoutBox = true, .RewardType = RewardType::ADVERTISING});
    // Sent after the count has gone up, so this video is already missing from what is left: the
    // first of 5 reports 4.
    Report("video", "show", MoneyIn(*reward), from);
    Views().Hide(Window::VideoReward);
}

} // namespace

REGISTER_COMPONENT(RewardVideoWindowController);

void RewardVideoWindowController::Describe(Fields<RewardVideoWindowController>& fields)
{
    fields.Required("closeButton", &RewardVideoWindowController::_closeButton);
    fields.Required("showAdButton", &RewardVideoWindowController::_showAdButton);
    fields.Required("progressBar", &RewardVideoWindowController::_progressBar);
    fields.Required("progressText", &RewardVideoWindowController::_progressText);
    fields.Required("descriptionText", &RewardVideoWindowController::_descriptionText);
}

void RewardVideoWindowController::OnCreated()
{
    _showAdButton->Clicked.Connect(this, &RewardVideoWindowController::ShowReward);
    _closeButton->Clicked.Connect(this, [this] {
        Report("pre_video", "close", _from);
        Views().Hide(Window::VideoReward);
    });

    // The progress is read once, at creation. A paid video hides the window instead of refreshing
    // it.
    UpdateSliderProgress();
    // Null if the reward holds no money item, in which case the text says 0.
    const auto money = Config().ADConfig.RewardToWatchVideo->GetReward<MoneyRewardItem>();
    // The localized words are looked up inside the function, so composing the text again takes the
    // string that is current then.
    _descriptionText->SetComposedText([coins = money ? money->reward.Value() : 0] {
        return fmt::format("{} {}<size=65><sprite=0></size>", ScriptLocalization::AdRewardWindow_RewardCount(),
                           FormatAmount(coins));
    });
}

void RewardVideoWindowController::HandleArguments(std::string from)
{
    // Stored first, because the event below already sends it.
    _from = std::move(from);
    Report("pre_video", "show", _from);
}

Task<> RewardVideoWindowController::Hide()
{
    Report("pre_video", "hide", _from);
    return BaseUIController::Hide();
}

void RewardVideoWindowController::UpdateSliderProgress()
{
    const int watched = User().adState.AdWatchedCount;
    const int limit = Config().ADConfig.MaxWatchingInDay;
    // The limit is raised to at least 1 to keep a limit of 0 from dividing by zero. Two videos of
    // 5 fill 0.4 of the bar.
    _progressBar->SetValue(float(watched) / float(std::max(limit, 1)));
    _progressText->SetText(fmt::format("{}/{}", watched, limit));
}

void RewardVideoWindowController::ShowReward()
{
    Report("pre_video", "click", _from);
    // The callback takes a copy of the place and not the window, which may be gone when the ad
    // ends.
    Game().AdvertisingController().ShowAd(AdType::Rewarded, [from = _from](BaseAdResult result) {
        // Both flags are needed: an ad that was shown but earned no reward is neither counted nor
        // paid.
        if (result.Shown && result.WithReward)
            RewardWatchedVideo(from);
    });
}

} // namespace game
