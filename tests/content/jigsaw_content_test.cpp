#include "engine/assets/assets.h"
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
    EXPECT_EQ(puzzles, 3);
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
    EXPECT_THAT(
        faults(R"({"piece": "Piece0", "offset": [-100, 0]})"),
        ElementsAre("Piece2 lists Piece1, which does not list it", "no chain of neighbours joins Piece2 to Piece0"));
    EXPECT_THAT(faults(R"({"piece": "Piece0", "offset": [-100, 0]}, {"piece": "Piece2", "offset": [100, 4]})"),
                ElementsAre("Piece1 and Piece2 disagree on where they lie from each other",
                            "Piece2 and Piece1 disagree on where they lie from each other"));
}

} // namespace
} // namespace game
