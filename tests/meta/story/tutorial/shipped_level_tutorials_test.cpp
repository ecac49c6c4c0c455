// Every shipped level that teaches something, followed by pointer from its first step to the moves after its last,
// with whatever chips fall in.
#include "core/dispatch/coroutine_helper.h"
#include "engine/assets/assets.h"
#include "gamefield/rules/model/tutorial_data.h"
#include "gamefield/view/flow/start_level_controller.h"
#include "monkey/touch_targets.h"
#include "support/autoplay/level_files.h"
#include "tutorial_player.h"

#include <fmt/ranges.h>

#include <fstream>

namespace game {
namespace {

/// Attempts at each level, each with its own seed. The last brings every start booster, where a player could have them.
constexpr int Attempts = 3;
constexpr int FirstLevelWithStartBoosters = 11;
/// Moves that must still be taken once the tutorial has ended.
constexpr int MovesAfterwards = 2;
/// Long enough for a step's cascade to end and the next step to show.
constexpr double StepLimitSeconds = 20;

struct TaughtLevel {
    int number;
    std::filesystem::path file;
};

void PrintTo(const TaughtLevel& level, std::ostream* out)
{
    *out << "level " << level.number;
}

/// The shipped levels that have a tutorial, as their files tell without being read in full: these are listed each time
/// the tests start.
std::vector<TaughtLevel> TaughtLevels()
{
    std::vector<TaughtLevel> levels;
    for (const auto& file : support::LevelFilesIn(engine::Assets::InstalledFolder() / "levels")) {
        std::ifstream stream(file);
        const std::string text{std::istreambuf_iterator<char>(stream), {}};
        if (text.find(R"("tutorial":)") != std::string::npos)
            levels.push_back({std::stoi(file.stem().string()), file});
    }
    std::ranges::sort(levels, {}, &TaughtLevel::number);
    return levels;
}

std::string Describe(const GameFieldTutorialStepData& step)
{
    if (step.helper)
        return fmt::format("a pointer at {}", step.target);
    if (step.boosterId != GamefieldBoosterType::NONE)
        return fmt::format("arming {}", engine::EnumName(step.boosterId));
    if (step.boosterIndexes)
        return fmt::format("a booster on {}", fmt::join(*step.boosterIndexes, " and "));
    if (step.swipeFrom == step.swipeTo)
        return fmt::format("a tap on {}", step.swipeFrom);
    return fmt::format("a swap of {} and {}", step.swipeFrom, step.swipeTo);
}

class TaughtLevelPlayer : public TutorialPlayer {
public:
    explicit TaughtLevelPlayer(const TaughtLevel& level) : TutorialPlayer(level.number - 1), _level(level) {}

    /// Starts the level, and tries it again with another seed after each attempt.
    void PlayAttempts()
    {
        for (int attempt = 1; attempt <= Attempts; ++attempt) {
            try {
                if (attempt == 1) {
                    Enter();
                } else {
                    if (attempt == Attempts && _level.number >= FirstLevelWithStartBoosters)
                        Level().ActivateStartBoosters(
                            {StartBoosterType::BOOSTER_1, StartBoosterType::BOOSTER_2, StartBoosterType::BOOSTER_3});
                    Screen().Restart();
                    WaitForPlay();
                }
                Attempt(attempt);
            } catch (const support::DriverFailure& failure) {
                Fail(attempt, failure.what());
            }
            if (testing::Test::HasFailure() || !MayRestart())
                return;
        }
    }

