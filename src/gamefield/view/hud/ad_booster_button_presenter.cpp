/*
 * Shows how many rewarded videos are left today, opens the video window at a tap, and gives other
 * code one function for reporting the steps of a video.
 */
#include "gamefield/view/hud/ad_booster_button_presenter.h"

#include "core/hub.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "services/statistics/statistic_controller.h"

namespace game {

REGISTER_COMPONENT(ADBoosterButtonPresenter);

void ADBoosterButtonPresenter::Describe(Fields<ADBoosterButtonPresenter>& fields)
{
    fields.Required("progressCounter", &ADBoosterButtonPresenter::_progressCounter);
    fields.Required("button", &ADBoosterButtonPresenter::_button);
}

void ADBoosterButtonPresenter::Init()
{
    _button->Clicked.Connect(this, [] {
        // The report goes out before the window opens, with the counts as they are at the tap.
        SendVideoStatistic("open", "map");
        Views().Show(Window::VideoReward, std::string("map"));
    });
    // With a limit of 5 and 2 watched this reads "3". It is written once, at `Init`.
    _progressCounter->SetText(std::to_string(Config().ADConfig.MaxWatchingInDay - User().adState.AdWatchedCount));
}

void SendVideoStatistic(std::string_view action, std::string_view place)
{
    // Both counts are taken from the same daily limit: with 5 allowed, 2 watched at home and 1 at
    // level starts, it sends 3 and 4.
    const int limit = Config().ADConfig.MaxWatchingInDay;
    const ADState& watched = User().adState;
    Statistics().SendActionsEvent("video", action, limit - watched.AdWatchedCount,
                                  limit - watched.StartMatch3AdWatchedCount, place);
}

} // namespace game
