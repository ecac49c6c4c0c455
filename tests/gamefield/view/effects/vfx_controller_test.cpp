/*
 * Checks the effect player through the nodes it shows: how long they last, where they go and which
 * sprite they carry. Effects are started directly on `vfx`, time is moved on by the driver, and
 * Shown() tells what is out of the pools. Cases in a loop share one player, so most of them wait
 * until nothing is shown before the next begins.
 */
#include "effects_fixture.h"

#include "gamefield/rules/geometry/fly_path.h"
#include "gamefield/view/effects/combine_effect_controller.h"

namespace game {
namespace {

using enum VFX_TYPE;

class VFXControllerTest : public EffectsFixture {
protected:
    /// From now until nothing is shown.
    double SecondsUntilClear()
    {
        const double start = engine::Now();
        // An effect is given one step to appear; otherwise the wait could end at once on a board
        // that is still empty.
        driver.Step();
        driver.WaitUntil([&] { return Shown().empty(); });
        return engine::Now() - start;
    }

    // An icon without a sprite gives an empty string, which the merge test tells apart from having
    // no icon at all.
    static std::string SpriteOf(Node& icon)
    {
        const engine::SpritePtr& sprite = icon.Require<SpriteRenderer>().GetSprite();
        return sprite ? sprite->name : "";
    }

