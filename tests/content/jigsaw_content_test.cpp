/*
 * Loads the shipped jigsaw templates into a running engine and checks that their neighbour links
 * agree, and that two of the puzzles lay out their pieces within windows of three shapes. The link
 * check itself, NeighbourFaults, is tried on a small strip of three pieces whose middle links each
 * case supplies. Body and Covered turn nodes and links into rectangles and shares for the layout
 * test. Puzzles are destroyed after use, so that one does not stay in the tree beside the next.
 */
#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "minigames/jigsaw/puzzle_controller.h"
#include "minigames/jigsaw/puzzle_mini_game_piece_controller.h"
#include "minigames/jigsaw/puzzle_piece_image.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::AssetKind;
using engine::Assets;
using testing::ElementsAre;
using testing::IsEmpty;

/// Three pieces in a row, of which the middle one's links are given.
std::string Strip(std::string_view middleLinks)
{
    // Pieces are 100 wide and stand at x = 0, 100 and 200, so an offset of 100 between neighbours
    // makes their edges meet. Doubled braces are literal ones to fmt.
    const auto piece = [](int index, std::string_view links) {
        return fmt::format(R"({{"name": "Piece{0}", "position": [{1}, 0], "size": [100, 100],
            "PuzzlePieceImage": {{"sprite": "kit_white", "place": [0, 0],
                                  "outline": [[-50, -50], [50, -50], [50, 50], [-50, 50]]}},
            "PuzzleMiniGamePieceController": {{"neighbors": [{2}]}}}})",
                           index, index * 100, links);
    };
    return fmt::format(R"({{"PuzzleController": {{"pieces": ["Piece0", "Piece1", "Piece2"], "flare": "Flare"}},
        "children": [{}, {}, {}, {{"name": "Flare", "Image": {{"sprite": "kit_white"}}}}]}})",
                       piece(0, R"({"piece": "Piece1", "offset": [100, 0]})"), piece(1, middleLinks),
                       piece(2, R"({"piece": "Piece1", "offset": [-100, 0]})"));
}

TEST(JigsawContent, EveryPuzzlesNeighboursAreSymmetricAndConnected)
{
    support::EngineDriver driver;
    int puzzles = 0;
    for (const std::string& name : Assets::Current().Names(AssetKind::Template)) {
        if (!name.starts_with("jigsaw_"))
            continue;
        ++puzzles;
        Node& node = engine::Instantiate(name, driver.Root());
        const PuzzleController& puzzle = node.Require<PuzzleController>();
        EXPECT_THAT(NeighbourFaults(puzzle), IsEmpty()) << name;
        // Every piece of a grid touches two, three or four others.
        for (const auto& piece : puzzle.Pieces())
            EXPECT_GE(piece->Neighbors().size(), 2u) << name << " " << piece->GetNode().Name();
        node.Destroy();
    }
    // An exact count, so that the test cannot pass by finding no template with the prefix. It has
    // to change when a puzzle is added or taken out.
    EXPECT_EQ(puzzles, 3);
}

/// The rectangle that a piece's body covers, without its knobs: the cell that its neighbours' offsets give.
Rect Body(const PuzzleMiniGamePieceController& piece)
{
    // Starts from the node's size, knobs included, and shrinks each axis to the smallest offset
    // along it. A piece of 130 by 130 with links at (100, 0) and (0, -100) gives a body of 100 by
    // 100. An offset of 0 on an axis is passed over, since it would shrink the body to nothing; an
    // axis without a neighbour keeps the node's size.
    Vec2 cell = piece.GetNode().Size();
    for (const NeighborPuzzlePiece& link : piece.Neighbors()) {
        const Vec2 offset = glm::abs(Vec2(link.RelativeRightPosition));
        cell = {offset.x > 0 ? std::min(cell.x, offset.x) : cell.x, offset.y > 0 ? std::min(cell.y, offset.y) : cell.y};
    }
    return Rect::Around(Vec2(piece.GetNode().LocalPosition()), cell);
}

/// The share of the first body that the second covers.
float Covered(const Rect& body, const Rect& other)
{
    // Clamped at 0, because two negative overlaps, of bodies apart on both axes, would multiply to
    // a positive area. Two bodies of 100 by 100 that lie 90 apart in x overlap by 10 by 100, a
    // share of 0.1.
    const Vec2 overlap = glm::max(glm::min(body.max, other.max) - glm::max(body.min, other.min), Vec2(0));
    return overlap.x * overlap.y / (body.Size().x * body.Size().y);
}

