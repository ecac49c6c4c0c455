#include "support/game/minigame_play.h"

#include "core/game_controller.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/mesh_cutting.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "minigames/hidden/hidden_window_controller.h"
#include "minigames/investigation/investigation_rewards.h"
#include "minigames/investigation/investigation_window_controller.h"
#include "minigames/investigation/slot_presenter.h"
#include "minigames/investigation/speech_bubble.h"
#include "minigames/jigsaw/puzzle_controller.h"
#include "minigames/jigsaw/puzzle_mini_game_piece_controller.h"
#include "minigames/jigsaw/puzzle_piece_image.h"
#include "minigames/jigsaw/puzzle_window_controller.h"
#include "minigames/rotate/rotate_controller.h"
#include "minigames/rotate/rotate_minigame_piece.h"
#include "minigames/rotate/rotate_window_controller.h"
#include "model/config/system_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace support::minigames {
namespace {

using engine::Vec2;
using engine::Vec3;
using game::Views;
using game::Window;

/// Long enough for a guided step's pointer and hole to appear and to start taking the tap.
constexpr double GuidedStepSeconds = 1.5;

/// Lets a guided step that points somewhere come up before the player acts on it.
void LetGuideShow(GameDriver& game)
{
    if (game::Game().TutorialController().IsTutorialActive())
        game.Advance(GuidedStepSeconds);
}

/// Taps a point of an element of the interface, given in its own space as a share of its rectangle from the middle.
/// A guided step may have switched the interface off and take the tap itself, so nothing but the screen is asked.
void TapWithin(GameDriver& game, engine::Node& node, Vec2 share = {0, 0})
{
    const engine::Rect rect = node.WorldRect();
    const Vec2 point = rect.Center() + share * rect.Size();
    game.TapAt(node.GetInParents<engine::Canvas>()->WorldToScreen(point));
}

game::RotateController& RotatePuzzle()
{
    return *Views().Get<game::RotateWindowController>(Window::RotateMiniGame)->Puzzle();
}

game::PuzzleController& Jigsaw()
{
    return *Views().Get<game::PuzzleWindowController>(Window::PuzzleMiniGame)->Puzzle();
}

bool IsCoveredAt(game::PuzzleMiniGamePieceController& piece, Vec2 point)
{
    const Vec3 world = piece.GetNode().TransformPoint({point, 0});
    return std::ranges::any_of(Jigsaw().Pieces(), [&](const auto& other) {
        return other->GetNode().SiblingIndex() > piece.GetNode().SiblingIndex() &&
               engine::PolygonContains(other->GetImage().Outline(),
                                       Vec2(other->GetNode().InverseTransformPoint(world)));
    });
}

/// A point of the piece's own space where the player sees the piece itself, with no other on top of it; none when
/// others cover it whole.
std::optional<Vec2> FindUncoveredPoint(game::PuzzleMiniGamePieceController& piece)
{
    const Vec2 half = piece.GetNode().Size() / 2.f;
    for (float y = 0; y < half.y; y += 20)
        for (float x = 0; x < half.x; x += 20)
            for (const Vec2 point : {Vec2(x, y), Vec2(-x, -y), Vec2(x, -y), Vec2(-x, y)})
                if (engine::PolygonContains(piece.GetImage().Outline(), point) && !IsCoveredAt(piece, point))
                    return point;
    return std::nullopt;
}

/// The same, once the player has pushed aside what lies on the piece: the topmost piece over its middle, moved off it.
Vec2 UncoveredPoint(GameDriver& game, game::PuzzleMiniGamePieceController& piece)
{
    constexpr int PushesLimit = 6;
    constexpr float PushPixels = 260;
    for (int push = 0; push < PushesLimit; ++push) {
        if (const std::optional<Vec2> point = FindUncoveredPoint(piece))
            return *point;
        const Vec2 middle = game.ToScreen(Vec2(piece.GetNode().TransformPoint({0, 0, 0})));
        const Vec2 aside{middle.x < 640 ? PushPixels : -PushPixels, push % 2 ? PushPixels / 2 : -PushPixels / 2};
        game.Drag(middle, middle + aside, 0.4);
        game.Advance(0.3);
    }
    ADD_FAILURE() << piece.GetNode().Name() << " is covered whole";
    return {};
}

/// The configured right answer of a slot, found by its question.
int RightAnswer(const game::InvestigationModel& investigation, const game::investigation::SlotPresenter& slot)
{
    for (const auto& area : investigation.AreasOfInterest)
        for (const auto& each : area.Slots)
            if (each.Phrase.Id == slot.Phrase().Id)
                return each.RightAnswerIndex;
    throw std::runtime_error("a slot that its case does not have: " + slot.Phrase().Id);
}

void Solve(GameDriver& game, game::investigation::InvestigationWindowController& window,
           game::investigation::SlotPresenter& slot, int right)
{
    game.WaitUntil([&] { return !slot.AnyTweenInProcess() && !window.RewardToast().IsShown(); });
    LetGuideShow(game);
    if (!slot.Founded)
        // The lower part of the place, below the hints that stand over its middle.
        TapWithin(game, slot.AreaButton->GetNode(), {0, -0.35f});
    else
        TapWithin(game, slot.SlotButton());
    game.WaitUntil([&] { return slot.Active && !slot.AnyTweenInProcess() && window.Bubble().IsActive(); });
    game.Advance(0.5);
    LetGuideShow(game);
    TapWithin(game, slot.Answers().at(right)->GetNode());
    game.Advance(0.2);
    LetGuideShow(game);
    TapWithin(game, slot.CompleteButton().GetNode());
    game.Advance(0.1);
    if (!slot.IsCompleted)
        throw std::runtime_error("the right answer was not taken: " + slot.Phrase().Id);
    game.WaitUntil([&] { return window.RewardToast().IsShown(); });
    game.WaitUntil([&] { return !window.RewardToast().IsShown(); });
}

} // namespace

