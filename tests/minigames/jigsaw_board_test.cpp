/*
 * Builds small jigsaw trees from JSON in an engine driver and checks how pieces dock, move as a
 * group and come home. The tests set local positions directly, then start the matching either with
 * CheckMatches on one piece or by raising its DragEnded event, as the end of a drag would. The
 * outcome is read from the attached sets, the positions and a counter on the Assembled event.
 */
#include "engine/scene/node.h"
#include "minigames/jigsaw/puzzle_controller.h"
#include "minigames/jigsaw/puzzle_mini_game_piece_controller.h"
#include "support/engine/engine_driver.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

namespace game {
namespace {

/// A puzzle of three pieces in a row, 100 apart when solved: 0 - 1 - 2.
constexpr const char* Row = R"({"size": [300, 100],
    "PuzzleController": {"pieces": ["Piece0", "Piece1", "Piece2"], "flare": "Flare", "picture": "Picture"},
    "children": [
        {"name": "Piece0", "position": [-100, 0], "size": [100, 100],
         "PuzzlePieceImage": {"sprite": "kit_white", "place": [50, 50], "outline": [[-50, -50], [50, -50], [50, 50], [-50, 50]]},
         "PuzzleMiniGamePieceController": {"neighbors": [{"piece": "Piece1", "offset": [100, 0]}]}},
        {"name": "Piece1", "position": [0, 0], "size": [100, 100],
         "PuzzlePieceImage": {"sprite": "kit_white", "place": [150, 50], "outline": [[-50, -50], [50, -50], [50, 50], [-50, 50]]},
         "PuzzleMiniGamePieceController": {"neighbors": [{"piece": "Piece0", "offset": [-100, 0]},
                                                         {"piece": "Piece2", "offset": [100, 0]}]}},
        {"name": "Piece2", "position": [100, 0], "size": [100, 100],
         "PuzzlePieceImage": {"sprite": "kit_white", "place": [250, 50], "outline": [[-50, -50], [50, -50], [50, 50], [-50, 50]]},
         "PuzzleMiniGamePieceController": {"neighbors": [{"piece": "Piece1", "offset": [-100, 0]}]}},
        {"name": "Picture", "size": [300, 100], "Image": {"sprite": "kit_white"}},
        {"name": "Flare", "active": false, "size": [300, 100], "Image": {"sprite": "kit_white"}}
    ]})";

class JigsawBoard : public testing::Test {
protected:
    JigsawBoard() : puzzle(driver.Build(Row).Require<PuzzleController>())
    {
        // Connected before Init, so that the count covers whatever is raised from Init onwards.
        puzzle.Assembled.Connect(&puzzle, [this](PuzzleController&) { ++assembled; });
        puzzle.Init();
    }

    PuzzleMiniGamePieceController& Piece(int index) { return *puzzle.Pieces()[index]; }
    void Place(int index, Vec2 at) { Piece(index).GetNode().SetLocalPosition({at, 0}); }
    Vec2 At(int index) { return Vec2(Piece(index).GetNode().LocalPosition()); }
    // Raises the piece's own event with an empty argument, so no pointer input is needed and the
    // listeners of a finished drag do the work.
    void Drop(int index) { Piece(index).DragEnded.Raise(Piece(index), {}); }

    // Must stay declared before puzzle: members are initialised in the order of declaration, and
    // the reference comes from the tree that driver.Build makes.
    support::EngineDriver driver;
    PuzzleController& puzzle;
    int assembled = 0;
};

TEST_F(JigsawBoard, ANeighbourDocksWithinFiftyInEachAxisAndNoFurther)
{
    Place(0, {-400, 300});
    // With piece 0 at (-400, 300) the place of piece 1 is (-300, 300). Each offset misses it by
    // half a unit on one axis; the third has y just at the limit of 50, so one axis in range is
    // not enough.
    for (const Vec2 off : {Vec2(50.5f, 0), Vec2(0, -50.5f), Vec2(-50.5f, 50)}) {
        Place(1, Vec2(-300, 300) + off);
        Piece(0).CheckMatches();
        EXPECT_FALSE(Piece(0).AttachedPieces().contains(&Piece(1))) << off.x << ", " << off.y;
    }
    // Exactly 50 off on both axes, which still docks: the limit is inclusive and taken per axis,
    // as the straight distance here is about 70.7.
    Place(1, {-350, 250});
    Piece(0).CheckMatches();
    ASSERT_TRUE(Piece(0).AttachedPieces().contains(&Piece(1)));
    EXPECT_EQ(At(1), Vec2(-300, 300)) << "the neighbour moves to its exact offset";
    Place(2, {-150, 350});
    Piece(1).CheckMatches();
    EXPECT_EQ(At(2), Vec2(-200, 300));
    // Compares addresses, not contents: the pieces of a group share a single set object.
    EXPECT_EQ(&Piece(0).AttachedPieces(), &Piece(2).AttachedPieces()) << "one group, one set";
}

