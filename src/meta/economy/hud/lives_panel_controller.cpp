/*
 * Refreshes the whole lives panel in Update from the player's life data, with no change signal in
 * between. The data falls into three cases, endless, full and missing lives, which decide the
 * timer text, the number or infinity sign, and the plus button.
 */
#include "meta/economy/hud/lives_panel_controller.h"

#include "core/game_controller.h"
#include "core/time_utility.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/script_localization.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

constexpr float WobbleSeconds = 1;

std::string GetTimeTillNextLife()
{
    // Reached only while lives are missing and not endless, which is when there is a next life to
    // wait for.
    return TimeUtility::FormatMillisecondsToDaysOrHours(Game().UserController().LifeController().CalcTimeForNextLife());
}

} // namespace

REGISTER_COMPONENT(LivesPanelController);

void LivesPanelController::Describe(Fields<LivesPanelController>& fields)
{
    fields.Required("livesCountTf", &LivesPanelController::_livesCountTf);
    fields.Required("timerTf", &LivesPanelController::_timerTf);
    fields.Required("plusButton", &LivesPanelController::_plusButton);
    fields.Required("heartImage", &LivesPanelController::_heartImage);
    fields.Required("infinityImage", &LivesPanelController::_infinityImage);
}

void LivesPanelController::OnCreated()
{
    _plusButton->Clicked.Connect(this, &LivesPanelController::OnPlusButtonClicked);
}

void LivesPanelController::Update()
{
    const LifeData& life = User().life;
    const int most = Config().Balance.MaxLives;
    const bool isEndless = life.IsEndless();

    if (isEndless)
        _timerTf->SetText(TimeUtility::FormatMillisecondsToDaysOrHours(life.EndlessTime()));
    else
        _timerTf->SetText(life.Value < most ? GetTimeTillNextLife() : ScriptLocalization::General_Text_Lives_Full());

    // Read after the timer text, so a life that grew back during that call is counted at once. A
    // value above the maximum is capped: 7 lives with a maximum of 5 show as 5.
    _livesCountTf->SetText(std::to_string(std::min(life.Value, most)));
    _livesCountTf->SetActive(!isEndless);
    _infinityImage->SetActive(isEndless);
    _plusButton->SetActive(!isEndless && life.Value < most);
}

void LivesPanelController::OnPlusButtonClicked()
{
    Statistics().SendActionsEvent("buy_lifes", "open");
    Views().Show(Window::LivesRestore);
}

void LivesPanelController::Animation()
{
    // Rewinding before the kill puts the heart back to its normal scale. Without it, a call in
    // mid-wobble would take the stretched scale as the new rest, and the heart could stay
    // deformed.
    _tween.Rewind();
    _tween.Kill();
    _tween = engine::tween::PunchScale(Heart(), {1, 0, 0}, WobbleSeconds, {.vibrato = 3});
}

Node& LivesPanelController::Heart() const
{
    return _heartImage->GetNode();
}

} // namespace game
