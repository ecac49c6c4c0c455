/*
 * Checks how lives grow back, are charged for and are spared during endless time, at moments set
 * by hand. The fixture allows five lives and 1,800,000 ms for each, so the expected values follow
 * from the whole periods between the timer and the clock. The controller and the tests work on the
 * same UserData.
 */
#include "core/time_utility.h"
#include "model/model_fixture.h"
#include "model/state/life_controller.h"

namespace game {
namespace {

class Lives : public ModelFixture {
protected:
    static constexpr std::int64_t T = StartTime;

    UserData user;
    LifeData& life = user.life;
    LifeController controller{user};
};

TEST_F(Lives, GrowBackInWholePeriods)
{
    // 4,000,000 ms hold two whole periods: 1 life becomes 3, and the timer moves on by 3,600,000
    // so that the other 400,000 still count. At the limit the timer is 0. A clock 3,700,000 ms
    // behind takes two lives back, and a whole day behind stops at 0.
    const struct {
        int lives;
        std::int64_t timer, now;
        int livesAfter;
        std::int64_t timerAfter;
    } cases[] = {
        {4, 0, T, 4, T},
        {1, T, T + 1'799'999, 1, T},
        {1, T, T + 4'000'000, 3, T + 3'600'000},
        {4, T, T + 400 * MillisecondsPerDay, 5, 0},
        {7, 0, T, 5, 0},
        {3, T, T - 3'700'000, 1, T}, // The clock was set back.
        {1, T, T - MillisecondsPerDay, 0, T},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        life.Value = row.lives;
        life.LastSpentLifeTimer = row.timer;
        SetTime(row.now);
        controller.CheckLife();
        EXPECT_EQ(life.Value, row.livesAfter);
        EXPECT_EQ(life.LastSpentLifeTimer, row.timerAfter);
    }
}

TEST_F(Lives, AskingForTheTimeBringsALifeThatIsDue)
{
    std::vector<std::array<int, 3>> changes;
    life.Changed.Connect([&](int before, int now, int delta) { changes.push_back({before, now, delta}); });
    life.Value = 4;
    life.LastSpentLifeTimer = T - 1'000'000;
    EXPECT_EQ(controller.CalcTimeForNextLife(), 800'000);

    SetTime(T + 4'400'000);
    // 5,400,000 ms have passed since the timer, hence 1,800,000 less that. Three lives are due,
    // but only one fits under the limit.
    EXPECT_EQ(controller.CalcTimeForNextLife(), -3'600'000);
    EXPECT_THAT(changes, testing::ElementsAre(std::array{4, 5, 1}));
}

TEST_F(Lives, ALevelLeftOpenCostsOneThatHasBeenGrowingBackSince)
{
    // The timer ends at the earlier of its running value and the opening of the level, with 0
    // meaning that none runs. The second charge takes nothing.
    for (const auto [timer, timerAfter] : {std::array<std::int64_t, 2>{0, T}, {T + 5, T}, {T - 5, T - 5}}) {
        life.Value = 3;
        life.LastSpentLifeTimer = timer;
        user.openedLevelTime = T;
        controller.ChargeForAbandonedLevel();
        controller.ChargeForAbandonedLevel();
        EXPECT_EQ(life.Value, 2);
        EXPECT_EQ(life.LastSpentLifeTimer, timerAfter);
    }
}

TEST_F(Lives, EndlessTimeAddsUpAndCountsFromItsRelease)
{
    life.EndlessTimer = T + 10 * MillisecondsPerMinute;
    life.AddEndlessTime(30);
    life.Add(-1);
    EXPECT_EQ(life.Value, 5);

    SetTime(T + 2 * MillisecondsPerMinute);
    life.ReleaseDelayedEndless();
    life.ReleaseDelayedEndless();
    // The 30 minutes join the 10 left when they were added, and all 40 count from the release, so
    // the 2 minutes between are not lost.
    EXPECT_EQ(life.EndlessTime(), 40 * MillisecondsPerMinute);

    SetTime(T + MillisecondsPerDay);
    life.Add(-1);
    errors.Expect("Shouldn't duration be positive?");
    life.AddEndlessTime(0);
    EXPECT_EQ(life.Value, 4);
    life.AddEndlessTime(1);
    EXPECT_EQ(life.EndlessTime(), MillisecondsPerMinute);
}

} // namespace
} // namespace game
