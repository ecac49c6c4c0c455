/*
 * Runs the prize step of a finished day goal and the panel that presents it. The controller opens
 * the panel, gives the waiting present its flight points, applies the reward and then waits for
 * the panel to close. The panel fills its texts and picture when its arguments arrive, keeps its
 * parts hidden until StartAnimation, and then reveals them one after another in a routine. Update
 * reads the presses: one during the routine jumps to its end, one after it hides the panel, and
 * that hiding lets the controller's step finish.
 */
#include "meta/story/organiser/organiser_reward.h"

#include "core/resources/resource_manager.h"

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/rewards/reward_controller.h"
#include "model/config/reward_items.h"
#include "model/config/reward_model.h"
#include "model/saving/user_controller.h"
#include "model/story/quest_model.h"

#include <limits>

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float PanelDelaySeconds = 0.3f;
/// The bubble starts before the host has quite arrived.
constexpr float FigureOverlapSeconds = 0.4f;
// The time is fixed for each text, so a longer text types faster instead of taking longer.
constexpr float TitleTypingSeconds = 0.5f;
constexpr float DescriptionTypingSeconds = 1;

constexpr int FillerHardCurrency = 50;
/// Once typed, a text stays whole whatever its length, in any language.
constexpr int AllCharacters = std::numeric_limits<int>::max();

} // namespace

// Builds a new model on each call, holding a single money item. Run falls back to it when the
// goal's dayGoalReward is null.
std::shared_ptr<RewardModel> OrganiserMTController::FillerReward()
{
    auto reward = std::make_shared<RewardModel>();
    reward->id = "alksdjhflkajhsdfkjhasldkjfhkj";
    reward->rewards.push_back(std::make_shared<MoneyRewardItem>(FillerHardCurrency));
    return reward;
}

// The constructor is private, so the object is made with new here, as std::make_shared could not
// reach it. The local pointer lives in the coroutine's frame until Run has finished.
Task<> OrganiserMTController::Show(OrganiserRewardParams params)
{
    // The step owns itself for as long as it runs; nothing else keeps it.
    const auto step = std::shared_ptr<OrganiserMTController>(new OrganiserMTController(std::move(params)));
    co_await step->Run();
}

Task<> OrganiserMTController::Run()
{
    ViewManager& views = Views();
    views.HidePanels(false);
    views.Show(UiPanel::OrganiserRewardPanel, _organiserRewardParams);
    _rewardPanel = views.Get<OrganiserRewardPanel>(UiPanel::OrganiserRewardPanel);
    const Ref<PresentPresenter> present = _organiserRewardParams.OrganiserRewardPresenter;
    // The present gets its flight points here, before it is passed on as CustomPresent below.
    // Without a panel or a present this is skipped and the reward is still applied.
    if (_rewardPanel && present)
        present->SetBezierPoints(_rewardPanel->GetPointsForReward());

    const DayGoal& goal = *_organiserRewardParams.CurrentDayGoal;
    RewardWindowParameter reward{.RewardModel = goal.dayGoalReward ? goal.dayGoalReward : FillerReward(),
                                 .WithoutBox = false,
                                 .NeedGlow = false,
                                 .NeedText = false,
                                 .RewardType = RewardType::REWARD,
                                 .CustomPresent = present};
    Game().RewardController().ApplyReward(reward, true, false);
    views.Show(UiPanel::BlockingBackground);

    // A panel that no longer exists counts as closed, so the step ends in that case too.
    const Task<> closed =
        WaitUntil([panel = _rewardPanel] { return !panel || !Views().IsShowing(UiPanel::OrganiserRewardPanel); });
    co_await Delay(PanelDelaySeconds);
    // The panel may have gone during the delay, so the reference is tested again.
    if (_rewardPanel) {
        // The blocking background was shown after the panel, so the panel goes back to the end of
        // its siblings before it plays.
        _rewardPanel->GetNode().SetAsLastSibling();
        _rewardPanel->StartAnimation();
    }
    co_await closed;
}

REGISTER_COMPONENT(OrganiserRewardPanel);

// _maevinAnimation is not bound here, because HandleArguments takes it from the _maevin node.
void OrganiserRewardPanel::Describe(Fields<OrganiserRewardPanel>& fields)
{
    fields.Required("rewardBezierPoints", &OrganiserRewardPanel::_rewardBezierPoints);
    fields.Required("targetRewardPosition", &OrganiserRewardPanel::_targetRewardPosition);
    fields.Required("maevin", &OrganiserRewardPanel::_maevin);
    fields.Required("bubbleParent", &OrganiserRewardPanel::_bubbleParent);
    fields.Required("lineAnimation", &OrganiserRewardPanel::_lineAnimation);
    fields.Required("imageAnimation", &OrganiserRewardPanel::_imageAnimation);
    fields.Required("solvedIconAnimation", &OrganiserRewardPanel::_solvedIconAnimation);
    fields.Required("solveImage", &OrganiserRewardPanel::_solveImage);
    fields.Required("titleText", &OrganiserRewardPanel::_titleText);
    fields.Required("descriptionText", &OrganiserRewardPanel::_descriptionText);
}