    /// Where an icon is last seen before it goes back to its pool.
    Vec2 Arrival(Node& icon)
    {
        Vec2 last{0};
        // Moves in steps of 0.002 seconds, so the last position seen lies close to the true end.
        // The position is in world space, unlike Cell().
        for (; icon.IsActiveSelf(); driver.Advance(0.002, 0.002))
            last = icon.Position();
        return last;
    }
};

TEST_F(VFXControllerTest, PoolsGrowOnDemandAndReuseTheOldestFirst)
{
    const auto burst = [&] {
        // Later effects last less: the first runs for 1 second and the sixth for 0.5, so they
        // return to the pool in reverse order.
        for (int i = 0; i < 6; ++i)
            vfx.showSimpleVFX(Cell(i, 0), GLASS_1, 0, 1 - 0.1f * float(i), false, 0);
        driver.Step();
    };
    const int madeAhead = vfx.GetNode().ChildCount();
    burst();
    // Six at once need two more than were made ahead. The second burst must manage with the same
    // nodes.
    EXPECT_EQ(vfx.GetNode().ChildCount(), madeAhead + 2);
    Node* firstBack = Shown().back();
    SecondsUntilClear();

    burst();
    EXPECT_EQ(vfx.GetNode().ChildCount(), madeAhead + 2);
    // The sixth effect was the first to return, so it has to be the first taken again, and the new
    // burst begins at Cell(0, 0).
    EXPECT_EQ(Vec2(firstBack->LocalPosition()), Cell(0, 0));
}

TEST_F(VFXControllerTest, AnEffectLastsItsCustomItsFixedOrItsOwnTime)
{
    // A custom time of 0 means none was given: GLASS_1 lasts 2.5 seconds when told to and 1.7
    // otherwise.
    for (const auto& [type, custom, expected] : {std::tuple(GLASS_1, 2.5f, 2.5),
                                                 {GLASS_1, 0, 1.7},
                                                 {CHIP_BOX_5, 0, 1.7},
                                                 {COLOR_4, 0, 0.6},
                                                 {BOOSTER_1, 0, 0.75}}) {
        vfx.showSimpleVFX({}, type, 0, custom, false, 0);
        EXPECT_NEAR(SecondsUntilClear(), expected, 0.04) << EnumName(type);
    }

    // The error has to be announced before the call that causes it. The text must match the
    // message as it is logged, wording included.
    driver.Errors().Expect("Where is no duration for TRAIL");
    vfx.showSimpleVFX({}, TRAIL, 0, 0, false, 0);
    EXPECT_LT(SecondsUntilClear(), 0.04);
}

TEST_F(VFXControllerTest, NothingIsShownWithoutATemplateOrAPanel)
{
    // The fixture's callbacks look at this flag whenever they are called, so closing the panels
    // works although the player is already initialised.
    panelsOpen = false;
    vfx.showSimpleVFX({}, VFX_TYPE(11), 0, 1, false, 0);
    vfx.ShowGoalEffect({}, GOAL_TYPE::COLOR, 1, 1, 1, 0, 1, false);
    vfx.ShowRuneGoalEffect({}, RUNE_TYPE::rune_1x2, 0, 1);
    vfx.ShowAdditionalRewardEffect({}, 0, 1);
    vfx.showMagicTimeLinearVFX({}, MULTI_LINE_1, SPEC_TYPE::BOMB, 0, 0, 1);
    vfx.ShowFakeBoosterEffect({}, {}, GamefieldBoosterType::BOOSTER_2, 0, 1, true, true);
    driver.Step(3);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(VFXControllerTest, AGoalBendsByItsVisibleColumnAndReachesItsOwnPresenter)
{
    scrolledColumns = 3;
    // With three columns scrolled away, cell column 3 is the first visible one and column 9 is
    // visible column 6. The two rows also bend in opposite vertical directions.
    for (const auto& [cell, bend] : {std::pair(Cell(3, 1), Vec2(200, -150)), {Cell(9, 7), Vec2(100, 150)}}) {
        vfx.ShowGoalEffect(cell, GOAL_TYPE::COLOR, 4, 1, 1, 0, 1, false);
        Node& icon = *Shown().at(0);
        EXPECT_EQ(SpriteOf(icon), "chip_4");
        driver.Step(30);
        EXPECT_LT(glm::distance(Vec2(icon.LocalPosition()), cell + bend), 0.5f);
        // The presenter of colour 4 stands at y = 100 * 4 = 400 in world space, while the bend
        // above was measured locally to the board.
        EXPECT_LT(glm::distance(Arrival(icon), Vec2(-1700, 400)), 30);
    }
}

TEST_F(VFXControllerTest, ABonusTurnIconSpinsOnItsWayByItsChipsOrientation)
{
    for (const auto& [orientation, turn] : {std::pair(0, 360.f), {1, 180.f}}) {
        vfx.showMagicTimeLinearVFX({Cell(4, 3), 0}, MULTI_LINE_1, SPEC_TYPE::LINEAR_BOMB, orientation, 0, 0.5f);
        Node& icon = *Shown().at(0);
        const float start = icon.LocalAngle();
        // The start angle may include whole turns, so only its remainder is compared: 0 or 90
        // degrees.
        EXPECT_NEAR(std::fmod(start, 360.f), 90.f * float(orientation), 0.01f);
        float last = start;
        for (; icon.IsActiveSelf(); driver.Advance(0.002, 0.002))
            last = icon.LocalAngle();
        // The angle is last read shortly before arrival, hence the tolerance of 10 degrees.
        EXPECT_NEAR(last - start, turn, 10) << orientation;
        SecondsUntilClear();
    }
}

TEST_F(VFXControllerTest, ARocketEndsBesideItsTargetAndLeavesItsSmokeBehind)
{
    const Vec2 from = Cell(1, 7), to = Cell(9, 2);
    vfx.showFlyVFX(from, to, FLY_IDLE, SPEC_LOGIC::NONE, 0, 0, FlyPath::getFlyTime(from, to));
    driver.Step();
    Node& icon = *Shown().at(0);
    EXPECT_EQ(SpriteOf(icon), "fly");
    // The target is moved into world space to match Arrival. 220 is less than the 240 of a cell,
    // so the rocket ends within one cell of its target.
    EXPECT_LT(glm::distance(Arrival(icon), Vec2(board.Position()) + to), 220);

    // Left under the icon, the exhaust and the trail would show on whatever flies next.
    EXPECT_EQ(icon.ChildCount(), 1);
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(VFXControllerTest, OfTwoMergingSpecialsTheStrongerRemainsAndARocketTakesItsCargo)
{
    using enum SPEC_TYPE;
    // The third value names the icon that remains, the fourth the sprite of its cargo. No value
    // means that there is no "Fly" node, while an empty string means that there is one without a
    // sprite.
    const std::tuple<SPEC_TYPE, SPEC_TYPE, std::string, std::optional<std::string>> merges[] = {
        {BOMB, BOMB, "SpecChip1", {}}, {BOMB, FLY, "SpecChip2", "bomb_fly"}, {FLY, BOMB, "SpecChip1", "bomb_fly"},
        {FLY, FLY, "SpecChip1", ""},   {FLY, MULTI, "SpecChip2", {}},
    };
    for (const auto& [first, second, remaining, combined] : merges) {
        vfx.showSwapSpecChipsVFX(Cell(2, 2), Cell(3, 2), GameFieldChipData::Special(first),
                                 GameFieldChipData::Special(second), 0, 1);
        driver.Step(55);
        Node& icon = driver.Require(remaining);
        EXPECT_GT(icon.LocalScale().x, 0.5f);
        // Whichever of the two remains, it has to end in the second cell.
        EXPECT_EQ(Vec2(icon.LocalPosition()), Cell(3, 2));
        Node* cargo = driver.Find("Fly");
        EXPECT_EQ(cargo ? std::optional(SpriteOf(*cargo)) : std::nullopt, combined);
        EXPECT_TRUE(!cargo || cargo->Position() == icon.Position());
        // Nodes are looked up by name, so this merge has to be over before the next one starts.
        SecondsUntilClear();
    }
}

TEST_F(VFXControllerTest, MatchedChipsWaitAndThenShrinkIntoTheCentre)
{
    vfx.showCreateSpecChipVFX(Cell(4, 4), 1, {{-480, 0}, {240, 0}}, SPEC_TYPE::BOMB, 0.5f);
    const auto& chips = Shown().at(0)->Require<CombineEffectController>();
    driver.Step(29);
    // The delay still holds the chips in place. Their centres are at -480 and 240, and half a cell
    // of 120 on each side gives -600 to 360, a width of 960.
    EXPECT_EQ(chips.LocalBounds(), (Rect{{-600, -120}, {360, 120}}));
    driver.Step(12);
    EXPECT_LT(chips.LocalBounds().Size().x, 400);
}

TEST_F(VFXControllerTest, DisposingEndsEverythingInMidFlight)
{
    vfx.ShowGoalEffect({}, GOAL_TYPE::STATUE, 0, 1, 1.56f, 0, 1.5f, true);
    vfx.ShowBoosterEffect({}, Cell(1, 0), GamefieldBoosterType::BOOSTER_3, 0, 1, true);
    vfx.showMagicTimeLinearVFX({}, MULTI_LINE_1, SPEC_TYPE::BOMB, 0, 0, 1);
    // Its delay of 1 second keeps this one waiting when the player is disposed, so effects that
    // have not started are covered too.
    vfx.showSimpleVFX({}, BOMB, 1, 0, false, 0);
    driver.Step(10);

    vfx.dispose();
    // A call after disposal must not create nodes again.
    vfx.showCellTapVFX({});
    // Longer than the delays and durations given above, so anything still scheduled would have had
    // time to act.
    driver.Advance(3);
    EXPECT_EQ(vfx.GetNode().ChildCount(), 0);
}

} // namespace
} // namespace game