void ReadTutorialPage(GameDriver& game)
{
    const auto page = [&]() -> engine::Node* {
        for (const char* window : {"RotateMiniGame/HowToPlay", "Investigation/HowToPlay", "PuzzleMiniGame/HowToPlay"})
            if (engine::Node* node = game.Find(window))
                return node;
        return nullptr;
    };
    engine::Node* node = page();
    if (!node)
        return;
    game.Advance(1);
    game.Tap(*node);
    game.WaitUntil([&] { return page() == nullptr; }, 5);
}

void TurnUpright(GameDriver& game, game::RotateMinigamePiece& piece)
{
    engine::Node& node = piece.GetNode();
    const Vec2 centre = game.MiddleOf(node);
    constexpr float Radius = 200, Step = 6 * std::numbers::pi_v<float> / 180;
    const auto at = [&](float radius, float angle) { return centre + radius * Vec2(std::cos(angle), std::sin(angle)); };
    const auto deviation = [&] { return game::DeviationFromUpright(node.LocalEulerAngles().z); };
    game.Press(at(30, 0));
    game.MovePointer(at(Radius, 0));
    float angle = 0, direction = 1;
    for (int move = 0; move < 600 && deviation() > 4; ++move) {
        const float before = deviation();
        angle += direction * Step;
        game.MovePointer(at(Radius, angle));
        if (deviation() > before)
            direction = -direction;
    }
    game.Release(at(Radius, angle));
}

void SolveRotatePuzzle(GameDriver& game)
{
    // Under the guide, the piece that it points at first.
    if (const auto* step = game::Game().TutorialController().CurrentStep(); step && !step->highlights.empty())
        LetGuideShow(game);
    const auto& pieces = RotatePuzzle().Pieces();
    std::vector<game::RotateMinigamePiece*> order;
    for (const auto& piece : pieces)
        order.push_back(piece.Get());
    if (pieces.size() > 4)
        std::rotate(order.begin(), order.begin() + 4, order.begin() + 5);
    for (game::RotateMinigamePiece* piece : order) {
        if (!piece->DragAvailable())
            continue;
        TurnUpright(game, *piece);
        game.Advance(1.1);
    }
}

void DragNextTo(GameDriver& game, game::PuzzleMiniGamePieceController& piece,
                game::PuzzleMiniGamePieceController& anchor, Vec3 offset)
{
    // Pushing aside what covers the piece may move the anchor.
    const Vec3 press{UncoveredPoint(game, piece), 0};
    const Vec3 target = anchor.GetNode().LocalPosition() + offset;
    const Vec2 from = game.ToScreen(Vec2(piece.GetNode().TransformPoint(press)));
    const Vec3 toWorld = Jigsaw().GetNode().TransformPoint(target + press);
    game.Drag(from, game.ToScreen(Vec2(toWorld)), 0.4);
    game.Advance(0.3);
}

