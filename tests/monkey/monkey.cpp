/*
 * Plays the game as a seeded random player until a set amount of game time is used up or something
 * goes wrong, then reports the seed, the latest deeds and what could be touched. Play starts a
 * game and calls Act in a loop; Act picks a weighted habit to suit the current screen, and the
 * habits turn into input events through Tap, Drag, Pinch and Send. All of them end in Step, which
 * runs one frame and moves the monkey's clock. A fault found there is thrown through the habit up
 * to Play. Random choices draw on the one seeded generator, so adding or reordering draws changes
 * what a seed does.
 */
#include "monkey/monkey.h"

#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/time/wall_clock.h"
#include "gamefield/rules/model/tutorial_data.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "monkey/touch_targets.h"
#include "sandbox/sandbox_adverts.h"
#include "sandbox/sandbox_store.h"
#include "support/autoplay/gesture.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/scene/world_controller.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace monkey {
namespace {

using namespace game;
using engine::Key;
using sandbox::ServerFault;

// The constructor picks one of these for the whole run, so a monkey plays at a steady rate from 60
// down to 10 frames a second, apart from hiccups.
constexpr double FrameLengthsSeconds[] = {1.0 / 60, 1.0 / 30, 1.0 / 20, 1.0 / 15, 1.0 / 10};
constexpr double HiccupSeconds = 1.0 / 3;
constexpr double SecondsPerHour = 3600;
constexpr double UsualPatienceSeconds = 20;
constexpr std::size_t DiaryLength = 40;

/// Away from the resort for so long, the monkey heads home, and must be there within the bound after it.
constexpr double WanderingLimitSeconds = 600;
constexpr double WayHomeLimitSeconds = 150;
/// What a player who wants to go home taps, the first that there is. A mini-game is left by its skip and the skip's
/// confirmation, whose window also has a button that closes it and stays.
constexpr std::string_view HomewardWords[] = {"Skip",  "Close", "Quit", "GiveUp", "Gear", "Continue", "Collect",
                                              "Claim", "Later", "Back", "Retry",  "Ok",   "Next",     "Done"};

/// How long a finger rests on the world for a long press, and how far two fingers spread in a pinch.
constexpr float LongPressSeconds[] = {0.7f, 2.5f};
// In pixels; the start and the end of a pinch are both drawn from this range.
constexpr float PinchSpreads[] = {60, 700};

constexpr glm::ivec2 ScreenSizes[] = {{1280, 720}, {1024, 768}, {1680, 720}, {640, 360}, {600, 800}, {1920, 1080}};
constexpr Key Keys[] = {Key::Escape, Key::Enter, Key::Backspace, Key::Delete, Key::Left, Key::Home, Key::Tab};
constexpr const char* Texts[] = {"a", "Fine game", "me@example.org", "Привет", "<size=900%>{0}%s&=\"\\", "🍍"};
// The repeated 25 is deliberate weight: it fills two of the nine places, so it comes up twice as
// often as any other absence.
constexpr double AbsencesHours[] = {0.01, 0.2, 0.6, 3, 11, 25, 25, 80, 200};
constexpr int Purses[] = {0, 100, 900, 5000, 50000};
constexpr int MostSavedStars = 12;

/// The error lines of requests that failed.
constexpr const char* NetworkErrors[] = {"network error"};

/// How much more, or less, than others a target with this in its path attracts the monkey.
constexpr std::pair<std::string_view, float> Tastes[] = {
    {"/Play", 3},
    {"Settings", 0.4f},
    {"DeletePlayerData", 0.5f},
    {"Organiser", 2},
};

/// What has seldom been tapped is tempting.
float Appeal(const TouchTarget& target, int tapCount)
{
    // A target within reach scores 5 when it was never tapped, 2 after three taps (1 + 4 / 4), and
    // sinks towards 1. Out of reach the score is a hundredth of that, so such targets are still
    // tried now and then.
    float appeal = (target.isWithinReach ? 1 : 0.01f) * (1 + 4.f / float(1 + tapCount));
    // Factors multiply if several words match: an untapped target with "/Play" in its path scores
    // 5 * 3 = 15.
    for (const auto& [word, factor] : Tastes)
        if (target.path.find(word) != std::string::npos)
            appeal *= factor;
    return appeal;
}

// Needs at least one item, and returns a reference into `items`, which must outlive the result.
// `weightOf` is called twice for an item and must give the same weight both times.
template <class Items>
const auto& PickByWeight(const Items& items, engine::Random& random, auto weightOf)
{
    float total = 0;
    for (const auto& item : items)
        total += weightOf(item);
    // Walks along the weights until the drawn share is used up. With weights 80, 15 and 6 and a
    // draw of 0.9, `left` starts at 90.9, falls to 10.9, then to -4.1, so the second item is
    // taken.
    float left = random.Value() * total;
    for (const auto& item : items)
        if ((left -= weightOf(item)) < 0)
            return item;
    // Reached when rounding leaves a remainder after the last item, or when all the weights are
    // zero.
    return items.back();
}

// Counts the results recorded for the current test; an expectation that passes records none. There
// is no current test info outside a running test, so call it within one.
int FailureCount()
{
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

} // namespace

// The frame length is drawn from `_random`, so `_random` has to be declared before `_frameSeconds`
// in the class.
Monkey::Monkey(std::uint64_t seed, Experience& experience)
    : _seed(seed), _random(seed), _experience(experience), _frameSeconds(_random.Pick(FrameLengthsSeconds))
{
}

void Monkey::Play(double seconds)
{
    // Compared with later counts, so that failures recorded before this run, perhaps by another
    // monkey in the same test, don't stop it at once.
    const int earlierFailures = FailureCount();
    try {
        // Inside the try, so that an exception during the start is reported with the seed too.
        StartGame(true);
        // The time is checked between acts, so a long act may overrun the limit a little.
        while (_seconds < seconds && FailureCount() == earlierFailures)
            Act();
        if (FailureCount() != earlierFailures)
            Report("the error above");
    } catch (const std::exception& fault) {
        Report(fault.what());
    }
    // Reached after a fault as well, so the time played up to it still counts.
    _experience.seconds += _seconds;
}

// Has to work at any stage: `_game` is null if its construction threw, and the tree of targets is
// searched only once the game has started.
void Monkey::Report(const std::string& fault)
{
    std::vector<std::string> reach;
    if (_game && HasStarted()) {
        for (const TouchTarget& target : FindTouchTargets(_game->Root()))
            reach.push_back(fmt::format("  {}: {}", target.path, DescribeReach(_game->Root(), target)));
    }
    // ADD_FAILURE records the failure without leaving the function, so the screenshot below is
    // still taken.
    ADD_FAILURE() << fmt::format("Monkey {} found: {}\n{}\nWhat it could touch:\n{}", _seed, fault,
                                 fmt::join(_diary, "\n"), fmt::join(reach, "\n"));
    if (_game)
        _game->Screenshot(fmt::format("monkey_{}", _seed));
}

void Monkey::StartGame(bool isFirstStart)
{
    // Follows from the seed alone, so it is the same at each restart: seeds 1, 5 and 9 are new
    // players, the other three in four are advanced.
    const bool isNewPlayer = _seed % 4 == 1;
    support::GameOptions options{
        .driver = {.seed = _random.Next(), .dataFolder = _folder / "data", .utcMilliseconds = _utcMilliseconds},
        .firstRun = isNewPlayer,
        .tutorials = true,
    };
    // Left out on a restart, which would otherwise overwrite the progress made so far.
    if (isFirstStart && !isNewPlayer)
        options.prepare = [this] { MakeAdvancedPlayer(); };

    _game = std::make_unique<support::LevelDriver>(std::move(options));
    for (const char* error : NetworkErrors)
        _game->Errors().Allow(error);
    // The new game starts with a fresh watchdog, and the cleared flag makes Step call Listen again
    // once this game has started.
    _watchdog = {};
    _isListening = false;
    ++_experience.starts;

    _game->Sandbox().Store().SetOpen(!OneIn(10));
    // Going through SetServerFault also clears the end time of a stall left from the game before.
    SetServerFault(OneIn(5) ? ServerFault::Unavailable : ServerFault::None);
}

void Monkey::MakeAdvancedPlayer()
{
    UserData& user = User();
    user.SetMaxCompletedMatch3Level(_random.Range(3, Config().Match3Levels.Quantity));
    user.money.hard.SetValue(_random.Pick(Purses));
    // Stars saved up, for the quests of the organiser.
    user.stars.Add(_random.Range(0, MostSavedStars));
    for (auto& booster : user.boosters)
        booster.SetValue(_random.Range(0, 4));
    for (auto& booster : user.start_boosters)
        booster.SetValue(_random.Range(0, 4));
    // Reads the values back from the user data, so the diary shows what was really stored.
    Note(fmt::format("begins with {} levels, {} coins and {} stars", user.MaxCompletedMatch3Level(),
                     user.money.GetValue(), user.stars.GetValue()));
}

// Step calls this once per game, as soon as the game has started. The flag is set first, and keeps
// the handlers from being connected twice.
void Monkey::Listen()
{
    _isListening = true;
    Views().WindowShowing.Connect([this](Window window) {
        ++_experience.windows[window];
        Note(fmt::format("    {} opens", EnumName(window)));
    });
    Views().WindowHidden.Connect([this](Window window) { Note(fmt::format("    {} closes", EnumName(window))); });
    Views().SceneShowing.Connect([this](Scene scene) { Note(fmt::format("    scene {}", EnumName(scene))); });
    // The comparison adds one at most: a change from 4 to 7 counts as a single win, and a drop
    // counts as none.
    User().MaxCompletedMatch3LevelChanged.Connect([this](int before, int now) { _experience.wins += now > before; });
}

// The order of the checks matters. A requested quit comes first, because Step does nothing after
// it: the clock would stand still and the loop in Play would never end. Next comes the overdue way
// home, and then the habits of the current place, with a share left for the general ones.
void Monkey::Act()
{
    // Weights are relative within a table. These add up to 849, so a restart comes about once in
    // 283 picks from here.
    static constexpr Habit Anywhere[] = {
        {600, &Monkey::TapTarget},    {120, &Monkey::TapBlindly}, {40, &Monkey::DragBlindly},
        {30, &Monkey::UseKeyboard},   {15, &Monkey::Linger},      {10, &Monkey::LookAway},
        {12, &Monkey::ChangeNetwork}, {8, &Monkey::ResizeWindow}, {6, &Monkey::SleepForHours},
        {3, &Monkey::Restart},        {5, &Monkey::FindWayHome},
    };
    static constexpr Habit InResort[] = {
        {40, &Monkey::TapBuilding}, {12, &Monkey::PressBuildingLong}, {25, &Monkey::PanWorld},
        {15, &Monkey::PinchWorld},  {12, &Monkey::OpenOrganiser},
    };
    static constexpr Habit OnBoard[] = {
        {80, &Monkey::MakeGoodMove},
        {15, &Monkey::MakeAnyMove},
        {6, &Monkey::HastenEnd},
    };

    if (_game->GetEngine().IsQuitRequested())
        Restart();
    else if (_secondsAwayFromHome > WanderingLimitSeconds)
        FindWayHome();
    else if (IsAtBoard() && !OneIn(4))
        Indulge(OnBoard);
    else if (IsAtHome() && OneIn(2))
        Indulge(InResort);
    else
        Indulge(Anywhere);

    // Often the next thing comes at once, in the middle of whatever this one has set off.
    if (!OneIn(3))
        Wait(_random.Range(0.f, 1.f));
}

// The tables must not be empty, as PickByWeight falls back on the last entry.
void Monkey::Indulge(std::span<const Habit> habits)
{
    (this->*PickByWeight(habits, _random, [](const Habit& habit) { return float(habit.weight); }).act)();
}

// Anywhere.

void Monkey::TapTarget()
{
    const std::vector<TouchTarget> targets = FindTouchTargets(_game->Root());
    if (targets.empty())
        return TapBlindly();

    // Looking up a path that is not yet in `_tapCounts` inserts it with zero, which gives it the
    // full appeal of something new.
    const TouchTarget& target =
        PickByWeight(targets, _random, [this](const TouchTarget& each) { return Appeal(each, _tapCounts[each.path]); });
    // Adds one only for a target within reach; trying a covered one doesn't make it less tempting
    // for later. Repeated taps below count as one.
    _tapCounts[target.path] += target.isWithinReach;
    if (OneIn(20)) {
        Note("drags " + target.path);
        return Drag(target.pixel, AnyPixel());
    }
    // Repeats go to the same pixel even if the first tap has changed the screen, as with an
    // impatient player's double tap.
    do {
        Note(fmt::format("taps {}{}", target.path, target.isWithinReach ? "" : " (out of reach)"));
        Tap(target.pixel);
    } while (OneIn(4));
}

void Monkey::TapBlindly()
{
    const Vec2 pixel = AnyPixel();
    Note(fmt::format("taps at {:.0f}, {:.0f}", pixel.x, pixel.y));
    Tap(pixel);
}

void Monkey::DragBlindly()
{
    Note("drags");
    const Vec2 from = AnyPixel();
    Drag(from, AnyPixel());
    Send(engine::WheelTurned{_random.Range(-3.f, 3.f)});
}

void Monkey::UseKeyboard()
{
    const Key key = _random.Pick(Keys);
    Note("types");
    Send(engine::TextTyped{_random.Pick(Texts)});
    // Each Send runs a frame, so the key is held for one frame before its release.
    Send(engine::KeyChanged{key, true});
    Send(engine::KeyChanged{key, false});
}

void Monkey::Linger()
{
    Note("lingers");
    Wait(_random.Range(3.f, 12.f));
}

void Monkey::LookAway()
{
    Note("looks away");
    // No release is sent here, so the focus goes while the button is still held down.
    if (OneIn(2))
        Send(engine::MouseButtonChanged{.position = AnyPixel(), .down = true});
    Send(engine::FocusChanged{false});
    if (OneIn(4))
        SleepForHours();
    Wait(_random.Range(0.f, 2.f));
    Send(engine::FocusChanged{true});
}

void Monkey::ResizeWindow()
{
    const glm::ivec2 size = _random.Pick(ScreenSizes);
    Note(fmt::format("resizes to {}x{}", size.x, size.y));
    engine::Screen::Current().SetSize(size);
    // Runs a frame at the new size before the next deed. AnyPixel reads the size afresh, so later
    // taps fit the new window.
    Step();
}

void Monkey::SleepForHours()
{
    const double hours = _random.Pick(AbsencesHours);
    Note(fmt::format("sleeps for {} h", hours));
    // Moves the wall clock but not `_seconds`: a sleep of 80 hours costs the run a single frame.
    engine::WallClock::Current().Advance(hours * SecondsPerHour);
    Step();
}

void Monkey::ChangeNetwork()
{
    static constexpr ServerFault Faults[] = {ServerFault::Unavailable, ServerFault::Stall, ServerFault::CutOff};
    // Two times in three the fault is lifted, so the network is mostly in order and the game can
    // recover.
    SetServerFault(OneIn(3) ? _random.Pick(Faults) : ServerFault::None);
    _game->Sandbox().Adverts().SetLoaded(!OneIn(5));
}

void Monkey::SetServerFault(ServerFault fault)
{
    Note(fmt::format("the server's fault is {}", engine::EnumName(fault)));
    // The rule is called after this function has returned, so it holds its own copy of the fault.
    _game->Sandbox().Server().SetFaultRule([fault](const sandbox::ServerRequest&) { return fault; });

    // Requests give up in real time, of which a game minute takes little; so a stall has to end by itself.
    const bool stalls = fault == ServerFault::Stall;
    _game->SetNetworkPatience(stalls ? 0 : UsualPatienceSeconds);
    // A stall lasts 2 to 20 seconds of game time, and Step lifts it. Any other fault clears the
    // end time, so an old stall can't end a newer fault.
    _stallEndSeconds = stalls ? std::optional(_seconds + _random.Range(2.f, 20.f)) : std::nullopt;
}

void Monkey::Restart()
{
    // A game that has asked to quit is not killed; otherwise it is an even chance between the two
    // endings.
    const bool isKilled = !_game->GetEngine().IsQuitRequested() && OneIn(2);
    Note(isKilled ? "kills the game" : "quits");
    if (isKilled)
        _game->EndWithoutQuitting();
    // Step is what ends a stall, and it doesn't run while the game is torn down; requests are made
    // to fail instead.
    if (_stallEndSeconds)
        SetServerFault(ServerFault::Unavailable);

    // Read while the old game still exists. The absence is added in milliseconds: 3 hours become 3
    // * 3600 * 1000 = 10,800,000.
    _utcMilliseconds = engine::WallClock::Current().UtcMilliseconds() +
                       std::int64_t(_random.Pick(AbsencesHours) * SecondsPerHour * 1000);
    // Destroyed before the next is built. Assigning over it in StartGame would have both alive at
    // once on the same data folder.
    _game.reset();
    StartGame(false);
}

/// Every screen leads back to the resort, by what a player can tap, within a bound of game time. On the board it
/// plays on, or leaves through the level's menu.
void Monkey::FindWayHome()
{
    Note("looks for the way home");
    const double giveUpSeconds = _seconds + WayHomeLimitSeconds;
    while (!IsAtHome()) {
        if (_seconds > giveUpSeconds)
            throw std::runtime_error("there is no way home from " + DescribeScreen());
        // The time away isn't reset on this path, so Act may send the monkey home again right
        // after the restart, with a new time limit.
        if (_game->GetEngine().IsQuitRequested())
            return Restart();

        // Searched anew in each round, since the last tap may have changed the screen; `homeward`
        // points into this list.
        const std::vector<TouchTarget> targets = FindTouchTargets(_game->Root());
        auto homeward = targets.end();
        // The words are the outer loop, so their order decides and not that of the targets: "Skip"
        // wins over "Close" wherever both are in reach.
        for (const std::string_view word : HomewardWords) {
            // Compares the start of the last part of the path: "Window/CloseButton" matches
            // "Close", "Close/Icon" does not. Without a slash, rfind gives npos, adding 1 wraps to
            // 0, and the whole path is compared.
            homeward = std::ranges::find_if(targets, [&](const TouchTarget& target) {
                return target.isWithinReach && target.path.substr(target.path.rfind('/') + 1).starts_with(word);
            });
            if (homeward != targets.end())
                break;
        }
        // A move may be what ends the level; but a booster that is armed takes no move, only another tap.
        if (IsAtBoard() && (homeward == targets.end() || OneIn(3)) && OneIn(2))
            MakeGoodMove();
        else if (homeward != targets.end() && !OneIn(5)) {
            // One time in five the homeward target is passed over for a random one, so a button
            // that leads round in a circle can't hold the monkey.
            Note("taps " + homeward->path + " on the way home");
            Tap(homeward->pixel);
        } else
            TapTarget();
        // Also moves the clock on, without which the time limit could not be reached.
        Wait(_random.Range(0.2f, 1.5f));
    }
    Note("is home");
    _secondsAwayFromHome = 0;
}

// In the resort.

std::optional<engine::Vec2> Monkey::AnyBuildingInView()
{
    const auto* world = Views().GetSceneController<WorldController>();
    if (!world)
        return std::nullopt;
    const Rect screen{Vec2(0), Vec2(engine::Screen::Current().Size())};
    std::vector<Vec2> inView;
    // Judged by the one point of the building's position: a building whose point is off the screen
    // is left out even if part of it shows.
    for (const Building* building : world->KeyObjectController().Buildings())
        if (const Vec2 pixel = _game->ToScreen(Vec2(building->Position())); screen.Contains(pixel))
            inView.push_back(pixel);
    return inView.empty() ? std::nullopt : std::optional(_random.Pick(inView));
}

void Monkey::TapBuilding()
{
    const auto pixel = AnyBuildingInView();
    // Panning may bring a building into view for the next time.
    if (!pixel)
        return PanWorld();
    Note(fmt::format("taps the building at {:.0f}, {:.0f}", pixel->x, pixel->y));
    Tap(*pixel);
}

void Monkey::PressBuildingLong()
{
    const Vec2 pixel = AnyBuildingInView().value_or(AnyPixel());
    Note(fmt::format("presses long at {:.0f}, {:.0f}", pixel.x, pixel.y));
    Send(engine::MouseButtonChanged{.position = pixel, .down = true});
    // The frames that run here, between press and release, are what makes it a long press.
    Wait(_random.Range(LongPressSeconds[0], LongPressSeconds[1]));
    Send(engine::MouseButtonChanged{.position = pixel, .down = false});
}

void Monkey::PanWorld()
{
    const Vec2 from = AnyPixel();
    // Up to 600 pixels along each axis, so the drag may end outside the window.
    const Vec2 to = from + Vec2{_random.Range(-1.f, 1.f), _random.Range(-1.f, 1.f)} * 600.f;
    Note("pans the world");
    Drag(from, to);
    // A fling: the camera glides on after a quick release.
    if (OneIn(2))
        Wait(_random.Range(0.f, 1.f));
}

void Monkey::PinchWorld()
{
    const float from = _random.Range(PinchSpreads[0], PinchSpreads[1]);
    const float to = _random.Range(PinchSpreads[0], PinchSpreads[1]);
    Note(fmt::format("pinches from {:.0f} to {:.0f}", from, to));
    Pinch(AnyPixel(), from, to);
}

void Monkey::OpenOrganiser()
{
    const std::vector<TouchTarget> targets = FindTouchTargets(_game->Root());
    const auto button = std::ranges::find_if(targets, [](const TouchTarget& target) {
        return target.isWithinReach && target.path.find("OrganiserButton") != std::string::npos;
    });
    if (button == targets.end())
        return TapTarget();
    Note("opens the organiser");
    Tap(button->pixel);
}

// On the board.

bool Monkey::IsAtHome()
{
    // An open window over the resort counts as not being home. HasStarted comes first, so the
    // views aren't asked before the game has started.
    return HasStarted() && Views().CurrentScene() == Scene::World && !Views().IsShowingAnyWindow();
}

bool Monkey::IsAtBoard()
{
    // The game field is looked for first, so the level's logic is asked only when there is a
    // board.
    return GameFieldComponentController::Find() && !Views().IsShowingAnyWindow() && !_game->Logic().Disposed();
}

void Monkey::MakeGoodMove()
{
    // Three times in four it waits up to 3 seconds for the board to rest. Otherwise the limit has
    // already passed, and the move comes while pieces may still be moving.
    const double patienceEndSeconds = _seconds + (OneIn(4) ? 0 : 3);
    while (IsAtBoard() && !_game->Logic().isResting() && _seconds < patienceEndSeconds)
        Step();
    // The frames above may have ended the level or opened a window.
    if (!IsAtBoard())
        return;

    // A tutorial step takes precedence over the chosen gesture. If there is neither, nothing is
    // done.
    if (const GameFieldTutorialStepData* step = _game->Screen().TutorialStep())
        FollowTutorial(*step);
    else if (const auto gesture = support::ChooseGesture(_game->Field(), _game->Level(), _random))
        Swipe(gesture->from, gesture->to);
}

void Monkey::MakeAnyMove()
{
    const GameFieldGeometricUtil& geometry = _game->Field().geometry;
    const std::span cells = geometry.viewportIndexes();
    const int from = _random.Pick(cells);
    // Kept in a variable because the span below points into it.
    const Neighbours neighbours = geometry.findNeighboards(from);
    const std::span around(neighbours.begin(), neighbours.end());
    // Half the time both cells are the same, which Swipe turns into a tap.
    Swipe(from, OneIn(2) ? from : _random.Pick(around));
}

void Monkey::FollowTutorial(const GameFieldTutorialStepData& step)
{
    // A negative index means that the cell isn't set: no start means no swipe is asked for, and a
    // start without an end is tapped.
    if (step.swipeFrom >= 0)
        return Swipe(step.swipeFrom, step.swipeTo >= 0 ? step.swipeTo : step.swipeFrom);

    const std::vector<int>& cells = step.boosterIndexes ? *step.boosterIndexes : step.highlightedIndexes;
    // Now and then the monkey doesn't do as the tutorial says, which also tests that nothing else
    // breaks it.
    if (cells.empty() || OneIn(3))
        return TapTarget();
    const int from = _random.Pick(cells);
    Swipe(from, _random.Pick(cells));
}

/// The one thing that no player can do. Most of what can go wrong lies between the levels, so not all are played out.
void Monkey::HastenEnd()
{
    // Interferes only with a board at rest and outside tutorials.
    if (!_game->Logic().isResting() || _game->Screen().TutorialStep())
        return;
    const bool wins = OneIn(2);
    Note(wins ? "is given the goals" : "is left one move");
    if (wins)
        _game->ArrangeEnd(true);
    else
        _game->Level().SetMovesCount(1);
}

void Monkey::Swipe(int from, int to)
{
    Note(from == to ? fmt::format("taps cell {}", from) : fmt::format("swipes from cell {} to {}", from, to));
    if (from == to)
        Tap(_game->PixelOf(from));
    else
        Drag(_game->PixelOf(from), _game->PixelOf(to));
}

// The hand and the clock.

void Monkey::Tap(Vec2 pixel)
{
    // Send runs a frame, so press and release never fall into the same one. One tap in 30 is held
    // for up to 2 seconds, long enough to act as a long press at times.
    Send(engine::MouseButtonChanged{.position = pixel, .down = true});
    if (OneIn(30))
        Wait(_random.Range(0.f, 2.f));
    Send(engine::MouseButtonChanged{.position = pixel, .down = false});
}

void Monkey::Drag(Vec2 from, Vec2 to)
{
    // Four events and so four frames, with a stop halfway, so that the game sees movement and not
    // just a jump to the end.
    Send(engine::MouseButtonChanged{.position = from, .down = true});
    Send(engine::MouseMoved{(from + to) / 2.f});
    Send(engine::MouseMoved{to});
    Send(engine::MouseButtonChanged{.position = to, .down = false});
}

/// Two fingers on either side of `center`, that spread or close over a few frames and then lift.
void Monkey::Pinch(Vec2 center, float fromSpread, float toSpread)
{
    const auto fingers = [&](float spread, engine::TouchPhase phase) {
        // The first finger goes straight to the engine without a frame, and Send runs one after
        // the second, so both change within the same frame.
        _game->GetEngine().Handle(engine::TouchChanged{0, center - Vec2(spread / 2, 0), phase});
        Send(engine::TouchChanged{1, center + Vec2(spread / 2, 0), phase});
    };
    fingers(fromSpread, engine::TouchPhase::Began);
    const int frames = _random.Range(2, 12);
    // The last frame lands on `toSpread` itself: from 60 to 700 in four frames gives 220, 380, 540
    // and 700.
    for (int frame = 1; frame <= frames; ++frame)
        fingers(std::lerp(fromSpread, toSpread, float(frame) / float(frames)), engine::TouchPhase::Moved);
    // Now and then one finger lifts well before the other.
    if (OneIn(4))
        Send(engine::TouchChanged{0, center - Vec2(toSpread / 2, 0), engine::TouchPhase::Ended});
    fingers(toSpread, engine::TouchPhase::Ended);
}

void Monkey::Send(engine::WindowEvent event)
{
    _game->GetEngine().Handle(event);
    Step();
}

void Monkey::Wait(double seconds)
{
    // Checks for a quit because Step then no longer moves `_seconds`, and the loop would not end.
    // The wait may overrun by part of a frame.
    for (const double end = _seconds + seconds; _seconds < end && !_game->GetEngine().IsQuitRequested();)
        Step();
}

// The one place where game time passes for the monkey. It may throw, so a caller can be left
// halfway through a deed, such as with a button still pressed.
void Monkey::Step()
{
    // The real loop ends with the frame that asks for it.
    if (_game->GetEngine().IsQuitRequested())
        return;
    // SetServerFault clears the end time, so this happens once per stall.
    if (_stallEndSeconds && _seconds > *_stallEndSeconds)
        SetServerFault(ServerFault::None);

    const double seconds = OneIn(300) ? HiccupSeconds : _frameSeconds;
    _game->Advance(seconds, seconds);
    _seconds += seconds;
    // Drawing takes longer than all the rest of a frame, and its faults last for more than one.
    if (OneIn(10))
        engine::RenderSystem::Current().PrepareFrame();

    if (!_isListening && HasStarted())
        Listen();
    // Time in levels, windows and other scenes all adds up; a single frame at home sets it back to
    // zero.
    _secondsAwayFromHome = IsAtHome() ? 0 : _secondsAwayFromHome + seconds;
    // An empty text means that the watchdog found nothing.
    if (const std::string fault = _watchdog.Inspect(seconds); !fault.empty())
        throw std::runtime_error(fault);
}

engine::Vec2 Monkey::AnyPixel()
{
    return Vec2{_random.Value(), _random.Value()} * Vec2(engine::Screen::Current().Size());
}

// Stamped with the game time of the whole run, which goes on across restarts. Beyond 40 entries
// the oldest is dropped, so a report shows what led up to the fault.
void Monkey::Note(std::string deed)
{
    _diary.push_back(fmt::format("{:8.2f} {}", _seconds, deed));
    if (_diary.size() > DiaryLength)
        _diary.pop_front();
}

} // namespace monkey