TEST_F(JigsawBoard, ADropBetweenTwoGroupsJoinsAllThreeAndRaisesAssembledOnce)
{
    Place(0, {-500, 0});
    Place(1, {0, 300});
    Place(2, {400, 0});
    // Piece 1 is far from both neighbours, so it stays alone; its set then has size 1 because it
    // holds the piece itself.
    Drop(1);
    EXPECT_EQ(Piece(1).AttachedPieces().size(), 1u);

    // From (-410, 20) piece 0 belongs at (-510, 20) and is off by (10, -20), while piece 2 belongs
    // at (-310, 20) and is off by (20, -30). Both are within 50, so one drop takes in both.
    Place(1, {-410, 20});
    Place(2, {-290, -10});
    Drop(1);
    EXPECT_EQ(Piece(1).AttachedPieces().size(), 3u);
    EXPECT_EQ(At(1) - At(0), Vec2(100, 0));
    EXPECT_EQ(At(2) - At(1), Vec2(100, 0));
    EXPECT_EQ(assembled, 1);
    Drop(2);
    EXPECT_EQ(assembled, 1) << "assembled once";
}

TEST_F(JigsawBoard, AJoinedGroupMovesAsOneAndNothingMovesOnceTheGameIsOver)
{
    Place(0, {-300, 0});
    Place(1, {-200, 0});
    Piece(0).CheckMatches();
    Piece(1).MoveWithAttached({40, 70, 0});
    EXPECT_EQ(At(0), Vec2(-260, 70));
    EXPECT_EQ(At(1) - At(0), Vec2(100, 0));

    // Marked through piece 0 but measured on piece 1, since the scale applies to the whole group.
    Piece(0).Mark();
    EXPECT_NEAR(Piece(1).GetNode().LocalScale().x, 1.02f, 1e-6f);
    Piece(0).Unmark();
    EXPECT_NEAR(At(0).x, -260, 0.01f);

    puzzle.SetEnabled(false);
    Place(2, {-160, 70});
    Drop(2);
    EXPECT_EQ(Piece(2).AttachedPieces().size(), 1u) << "a drop after the end docks nothing";
    EXPECT_EQ(assembled, 0);
}

TEST_F(JigsawBoard, AssemblyMovesEveryGroupHomeThenShowsTheWholePictureAndAPieceWithoutNeighboursCountsAsJoined)
{
    Node& picture = *puzzle.GetNode().Find("Picture");
    EXPECT_FALSE(picture.IsActiveSelf()) << "the cut pieces are played with";
    Place(0, {-600, 200});
    Place(1, {300, -200});
    driver.Advance(0.1);
    // No piece has been dropped or matched, so three groups of one travel home separately.
    puzzle.AnimateAssembly();
    driver.Advance(1);
    EXPECT_FALSE(picture.IsActiveSelf()) << "not before the last group has settled";
    driver.Advance(1);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(At(index), Vec2(Piece(index).InitialRightPosition())) << index;
    EXPECT_TRUE(picture.IsActiveSelf());
    EXPECT_EQ(puzzle.GetNode().Children().back().get(), &picture) << "over the pieces";

    Node& lone = driver.Build(R"({"PuzzleController": {"pieces": ["Piece"], "flare": "Flare"}, "children": [
        {"name": "Piece", "size": [100, 100],
         "PuzzlePieceImage": {"sprite": "kit_white", "place": [50, 50], "outline": [[-50, -50], [50, -50], [0, 50]]},
         "PuzzleMiniGamePieceController": {}},
        {"name": "Flare", "Image": {"sprite": "kit_white"}}]})");
    // With no neighbours listed there is nothing left to attach, so the answer is true from the
    // start.
    EXPECT_TRUE(lone.Require<PuzzleController>().Pieces().front()->AllNeighborsAttached());
}

} // namespace
} // namespace game