    /// Follows each step as soon as it shows, and then plays on. Fails, with a picture, where a player would be stuck.
    void Attempt(int attempt)
    {
        const int steps = int(Level().tutorial->steps.size());
        for (int shown = 0; const GameFieldTutorialStepData* step = Screen().TutorialStep(); ++shown) {
            if (shown > steps)
                return Fail(attempt, "the tutorial does not end");
            Advance(0.1);
            // A booster's step waits for its panel to slide in.
            WaitUntil(
                [&] { return Find(step->boosterId != GamefieldBoosterType::NONE ? "Tutorial/Arrow" : "Tutorial"); });
            Advance(0.7);
            const int index = int(step - Level().tutorial->steps.data());
            if (attempt == 1)
                ScreenshotsInEveryShape(fmt::format("ShippedLevelTutorials.{}.{}", _level.number, index / 2 + 1));
            Follow(*step);
            if (!WaitUntilMovedOn(step))
                return Fail(attempt, "it is stuck at " + Describe(*step));
        }
        EXPECT_TRUE(Screen().mayQuit());
        // A gesture may cost no move, as the first of two taps does; but not many in a row.
        const int movesLeft = Level().MovesCount();
        for (int gesture = 0;; ++gesture) {
            if (!WaitForRest() || Level().MovesCount() <= movesLeft - MovesAfterwards)
                return;
            if (gesture == 3 * MovesAfterwards)
                return Fail(attempt, "the moves after the tutorial are not taken");
            MakeMove();
            Step();
        }
    }

    /// Whether another attempt can follow this one, which may have ended the level.
    bool MayRestart()
    {
        return !Views().IsShowingAnyWindow() && Logic().MagicTimeMode() == MagicTimeModeType::NO_MAGICTIME;
    }

private:
    /// From the home screen into the level, answering what comes up on the way as a player would.
    void Enter()
    {
        StartToHome();
        const std::shared_ptr<LevelData> level = support::LoadLevel(_level.file);
        User().LevelData = level;
        CoroutineHelper::Instance().StartRoutine(Game().StartLevelController().StartMatch3(level, {}));
        WaitUntil([&] {
            const std::optional<Window> window = Views().TopWindow();
            if (window && window != Window::LevelGoal)
                Answer();
            return window == Window::LevelGoal;
        });
        WaitForPlay();
    }

    /// Taps what a person would tap first in the window on top, such as a new booster's "accept" or a sale's "close".
    /// Windows such as a reward's are closed by a tap anywhere.
    void Answer()
    {
        Advance(1);
        std::vector<monkey::TouchTarget> targets = monkey::FindTouchTargets(Root());
        std::erase_if(targets, [](const monkey::TouchTarget& target) { return !target.isWithinReach; });
        for (const std::string_view wanted : {"/Accept", "/Take", "/Claim", "/Ok", "/Close"})
            for (const monkey::TouchTarget& target : targets)
                if (target.path.ends_with(wanted))
                    return TapAt(target.pixel);
        TapAside();
    }

    /// The step has gone, and the next one, if any, has come.
    bool WaitUntilMovedOn(const GameFieldTutorialStepData* step)
    {
        for (double waited = 0; waited < StepLimitSeconds; waited += FrameSeconds) {
            const GameFieldTutorialStepData* now = Screen().TutorialStep();
            if (now != step && (!now || !now->system))
                return true;
            if (Logic().MagicTimeMode() != MagicTimeModeType::NO_MAGICTIME || Views().IsShowingAnyWindow())
                return false;
            Step();
        }
        return false;
    }

    void Fail(int attempt, const std::string& reason)
    {
        const auto picture = Screenshot(fmt::format("ShippedLevelTutorials.{}.stuck", _level.number));
        ADD_FAILURE() << "level " << _level.number << ", attempt " << attempt << ": " << reason << " (" << picture
                      << ")";
    }

    TaughtLevel _level;
};

class ShippedLevelTutorials : public testing::TestWithParam<TaughtLevel> {};

TEST_P(ShippedLevelTutorials, CanBeFollowedWhateverFallsAndTheLevelGoesOn)
{
    ASSERT_TRUE(support::LoadLevel(GetParam().file)->tutorial);
    TaughtLevelPlayer player(GetParam());
    player.PlayAttempts();
}

INSTANTIATE_TEST_SUITE_P(, ShippedLevelTutorials, testing::ValuesIn(TaughtLevels()),
                         [](const testing::TestParamInfo<TaughtLevel>& level) {
                             return fmt::format("Level{}", level.param.number);
                         });

} // namespace
} // namespace game
