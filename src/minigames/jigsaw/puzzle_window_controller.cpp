/*
 * Runs one jigsaw from its template's address to the reward. HandleArguments builds the puzzle
 * under the board and leads both ways of finishing, the picture coming together and a confirmed
 * skip, into the base class's End, which calls OnEnd once a game. OnEnd plays the closing
 * animation, then ShowCompletion waits for a tap that goes on to GetReward or straight back to the
 * world. These steps share `_puzzle`, which lives until the next HandleArguments or the window's
 * own end.
 */
#include "minigames/jigsaw/puzzle_window_controller.h"

#include "core/game_controller.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"
#include "meta/economy/rewards/reward_controller.h"
#include "meta/story/scenario_controller.h"
#include "minigames/jigsaw/puzzle_controller.h"
#include "minigames/tap_to_continue.h"
#include "model/config/reward_items.h"
#include "model/config/reward_model.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

namespace tween = engine::tween;

/// The rectangle of `node` in the space of `space`.
Rect RectIn(const Node& space, const Node& node)
{
    // Only two opposite corners are converted, which describes the whole rectangle as long as
    // `space` isn't rotated against the world's axes.
    const Rect world = node.WorldRect();
    return {Vec2(space.InverseTransformPoint({world.min, 0})), Vec2(space.InverseTransformPoint({world.max, 0}))};
}

} // namespace

REGISTER_COMPONENT(PuzzleWindowController);

void PuzzleWindowController::Describe(Fields<PuzzleWindowController>& fields)
{
    fields.Required("completedText", &PuzzleWindowController::_completedText);
    fields.Required("continueText", &PuzzleWindowController::_continueText);
    fields.Required("completePanel", &PuzzleWindowController::_completePanel);
    fields.Required("skipButton", &PuzzleWindowController::_skipButton);
    fields.Required("board", &PuzzleWindowController::_board);
}

void PuzzleWindowController::HandleArguments(std::string puzzleId)
{
    // The argument is moved away here, so everything below reads PuzzleId() instead.
    StartPlaying(std::move(puzzleId));
    _completePanel->GetNode().SetActive(false);
    _skipButton->GetNode().SetActive(true);
    ReleasePuzzle();

    // Asking Contains first lets an unknown id end as a null instance and take the same way out as
    // a template without a PuzzleController.
    Node* instance =
        engine::Stage::Current().Templates().Contains(PuzzleId()) ? &engine::Instantiate(PuzzleId(), *_board) : nullptr;
    _puzzle = instance ? instance->Get<PuzzleController>() : nullptr;
    if (!_puzzle) {
        Log::Error("Can't find PuzzleController component on {}.", PuzzleId());
        if (instance)
            instance->Destroy();
        // Returning here skips the EndLoad below; LeaveToWorld, which this routine awaits, raises
        // the loader and ends the load itself.
        StartRoutine(HideWithPreloader());
        return;
    }
    _puzzle->GetNode().SetLocalPosition(Vec3(0));
    _puzzle->KeepClearOf(RectIn(*_board, _skipButton->GetNode()));
    _puzzle->Init();
    // The puzzle is a new instance for each game, so it needs no Disconnect first, unlike the
    // buttons, which outlive a game.
    _puzzle->Assembled.Connect(this, [this](PuzzleController&) { End(true); });
    _skipButton->GetNode().SetAsLastSibling();
    _completePanel->GetNode().SetAsLastSibling();

    _skipButton->Clicked.Disconnect(this);
    _skipButton->Clicked.Connect(this, [this] { Skip(); });
    Hub().LoaderController().EndLoad(Scene::World);
}

void PuzzleWindowController::ReleasePuzzle()
{
    if (_puzzle)
        _puzzle->GetNode().Destroy();
    // Cleared so that a later call, such as the one from OnDestroyed, finds nothing left to
    // destroy.
    _puzzle = nullptr;
}

void PuzzleWindowController::OnEnd(bool withReward)
{
    // In a tutorial puzzle this also ends the tutorial, which makes every piece draggable again.
    // Turning off the group's raycasts below is what then keeps the pieces still during the
    // animation.
    _puzzle->SetEnabled(false);
    _skipButton->GetNode().SetActive(false);
    Statistics().SendActionsEvent("minigame", "hide", withReward ? Reward : 0, PuzzleId());

    Node& puzzle = _puzzle->GetNode();
    // An existing group is reused, otherwise one is added. ShowCompletion fades this same group
    // without checking for null, so it depends on this step.
    CanvasGroup* group = puzzle.Get<CanvasGroup>();
    (group ? *group : puzzle.Add<CanvasGroup>()).SetBlocksRaycasts(false);
    engine::Sequence(Ref(this))
        .AppendInterval(0.2f)
        .Append(_puzzle->AnimateAssembly())
        .Append(tween::Scale(Ref(&puzzle), 1.1f, 1).Eased(engine::Ease::OutSine))
        .Append(_puzzle->FlareAnim())
        .AppendCallback([this, withReward] { ShowCompletion(withReward); });
}

void PuzzleWindowController::ShowCompletion(bool withReward)
{
    _completePanel->GetNode().SetActive(true);
    // A rewarded game leaves the panel faded to 0, so a window opened again has to bring it back.
    _completePanel->GetNode().Require<CanvasGroup>().SetAlpha(1);
    _completedText->SetAlpha(0);
    tween::Fade(_completedText, 1, 1);
    ShowTapToContinue(*_continueText);
    _completePanel->Clicked.Disconnect(this);
    _completePanel->Clicked.Connect(this, [this, withReward] {
        // One tap is enough: a second one during the one-second fades would start the payment
        // again.
        _completePanel->Clicked.Disconnect(this);
        // Tweens still running on the text are stopped first, so that nothing competes with the
        // fade-out for its alpha.
        tween::Kill(Ref<const Object>(_continueText.Get()));
        tween::Fade(_continueText, 0, 1);
        if (!withReward) {
            StartRoutine(HideWithPreloader());
            return;
        }
        // The reward window brings its own title, so the picture and this one make way for it.
        tween::Fade(_completePanel->GetNode().Require<CanvasGroup>(), 0, 1);
        // The reward waits for this fade, so it comes a second after the tap.
        tween::Fade(*_puzzle->GetNode().Get<CanvasGroup>(), 0, 1).OnComplete([this] {
            _completePanel->GetNode().SetActive(false);
            GetReward();
        });
    });
}

void PuzzleWindowController::GetReward()
{
    auto model = std::make_shared<RewardModel>();
    model->id = RewardId;
    model->rewards.push_back(std::make_shared<MoneyRewardItem>(Reward));
    // The callback borrows `model` and empties it, so it has to run before PayMiniGame returns,
    // and once at most. This window goes along as the last argument; in the Ending stage its
    // OnWindowClosed answers the closing of a window other than the skip one by leaving for the
    // world.
    Game().ScenarioController().PayMiniGame(PuzzleId(), [&] {
        Game().RewardController().ApplyReward({.StartDelay = 0.5f,
                                               .RewardModel = std::move(model),
                                               .RewardType = RewardType::MINIGAME_REWARD,
                                               .CustomPresentStartPosition = Vec2(0, 140),
                                               .CustomPresentBezierPoints = {Vec2(0, 400), Vec2(0, 200)}},
                                              true, true, this);
    });
}

void PuzzleWindowController::OnDestroyed()
{
    ReleasePuzzle();
}

} // namespace game