void AssembleJigsaw(GameDriver& game, const std::function<void(int)>& afterDrop)
{
    const auto& pieces = Jigsaw().Pieces();
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        game::PuzzleMiniGamePieceController& piece = *pieces[index];
        // The piece to its left, or else the one above it: one that is placed already.
        const game::NeighborPuzzlePiece* link = nullptr;
        std::size_t linked = 0;
        for (const game::NeighborPuzzlePiece& each : piece.Neighbors()) {
            const auto at = std::size_t(std::ranges::find(pieces, each.Controller) - pieces.begin());
            if (at < index && (!link || at > linked))
                std::tie(link, linked) = std::pair(&each, at);
        }
        if (!link)
            throw std::runtime_error("a jigsaw piece with no neighbour before it: " + piece.GetNode().Name());
        if (!piece.AttachedPieces().contains(link->Controller.Get()))
            DragNextTo(game, piece, *link->Controller, -link->RelativeRightPosition);
        if (afterDrop)
            afterDrop(int(index));
    }
}

void SolveInvestigation(GameDriver& game)
{
    using game::investigation::InvestigationWindowController;
    auto& window = *Views().Get<InvestigationWindowController>(Window::Investigation);
    const auto& cases = game::Config().Investigations;
    // Place by place, each place's questions as they are asked: the first configured is the last spawned.
    for (const auto& area : window.Areas()) {
        std::vector<game::investigation::SlotPresenter*> questions;
        for (const auto& slot : window.Slots())
            if (slot->AreaButton.Get() == area.Get())
                questions.insert(questions.begin(), slot.Get());
        for (auto* slot : questions) {
            if (slot->IsCompleted)
                continue;
            const auto model = std::ranges::find_if(cases, [&](const game::InvestigationModel& each) {
                return std::ranges::any_of(each.AreasOfInterest, [&](const auto& place) {
                    return std::ranges::any_of(
                        place.Slots, [&](const auto& question) { return question.Phrase.Id == slot->Phrase().Id; });
                });
            });
            if (model == cases.end())
                throw std::runtime_error("a question of no case: " + slot->Phrase().Id);
            Solve(game, window, *slot, RightAnswer(*model, *slot));
        }
    }
}

void FinishMiniGame(GameDriver& game, Window window)
{
    if (window == Window::Investigation) {
        auto& investigation = *Views().Get<game::investigation::InvestigationWindowController>(Window::Investigation);
        game.WaitUntil([&] { return investigation.Completion().GetNode().IsActiveInHierarchy(); }, 30);
        game.Advance(3.5);
        game.Tap(investigation.Completion().GetNode());
        game.Advance(0.3);
        if (Views().IsShowing(Window::Investigation) &&
            investigation.CurrentStage() != game::investigation::InvestigationWindowController::Stage::Leaving)
            game.Tap(investigation.Completion().GetNode());
    } else {
        const char* panel =
            window == Window::RotateMiniGame ? "RotateMiniGame/CompletePanel" : "PuzzleMiniGame/Complete";
        game.WaitFor(panel);
        game.Advance(2.5);
        game.Tap(panel);
    }
    game.WaitForWindow(Window::Reward);
    game.Advance(2);
    game.Tap("Reward");
    game.WaitUntil([&] { return !Views().IsShowing(window) && !Views().IsShowing(Window::Reward); }, 20);
}

void SkipMiniGame(GameDriver& game, Window window)
{
    // A search is skipped from its own window once the skip is confirmed; it then leaves through its closing
    // dialogue and the loader, which the caller goes on through.
    if (window == Window::HiddenMiniGame) {
        if (auto* search = Views().Get<game::HiddenWindowController>(Window::HiddenMiniGame))
            search->OnWindowClosed(Window::SkipMiniGame, true);
        game.Advance(0.5);
        return;
    }
    ReadTutorialPage(game);
    const std::string name(engine::EnumName(window));
    game.TapWhenReady(name + "/Skip");
    game.WaitForWindow(Window::SkipMiniGame);
    game.Tap("SkipMiniGame/Skip");
    // The rotate puzzle and the jigsaw show their picture whole, and leave at a tap; the investigation leaves by
    // itself.
    const std::string panel =
        window == Window::RotateMiniGame ? "RotateMiniGame/CompletePanel" : "PuzzleMiniGame/Complete";
    game.WaitUntil(
        [&] {
            if (window != Window::Investigation && game.CanTap(panel))
                game.Tap(panel);
            return !Views().IsShowing(window);
        },
        30);
}

std::optional<Window> ShownMiniGame()
{
    for (const Window window :
         {Window::PuzzleMiniGame, Window::Investigation, Window::RotateMiniGame, Window::HiddenMiniGame})
        if (Views().IsShowing(window))
            return window;
    return std::nullopt;
}

void PlayMiniGame(GameDriver& game, Window window)
{
    ReadTutorialPage(game);
    if (window == Window::RotateMiniGame)
        SolveRotatePuzzle(game);
    else if (window == Window::PuzzleMiniGame)
        AssembleJigsaw(game);
    else
        SolveInvestigation(game);
    FinishMiniGame(game, window);
}

} // namespace support::minigames
