/*
 * Plays what one won level did to the ruler, from parameters that RulerEventController has
 * prepared. ShowStartMTValues must come before Show, which animates from the state that it sets.
 * Between steps the bar moves on by one level and the close callback runs. At a step the reward is
 * credited first; then the statue changes, the bar fills, the present moves to the canvas, and the
 * reward window takes over with the callback.
 */
#include "meta/economy/events/ruler/ruler_mt_controller.h"

#include "core/game_controller.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "gui/view_manager.h"
#include "meta/economy/rewards/present_presenter.h"
#include "meta/economy/rewards/reward_controller.h"
#include "meta/economy/rewards/special_reward_item_presenter.h"

namespace game {
namespace {

constexpr float AdvanceAtSeconds = 1;
constexpr float SwapAtSeconds = 2;
// The bar needs 0.66 seconds from here, so the present is lifted at about 2.76, well before the
// reward window needs it at 4.
constexpr float ReachAtSeconds = 2.1f;
constexpr float EndAtSeconds = 4;

/// The present's flight to the middle of the reward window, on the canvas.
constexpr Vec3 PresentCurve[] = {{135, 400, 0}, {0, 0, 0}, {0, -40, 0}};

} // namespace

RulerMTController::RulerMTController(RulerMTParameters rulerMTParams, EventsIconsPanelController& events)
    : EventMTController(events), _rulerMTParams(std::move(rulerMTParams))
{
}

int RulerMTController::ReachedValue() const
{
    // At the last step the old value counts levels of the whole ruler, while the new one holds the
    // stretch's length. With steps 3 and 7 these are 6 and 4, and the bar is full at 4.
    return _rulerMTParams.isFinalMT ? _rulerMTParams.NewProgressValue : _rulerMTParams.OldProgressValue;
}

void RulerMTController::ShowStartMTValues()
{
    const RulerMTParameters& params = _rulerMTParams;
    _icon->SetupStatue(params.OldPreviewStatue, params.NewPreviewStatue);
    _icon->SetupPresent(params.OldPresentType, params.NewPresentType);
    if (params.isMiniTargetMT)
        _icon->SetupProgress(ReachedValue() - 1, ReachedValue());
    else
        _icon->SetupProgress(params.OldProgressValue - 1, params.NewProgressValue);
}

void RulerMTController::Show()
{
    if (_rulerMTParams.isMiniTargetMT)
        return ShowReachedStep();

    RestartAnimation()
        .InsertCallback(
            AdvanceAtSeconds,
            [this] { _icon->ChangeProgress(_rulerMTParams.OldProgressValue, _rulerMTParams.NewProgressValue, true); })
        .InsertCallback(EndAtSeconds, [this] {
            // It may be empty, and calling an empty std::function throws.
            if (_rulerMTParams.CloseCallback)
                _rulerMTParams.CloseCallback();
        });
}

void RulerMTController::ShowReachedStep()
{
    // Built before the animation, while the present still sits on the icon and its position can be
    // read.
    const RewardWindowParameter reward = StepReward();
    Game().RewardController().ApplyReward(reward, false);

    RestartAnimation()
        .InsertCallback(SwapAtSeconds, [this] { _icon->SwapStatue(); })
        .InsertCallback(ReachAtSeconds, [this] { ReachStep(); })
        .InsertCallback(EndAtSeconds, [reward] {
            // The lambda holds its own copy of the reward and does not use this controller, so
            // hiding the level's window first does not matter to it.
            Views().Hide(Window::CompletedLevelMagicTime);
            Views().Show(Window::Reward, reward);
        });
}

void RulerMTController::ReachStep()
{
    // No stretch follows the last step, so there is no next present to swap in and no bar to
    // reset.
    if (_rulerMTParams.isFinalMT) {
        _icon->ChangeProgress(ReachedValue(), ReachedValue(), false);
        return LiftPresent();
    }
    // The bar's animation belongs to the icon and may outlast this controller, so a reference that
    // can be tested replaces a plain `this`. Waiting for the end keeps the reset to 0 from cutting
    // the filling short.
    _icon->ChangeProgress(ReachedValue(), ReachedValue(), false, [self = Ref(this)] {
        if (!self)
            return;
        self->_icon->SwapPresent();
        self->_icon->SetupProgress(0, self->_rulerMTParams.NewProgressValue);
        self->LiftPresent();
    });
}

/// Takes the present off the icon, which will be gone before it flies.
void RulerMTController::LiftPresent()
{
    Node& canvas = Views().MainCanvas().GetNode();
    PresentPresenter& present = _icon->MainPresent();
    // Keeping the world transform leaves the present where the player sees it while its parent
    // changes.
    present.GetNode().SetParent(canvas, engine::Keep::World);
    present.SetBezierPoints({canvas.TransformPoint(PresentCurve[0]), canvas.TransformPoint(PresentCurve[1]),
                             canvas.TransformPoint(PresentCurve[2])});
}

RewardWindowParameter RulerMTController::StepReward() const
{
    const RulerMTParameters& params = _rulerMTParams;
    // A step without a reward model gets an empty one, so the window is not handed a null pointer.
    RewardWindowParameter reward{.RewardModel =
                                     params.RewardModel ? params.RewardModel : std::make_shared<RewardModel>(),
                                 .PresentType = params.OldPresentType,
                                 .RewardType = RewardType::RULER_REWARD,
                                 .CustomPresentPosition = _icon->PresentPos(),
                                 .CustomPresent = _icon->MainPresent(),
                                 .CloseCallback = params.CloseCallback};
    // Filled only at the last step, and only if the collection has the statue.
    if (!params.Statue.empty()) {
        // It waits, unseen, until the reward window takes it into its row.
        auto& statue = engine::InstantiateInactive("RulerStatueRewardItem", Views().MainCanvas().GetNode())
                           .Require<SpecialRewardItemPresenter>();
        statue.Init(params.Statue, params.IsForSale, params.ForSaleRewardModel);
        reward.SpecialRewards.emplace_back(statue);
    }
    return reward;
}

} // namespace game