// The order matters: two control points, then the end. With fewer than two nodes in the list, at()
// throws.
PresentPresenter::BezierPoints OrganiserRewardPanel::GetPointsForReward() const
{
    return {_rewardBezierPoints.at(0)->Position(), _rewardBezierPoints.at(1)->Position(),
            _targetRewardPosition->Position()};
}

void OrganiserRewardPanel::HandleArguments(OrganiserRewardParams params)
{
    _dayGoal = params.CurrentDayGoal;
    _titleText->SetTerm(_dayGoal->CompleteTitle());
    _descriptionText->SetTerm(_dayGoal->CompleteDescription());
    _solveImage->SetSprite(Resources().GetSpriteByName(_dayGoal->CompleteSpriteName()));

    for (engine::TweenAnimation* part :
         {_imageAnimation.Get(), _solvedIconAnimation.Get(), _lineAnimation.Get(), _bubbleParent.Get()})
        part->GetNode().SetActive(false);
    _titleText->GetNode().SetActive(false);
    _descriptionText->GetNode().SetActive(false);
    _maevinAnimation = _maevin->Require<engine::TweenAnimation>();
    _maevin->SetActive(false);
}

void OrganiserRewardPanel::StartAnimation()
{
    _animationSequence = StartRoutine(Animate());
}

namespace {

/// Shows the part and plays its tween from the start; answers its seconds.
float Play(engine::TweenAnimation& part)
{
    part.GetNode().SetActive(true);
    part.Restart();
    // A part with a delay of 0.2 and a duration of 0.5 answers 0.7, so a caller that waits this
    // long resumes when the tween is due to end.
    return part.Delay() + part.Duration();
}

} // namespace

Routine OrganiserRewardPanel::Animate()
{
    // A host tween of 1 second gives a wait of 0.6. One shorter than the overlap would give a
    // negative wait, so it is held at zero.
    co_await Wait(std::max(0.f, Play(*_maevinAnimation) - FigureOverlapSeconds));
    co_await Wait(Play(*_bubbleParent));
    co_await Type(_titleText, TitleTypingSeconds);
    co_await Wait(Play(*_lineAnimation));
    co_await Type(_descriptionText, DescriptionTypingSeconds);
    co_await Wait(Play(*_imageAnimation));
    co_await Wait(Play(*_solvedIconAnimation));
    _animationComplete = true;
}

Task<> OrganiserRewardPanel::Type(Ref<Label> label, float seconds)
{
    label->GetNode().SetActive(true);
    label->SetVisibleCharacters(0);
    const int length = label->CharacterCount();
    // An empty text has nothing to type, so the next part follows without a pause.
    if (length == 0)
        co_return;
    // The count of shown characters rises evenly and is cut to a whole number: 40 characters in
    // 0.5 seconds show 20 after 0.25. The tween is kept so that Skip can complete it.
    _tweens.push_back(tween::Float(*label, 0, float(length), seconds,
                                   [label](float shown) { label->SetVisibleCharacters(int(shown)); })
                          .Eased(engine::Ease::Linear)
                          .OnComplete([label] { label->SetVisibleCharacters(AllCharacters); }));
    co_await Delay(seconds);
}

void OrganiserRewardPanel::Skip()
{
    // The routine stops first, otherwise it could resume and start its next part over the finished
    // picture.
    _animationSequence.Stop();
    for (Label* text : {_descriptionText.Get(), _titleText.Get()})
        text->GetNode().SetActive(true);
    _lineAnimation->GetNode().SetActive(true);
    for (const engine::Tween& typing : _tweens)
        typing.Complete();
    // A text whose turn had not come has no tween in the list, so its limit is lifted directly.
    for (Label* text : {_descriptionText.Get(), _titleText.Get()})
        text->SetVisibleCharacters(AllCharacters);
    _maevin->SetActive(true);
    _maevinAnimation->Complete();
    for (engine::TweenAnimation* part :
         {_bubbleParent.Get(), _imageAnimation.Get(), _solvedIconAnimation.Get(), _lineAnimation.Get()}) {
        part->GetNode().SetActive(true);
        part->PlayForward();
        part->Complete();
    }
    _animationComplete = true;
}

void OrganiserRewardPanel::Update()
{
    // A press before the routine has started does nothing, since neither branch below applies.
    // Once the panel is told to hide, further presses are ignored.
    if (_isCompleted || !engine::Input::Current().WasPressed(engine::MouseButton::Left))
        return;
    if (_animationComplete) {
        _isCompleted = true;
        Views().Hide(UiPanel::OrganiserRewardPanel, false);
    } else if (_isSkippable && _animationSequence.IsRunning()) {
        Skip();
    }
}

} // namespace game
