/*
 * Holds the pictures for the flight and hands out the fades, but starts none of them itself: its
 * owner puts the returned tweens into a sequence. OnCreated hides the glow and passes on taps, and
 * Init has to run before the pictures are shown, since it gives them their sprite.
 */
#include "meta/economy/events/treasure_hunt/treasure_hunt_mt_panel_presenter.h"

#include "engine/clips/clip_player.h"
#include "engine/render/art_source.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr std::string_view RewardTextAnimation = "reward4_ok";
constexpr float FadeSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(TreasureHuntMTPanelPresenter);

void TreasureHuntMTPanelPresenter::Describe(Fields<TreasureHuntMTPanelPresenter>& fields)
{
    fields.Required("prototypeSprites", &TreasureHuntMTPanelPresenter::_prototypeSprites);
    fields.Required("goalPrototype", &TreasureHuntMTPanelPresenter::_goalPrototype);
    fields.Required("container", &TreasureHuntMTPanelPresenter::_container);
    fields.Required("goalBigImage", &TreasureHuntMTPanelPresenter::_goalBigImage);
    fields.Required("glow", &TreasureHuntMTPanelPresenter::_glow);
    fields.Required("tapToContinue", &TreasureHuntMTPanelPresenter::_tapToContinue);
    fields.Required("tapHint", &TreasureHuntMTPanelPresenter::_tapHint);
    fields.Required("rewardTextAnimation", &TreasureHuntMTPanelPresenter::_rewardTextAnimation);
}

void TreasureHuntMTPanelPresenter::OnCreated()
{
    _glow->SetAlpha(0);
    // Passed on at any time. The listener decides whether a tap counts at that moment.
    _tapToContinue->Clicked.Connect(this, [this] { OnTapEvent.Raise(); });
}

void TreasureHuntMTPanelPresenter::Init(TreasureHuntEventGoalType goalType, int goalsCount)
{
    // Active but transparent, so that a fade of the alpha alone brings the picture in. A goal type
    // without a sprite makes `at` throw.
    const auto prepare = [&](Image& image) {
        image.SetSprite(_prototypeSprites.at(goalType));
        image.SetAlpha(0);
        image.SetActive(true);
    };
    prepare(*_goalBigImage);
    // Clones are added to those already there, so a second Init would add to the first one's
    // goals. A count of zero makes none.
    for (int i = 0; i < goalsCount; ++i)
        prepare(*_goalImages.emplace_back(_goalPrototype->GetNode().Clone(*_container).Require<Image>()));
}

engine::Tween TreasureHuntMTPanelPresenter::ShowGlow()
{
    return tween::Fade(_glow, 1, FadeSeconds);
}

engine::Tween TreasureHuntMTPanelPresenter::HideGlow()
{
    return tween::Fade(_glow, 0, FadeSeconds);
}

engine::Tween TreasureHuntMTPanelPresenter::ShowBigImage()
{
    return tween::Fade(_goalBigImage, 1, FadeSeconds);
}

engine::Tween TreasureHuntMTPanelPresenter::HideBigImage()
{
    return tween::Fade(_goalBigImage, 0, FadeSeconds);
}

void TreasureHuntMTPanelPresenter::ShowRewardText()
{
    // The active state is also the memory that IsRewardTextShowed reads. Nothing in this class
    // switches it off again, so the text counts as shown from here on.
    _rewardTextAnimation->SetActive(true);
    _rewardTextAnimation->Play(RewardTextAnimation);
}

bool TreasureHuntMTPanelPresenter::IsRewardTextShowed() const
{
    return _rewardTextAnimation->GetNode().IsActiveSelf();
}

void TreasureHuntMTPanelPresenter::ShowTapHint(bool shown)
{
    _tapHint->SetActive(shown);
}

} // namespace game