/// Where a window is small for a picture's pieces (at 4:3, beside the skip button), their edges may lie over each
/// other by a strip that hides little of the picture on them.
constexpr float MostCovered = 0.15f;

TEST(JigsawContent, EveryPuzzleScattersItsPiecesInsideTheWindowNoneOverAnotherNorUnderTheSkipButton)
{
    support::EngineDriver driver;
    // The shapes are 4:3, 16:9 and 21:9, all of one height, so that only the width differs.
    for (const Vec2 window : {Vec2(1440, 1080), Vec2(1920, 1080), Vec2(2520, 1080)}) {
        Node& board = driver.Build(fmt::format(R"({{"size": [{}, {}]}})", window.x, window.y));
        // For 1920 by 1080 the centre is (960 - 205, 540 - 80) = (755, 460), so the button covers
        // 580 to 930 across and 405 to 515 up.
        const Rect skip = Rect::Around(window / 2.f - Vec2(205, 80), {350, 110});
        for (const char* name : {"jigsaw_harbour_dusk_puzzle", "jigsaw_garden_gazebo_puzzle"})
            for (int round = 0; round < 20; ++round) {
                PuzzleController& puzzle = engine::Instantiate(name, board).Require<PuzzleController>();
                // Given before Init, since the positions are read straight after it.
                puzzle.KeepClearOf(skip);
                puzzle.Init();
                const auto& pieces = puzzle.Pieces();
                const Rect inside = board.LocalRect();
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    // The window must hold the whole piece with its knobs, while the skip button
                    // and the other pieces are measured against the body alone, so knobs may lie
                    // over them.
                    const Rect whole =
                        Rect::Around(Vec2(pieces[i]->GetNode().LocalPosition()), pieces[i]->GetNode().Size());
                    const auto where =
                        fmt::format("{} in {}x{}: {}", name, window.x, window.y, pieces[i]->GetNode().Name());
                    EXPECT_TRUE(whole.min.x >= inside.min.x && whole.min.y >= inside.min.y &&
                                whole.max.x <= inside.max.x && whole.max.y <= inside.max.y)
                        << where << " leaves the window";
                    EXPECT_FALSE(Body(*pieces[i]).Overlaps(skip)) << where << " lies under the skip button";
                    // Starting at i + 1 takes each pair once and never a piece with itself, which
                    // would be fully covered.
                    for (std::size_t j = i + 1; j < pieces.size(); ++j)
                        EXPECT_LE(Covered(Body(*pieces[i]), Body(*pieces[j])), MostCovered)
                            << where << " and " << pieces[j]->GetNode().Name();
                }
                puzzle.GetNode().Destroy();
            }
        board.Destroy();
    }
}

TEST(JigsawContent, TheCheckFindsOneSidedLinksDisagreeingOffsetsAndLoosePieces)
{
    support::EngineDriver driver;
    const auto faults = [&](std::string_view middleLinks) {
        Node& node = driver.Build(Strip(middleLinks));
        auto found = NeighbourFaults(node.Require<PuzzleController>());
        node.Destroy();
        return found;
    };
    EXPECT_THAT(faults(R"({"piece": "Piece0", "offset": [-100, 0]}, {"piece": "Piece2", "offset": [100, 0]})"),
                IsEmpty());
    // Without the link from Piece1 to Piece2 two faults appear: Piece2's own link is one-sided,
    // and a walk from Piece0 ends at Piece1. ElementsAre fixes their order too.
    EXPECT_THAT(
        faults(R"({"piece": "Piece0", "offset": [-100, 0]})"),
        ElementsAre("Piece2 lists Piece1, which does not list it", "no chain of neighbours joins Piece2 to Piece0"));
    // Piece2 puts Piece1 at (-100, 0), whose opposite is (100, 0) and not (100, 4), so the pair is
    // reported once from each side.
    EXPECT_THAT(faults(R"({"piece": "Piece0", "offset": [-100, 0]}, {"piece": "Piece2", "offset": [100, 4]})"),
                ElementsAre("Piece1 and Piece2 disagree on where they lie from each other",
                            "Piece2 and Piece1 disagree on where they lie from each other"));
}

} // namespace
} // namespace game
