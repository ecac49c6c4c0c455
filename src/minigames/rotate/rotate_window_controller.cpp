/*
 * Plays one rotate puzzle from its config entry to the completion screen. HandleArguments finds
 * the entry by id, and LoadPuzzle builds its template and listens for the picture being assembled;
 * that or a confirmed skip reaches OnEnd once, through the base class. OnEnd pays at once, then
 * animates the picture, and ShowCompletion waits for the tap that leaves. OnEnd reads
 * `_rotateMinigame` and `_puzzle` unchecked, so the game may end only after both are set.
 */
#include "minigames/rotate/rotate_window_controller.h"

#include "core/game_controller.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"
#include "meta/economy/rewards/reward_controller.h"
#include "meta/story/scenario_controller.h"
#include "minigames/rotate/rotate_controller.h"
#include "minigames/rotate/rotate_minigame_piece.h"
#include "minigames/tap_to_continue.h"
#include "model/config/system_model.h"
#include "services/statistics/statistic_controller.h"

#include <algorithm>

namespace game {
namespace {

namespace tween = engine::tween;

} // namespace

REGISTER_COMPONENT(RotateWindowController);

void RotateWindowController::Describe(Fields<RotateWindowController>& fields)
{
    fields.Required("completedText", &RotateWindowController::_completedText);
    fields.Required("continueText", &RotateWindowController::_continueText);
    fields.Required("completePanel", &RotateWindowController::_completePanel);
    fields.Required("skipButton", &RotateWindowController::_skipButton);
    fields.Required("backgroundImg", &RotateWindowController::_backgroundImg);
    fields.Required("board", &RotateWindowController::_board);
    fields.Required("playing", &RotateWindowController::_playing);
    fields.Add("darkBackgroundColor", &RotateWindowController::_darkBackgroundColor);
}

void RotateWindowController::HandleArguments(std::string puzzleId)
{
    StartPlaying(std::move(puzzleId));
    const auto& games = Config().RotateMinigameModels;
    const auto found = std::ranges::find(games, PuzzleId(), &RotateMinigameModel::Id);
    // The entry is copied, so the later steps don't point into the config's own list.
    _rotateMinigame = found == games.end() ? std::nullopt : std::optional(*found);

    _completePanel->GetNode().SetActive(false);
    _playing->SetActive(true);
    // OnEnd brightens the background, so each new game has to darken it again.
    _backgroundImg->SetColor(_darkBackgroundColor);
    ReleasePuzzle();

    if (!_rotateMinigame) {
        Log::Error("There is no rotate puzzle {}; the window leaves without it.", PuzzleId());
        StartRoutine(HideWithPreloader());
        return;
    }
    _backgroundImg->SetSprite(_rotateMinigame->BackgroundId);
    LoadPuzzle();

    _skipButton->Clicked.Disconnect(this);
    _skipButton->Clicked.Connect(this, [this] { Skip(); });
    // The load is ended only if the loader is up, so the window can also open without it.
    if (Hub().LoaderController().IsShowed())
        Hub().LoaderController().EndLoad(Scene::World);
}

void RotateWindowController::LoadPuzzle()
{
    Node& instance = engine::Instantiate(_rotateMinigame->PrefabId, *_board);
    _puzzle = instance.Get<RotateController>();
    if (!_puzzle) {
        Log::Error("Can't find RotateController component on {}.", PuzzleId());
        // `_puzzle` is null here, so ReleasePuzzle could not find this instance later; it has to
        // be destroyed now.
        instance.Destroy();
        StartRoutine(HideWithPreloader());
        return;
    }
    _puzzle->Init();
    _puzzle->Assembled.Connect(this, [this](RotateController&) { End(true); });
    // The piece at index 3 triggers "dragging_piece_3", on every step of its drag.
    _puzzle->DraggingPiece.Connect(this, [this](const std::string& piece) { TriggerCustomEvent("dragging_" + piece); });
}

void RotateWindowController::ReleasePuzzle()
{
    if (_puzzle)
        _puzzle->GetNode().Destroy();
    _puzzle = nullptr;
}

void RotateWindowController::OnEnd(bool withReward)
{
    _skipButton->GetNode().SetActive(false);
    _playing->SetActive(false);

    // Zero after a skip, and also when the entry has no reward. Nothing is paid then, but the
    // event below is still sent, with 0.
    const int amount =
        withReward && _rotateMinigame->CompletionReward ? _rotateMinigame->CompletionReward->reward.Value() : 0;
    if (amount > 0) {
        auto model = std::make_shared<RewardModel>();
        model->id = RewardId;
        model->rewards.push_back(std::make_shared<MoneyRewardItem>(*_rotateMinigame->CompletionReward));
        // The callback borrows `model` and empties it, so it must run before PayMiniGame returns,
        // and once at most. Unlike the jigsaw's window, this one passes null as the last argument,
        // and leaves by the tap in ShowCompletion.
        Game().ScenarioController().PayMiniGame(PuzzleId(), [&] {
            Game().RewardController().ApplyReward(
                {.StartDelay = 0.5f, .RewardModel = std::move(model), .RewardType = RewardType::MINIGAME_REWARD}, true,
                true, nullptr);
        });
    }
    Statistics().SendActionsEvent("minigame", "hide", amount, PuzzleId());

    // Stops the pointer from reaching the pieces while they are animated; a group already on the
    // template is reused.
    CanvasGroup* group = _puzzle->GetNode().Get<CanvasGroup>();
    (group ? *group : _puzzle->GetNode().Add<CanvasGroup>()).SetBlocksRaycasts(false);
    _puzzle->SetEnabled(false);
    // In an assembled picture the pieces that count are upright already, so 0 seconds is enough to
    // straighten any others; after a skip the turn is shown for a second. Insert puts the
    // background's tint 0.2 seconds from the start, right after the first pause, though it is
    // written after the assembly.
    engine::Sequence(Ref(this))
        .AppendInterval(0.2f)
        .Append(_puzzle->RotateToCurrentPos(withReward ? 0 : 1))
        .Append(_puzzle->AnimateAssembly())
        .Insert(0.2f, tween::Tint(_backgroundImg, Color{}, 0.4f))
        .AppendInterval(1)
        .AppendCallback([this] { ShowCompletion(); })
        .After(0.2f);
}

void RotateWindowController::ShowCompletion()
{
    _completePanel->GetNode().SetActive(true);
    _completedText->SetAlpha(0);
    tween::Fade(_completedText, 1, 1);
    // The ribbon is whatever node holds the text, and the pop from zero is left out if there is
    // none.
    if (Node* ribbon = _completedText->GetNode().Parent())
        tween::Scale(Ref(ribbon), 1.f, 0.45f).From(0.f).Eased(engine::Ease::OutBack);
    ShowTapToContinue(*_continueText);
    _completePanel->Clicked.Connect(this, [this] {
        // A second tap does nothing, and the next game's ShowCompletion can connect again without
        // doubling the handler.
        _completePanel->Clicked.Disconnect(this);
        _continueText->GetNode().SetActive(false);
        StartRoutine(HideWithPreloader());
    });
}

Node* RotateWindowController::GetTutorialElement(std::string_view elementName)
{
    // A name that contains "piece" can't be empty, so reading its last character below is valid.
    if (!_puzzle || elementName.find("piece") == elementName.npos)
        return nullptr;
    // Only the last character counts: "piece_3" gives 3, but "piece_12" gives 2, so this reaches
    // indices 0 to 9. Bare "piece" gives 'e' - '0' = 53, which GetPieceByIndex answers with null
    // unless there are that many pieces.
    RotateMinigamePiece* piece = _puzzle->GetPieceByIndex(elementName.back() - '0');
    return piece ? &piece->GetImage().GetNode() : nullptr;
}

void RotateWindowController::OnDestroyed()
{
    ReleasePuzzle();
}

} // namespace game
