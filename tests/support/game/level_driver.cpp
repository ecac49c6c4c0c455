/*
 * Drives a match-3 level by pointer: starts it, chooses and makes gestures, follows tutorial steps
 * and recognises the end. Both StartLevel overloads end in WaitForPlay, which returns once the
 * field accepts input. Moves do not wait for their results, so PlayToEnd alternates WaitForRest
 * with MakeMove until Outcome reports a win or a loss. The level object is shared with the game
 * through the user data, and ArrangeEnd edits it in place.
 */
#include "support/game/level_driver.h"

#include "core/dispatch/coroutine_helper.h"
#include "core/game_controller.h"
#include "gamefield/rules/model/tutorial_data.h"
#include "gamefield/view/flow/start_level_controller.h"
#include "model/state/user_data.h"
#include "support/autoplay/gesture.h"
#include "support/autoplay/level_files.h"

namespace support {
namespace {

using game::Views;
using game::Window;
using END_RESON = game::LevelData::END_RESON;

constexpr double RestLimitSeconds = 120;
constexpr int UnreachableCount = 999;

} // namespace

void LevelDriver::StartLevel(const std::filesystem::path& file, std::vector<game::StartBoosterType> boosters,
                             Where where)
{
    // "covers" becomes covers.json in the levels folder, while a path with an extension is used as
    // given. A dot in a bare name counts as an extension too.
    const auto path = file.has_extension() ? file : MechanicsLevelsFolder() / (file.string() + ".json");
    StartLevel(LoadLevel(path), std::move(boosters), where);
}

void LevelDriver::StartLevel(std::shared_ptr<game::LevelData> level, std::vector<game::StartBoosterType> boosters,
                             Where where)
{
    StartToHome(where);
    // Copied here before the move below empties the pointer; Level() reads the level from this
    // place.
    game::User().LevelData = level;
    game::CoroutineHelper::Instance().StartRoutine(
        game::Game().StartLevelController().StartMatch3(std::move(level), std::move(boosters)));
    WaitForPlay(where);
}

void LevelDriver::WaitForPlay(Where where)
{
    // The goals window has to be seen before its absence means anything, or the next wait could
    // pass before it opened. The service is checked first because the view manager may not exist
    // yet.
    WaitUntil([] { return game::FindService<game::ViewManager>() && Views().IsShowing(Window::LevelGoal); },
              RestLimitSeconds, where);
    WaitUntil([&] { return !Views().IsShowing(Window::LevelGoal) && Logic().isResting() && !Logic().isInputIgnored(); },
              RestLimitSeconds, where);
    WaitForScene(game::Scene::Match3, where);
}

game::LevelData& LevelDriver::Level()
{
    return *game::User().LevelData;
}

END_RESON LevelDriver::Outcome()
{
    // Magic time already counts as a win, before any window of the win appears.
    if (Logic().MagicTimeMode() != game::MagicTimeModeType::NO_MAGICTIME)
        return END_RESON::WIN;
    return Views().IsShowing(Window::LevelPreFailed) ? END_RESON::LOSE : END_RESON::NONE;
}

bool LevelDriver::WaitForRest(Where where)
{
    // An ended level stops the wait even if the field is still moving, so the result is read again
    // afterwards.
    WaitUntil([&] { return Outcome() != END_RESON::NONE || (Logic().isResting() && !Logic().isInputIgnored()); },
              RestLimitSeconds, where);
    return Outcome() == END_RESON::NONE;
}

void LevelDriver::MakeMove(Where where)
{
    // The random source is a member with a fixed seed and carries on from move to move, so a new
    // driver begins with the same sequence.
    const std::optional<Gesture> gesture = ChooseGesture(Field(), Level(), _player);
    if (!gesture)
        throw DriverFailure("the field offers no move", where);
    if (gesture->IsTap())
        TapCell(gesture->from);
    else
        Swipe(gesture->from, gesture->to);
}

void LevelDriver::Follow(const game::GameFieldTutorialStepData& step)
{
    // It waits for the field to rest, and asks for nothing.
    if (step.system)
        return Step();
    // The first matching case decides. From 12 to 13 is a swipe, 12 to 12 falls through to a tap
    // on 12, and a negative start goes on to the boosters.
    if (step.swipeFrom >= 0 && step.swipeTo != step.swipeFrom)
        return Swipe(step.swipeFrom, step.swipeTo);
    if (step.swipeFrom >= 0)
        return TapCell(step.swipeFrom);
    // The button is lit through the shade, which a tap on it may pass.
    if (step.boosterId != game::GamefieldBoosterType::NONE) {
        const auto button = fmt::format("Match3BoostersPanel/Booster{}", static_cast<int>(step.boosterId));
        return TapAt(ToScreen(Require(button).WorldRect().Center()));
    }
    // Exactly two cells make a swipe; any other number above zero taps the first.
    if (step.boosterIndexes && step.boosterIndexes->size() == 2)
        return Swipe(step.boosterIndexes->front(), step.boosterIndexes->back());
    if (step.boosterIndexes && !step.boosterIndexes->empty())
        return TapCell(step.boosterIndexes->front());
    // A step that only points at something ends with a tap anywhere.
    TapAt({640, 700});
}

void LevelDriver::MakeMoveOrFollow(Where where)
{
    if (const game::GameFieldTutorialStepData* step = Screen().TutorialStep())
        Follow(*step);
    else
        MakeMove(where);
}

END_RESON LevelDriver::PlayToEnd(Where where)
{
    // A gesture may cost no move, as the first of two taps does; but not many in a row.
    for (int gesturesLeft = 3 * Level().MovesCount() + 3; WaitForRest(where); --gesturesLeft) {
        // With 20 moves the budget is 63 gestures. This is reached only while the level still
        // waits for a move, so ending on the last gesture is no failure.
        if (gesturesLeft == 0)
            throw DriverFailure("the board does not take the moves", where);
        MakeMove(where);
    }
    return Outcome();
}

void LevelDriver::ArrangeEnd(bool win)
{
    for (game::GoalData& goal : Level().goals) {
        if (win)
            goal.SetReached(goal.count - goal.Reached(), 0);
        else
            goal.count = UnreachableCount;
    }
    // Only a loss cuts the moves, to a single one, with each goal's count raised to 999.
    if (!win)
        Level().SetMovesCount(1);
}

void LevelDriver::WinAndReturnToWorld(Where where)
{
    // The goals are changed before the move, which must find the field at rest, since MakeMove
    // does not wait for that.
    ArrangeEnd(true);
    MakeMove(where);
    WaitUntil([] { return Views().IsShowing(Window::CompletedLevelMagicTime); }, 120, where);
    Advance(1);
    Tap("CompletedLevelMagicTime", where);
    WaitForScene(game::Scene::World, where);
}

} // namespace support
