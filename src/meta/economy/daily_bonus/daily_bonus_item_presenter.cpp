/*
 * Draws one day's cell and uncovers its reward. Init must come first: it makes the hidden items
 * that SetState ticks off on a past day and that GetReward shows on the present one. The items
 * stay listed here, so the window can take them over once the cover is gone.
 */
#include "meta/economy/daily_bonus/daily_bonus_item_presenter.h"

#include "core/hub.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/rewards/reward_item_presenter.h"
#include "model/config/reward_model.h"

namespace game {
namespace {

constexpr Color InactiveDayColor{144 / 255.f, 93 / 255.f, 70 / 255.f, 1};
constexpr Color ActiveDayColor{112 / 255.f, 164 / 255.f, 6 / 255.f, 1};

/// By `DailyBonusState`.
constexpr std::string_view StateBackgrounds[] = {"daily_cell_taken", "daily_cell_active", "daily_cell_closed"};

constexpr float CoverSeconds = 1;
constexpr float CoverTurnDegrees = -180;
constexpr float CoverDrop = 50;

} // namespace

REGISTER_COMPONENT(DailyBonusItemPresenter);

void DailyBonusItemPresenter::Describe(Fields<DailyBonusItemPresenter>& fields)
{
    fields.Required("background", &DailyBonusItemPresenter::_background);
    fields.Required("cover", &DailyBonusItemPresenter::_cover);
    fields.Required("questionMarkImage", &DailyBonusItemPresenter::_questionMarkImage);
    fields.Required("glow", &DailyBonusItemPresenter::_glow);
    fields.Required("title", &DailyBonusItemPresenter::_title);
    fields.Required("rewardImageTransform", &DailyBonusItemPresenter::_rewardImageTransform);
    fields.Add("dayIndex", &DailyBonusItemPresenter::_dayIndex);
}

void DailyBonusItemPresenter::Init(const RewardModel& day, const RewardItemPresenter& itemView)
{
    for (const auto& reward : day.rewards) {
        RewardItemPresenter& item = itemView.Clone(*_rewardImageTransform, reward, true);
        // The trail stays off while the item lies in the calendar; the window turns it on when the
        // reward is handed out.
        item.EnableTrailEffect(false);
        item.SetActive(false);
        _rewardItemPresenters.emplace_back(item);
    }
    // SetState replaces this title for today, so it has to be called after Init.
    _title->SetTerm("DailyBonus_Day", _dayIndex);
}

void DailyBonusItemPresenter::SetState(DailyBonusState state)
{
    const bool isToday = state == DailyBonusState::Active;
    // The state is the index, so the enumerators and the names must keep the same order: Active is
    // 1 and picks "daily_cell_active".
    _background->SetSprite(StateBackgrounds[std::size_t(state)]);
    _cover->SetActive(isToday);
    _glow->SetActive(isToday);
    _questionMarkImage->SetActive(state == DailyBonusState::Closed);
    _title->SetColor(isToday ? ActiveDayColor : InactiveDayColor);
    if (isToday)
        _title->SetTerm("DailyBonus_Today");

    // Only a past day shows its items at once. Today's wait under the cover for GetReward, and
    // those of a closed day stay hidden.
    if (state != DailyBonusState::Taken)
        return;
    for (const auto& item : _rewardItemPresenters) {
        item->SetActive(true);
        item->SetCheckMark();
    }
}

Task<> DailyBonusItemPresenter::GetReward()
{
    namespace tween = engine::tween;
    // The items appear before the cover moves, so that they are already there when it uncovers
    // them.
    for (const auto& item : _rewardItemPresenters)
        item->SetActive(true);

    const Ref<Node> cover = _cover;
    // The cover leaves the cell for the main canvas, and keeping its world placement stops it from
    // jumping as its parent changes.
    cover->SetParent(Views().MainCanvas().GetNode(), engine::Keep::World);
    // The three tweens run together, so the whole takes one second: half a turn, a drop of 50 from
    // where the cover is, and a shrink to nothing.
    co_await engine::Sequence(cover)
        .Append(tween::Spin(cover, CoverTurnDegrees, CoverSeconds))
        .Join(tween::LocalMoveY(cover, -CoverDrop, CoverSeconds).Relative())
        .Join(tween::Scale(cover, 0, CoverSeconds));
    // The cover is no longer a child of the cell, so it is removed here by hand.
    cover->Destroy();
}

} // namespace game
