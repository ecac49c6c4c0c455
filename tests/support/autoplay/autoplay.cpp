#include "support/autoplay/autoplay.h"

#include "engine/base/enum_names.h"
#include "engine/time/scheduler.h"
#include "support/autoplay/board_trace.h"
#include "support/autoplay/headless_outputs.h"
#include "support/autoplay/rest_check.h"

#include <optional>
#include <utility>

namespace support {
namespace {

using namespace game;
using Ending = HeadlessScreen::Ending;
using Outcome = GameReport::Outcome;

constexpr double FrameSeconds = 1.0 / 60;
constexpr double StuckSeconds = 120;
constexpr int DeadReshuffles = 10;

// The habits of the hasty player, as chances.
constexpr float GestureInBusyFrame = 0.04f;
constexpr float WildGesture = 0.25f;
constexpr float BoosterGesture = 0.06f;
constexpr float EachStartBooster = 0.2f;
constexpr float LongFrame = 0.1f;
constexpr float LongestFrameSeconds = 0.12f;

class Player {
public:
    Player(const std::shared_ptr<LevelData>& level, std::uint64_t seed, PlayOptions options)
        : _level(*level), _options(options), _random(~seed)
    {
        _level.activatedBoosters.clear();
        for (const auto type :
             {StartBoosterType::BOOSTER_1, StartBoosterType::BOOSTER_2, StartBoosterType::BOOSTER_3}) {
            if (Hastily(EachStartBooster))
                _level.activatedBoosters.push_back(type);
        }
        if (options.trace)
            _traced.emplace(_board, _scheduler, *options.trace);
        _logic.init(level, {_screen, _traced ? static_cast<IBoardView&>(*_traced) : _board, _effects, _effects}, seed);
        _check.emplace(_logic, level, _board, _screen);
    }

    GameReport Play()
    {
        _logic.ContinueGameAfterStartGoalsWindow();
        for (;;) {
            if (const auto outcome = Look()) {
                _report.outcome = *outcome;
                if (_options.record)
                    RecordEnd(*_options.record);
                return _report;
            }
            const bool acted = Act();
            if (_options.hasty)
                _scheduler.Step(Hastily(LongFrame) ? _random.Range(0.0f, LongestFrameSeconds) : FrameSeconds);
            else
                NextBusyFrame(acted);
        }
    }

private:
    bool Hastily(float chance) { return _options.hasty && _random.Value() < chance; }

    /// Returns how the game has ended, if it has.
    std::optional<Outcome> Look()
    {
        if (_logic.MagicTimeMode() <= MagicTimeModeType::MAGIC_TIME_1)
            _report.moves = _level.originMovesCount - _level.MovesCount();
        // A bonus turn with many moves to spend takes long, but rests before each round of them.
        if (std::exchange(_movesLeft, _level.MovesCount()) != _level.MovesCount())
            _lastProgress = _scheduler.Now();

        const bool ended = _screen.ending == Ending::Lost || _screen.ending == Ending::BonusTurnOver;
        if (_options.checked && (ended || _logic.isResting())) {
            _report.fault = _check->FindViolation();
            if (!_report.fault.empty())
                return Outcome::Violation;
        }
        if (ended)
            return _screen.ending == Ending::Lost ? Outcome::Lost : Outcome::Won;
        if (CountFailedReshuffles() >= DeadReshuffles)
            return Outcome::Dead;
        if (_scheduler.Now() - _lastProgress > StuckSeconds) {
            _report.fault = "no rest or end within two minutes, in " + engine::EnumName(_logic.MagicTimeMode());
            return Outcome::Stuck;
        }
        return std::nullopt;
    }

    int CountFailedReshuffles()
    {
        const int failed = _level.ReshuffleCount() - _board.reshufflesShown;
        if (failed != _failedReshufflesBefore && !_logic.isInputIgnored())
            _failedReshufflesBefore = failed;
        return failed - _failedReshufflesBefore;
    }

    /// Returns whether it has touched the game.
    bool Act()
    {
        if (_screen.ending == Ending::Won) {
            _screen.ending = Ending::None;
            _lastProgress = _scheduler.Now();
            _logic.ContinueMagicTime();
            return true;
        }

        const bool resting = _logic.isResting();
        // Only the hasty player acts while the field is busy.
        if (!resting && (!_options.hasty || _logic.isInputIgnored() || !Hastily(GestureInBusyFrame)))
            return false;
        MakeMove(resting);
        // A field that rests but takes no gesture is as stuck as one that never rests.
        if (resting && !_logic.isResting())
            _lastProgress = _scheduler.Now();
        return true;
    }

    /// Steps even frames, but passes over those in which nothing would happen: when the player has just left the
    /// game alone, the next frames find it as it is until a timer of the rules comes, and it is left alone in them
    /// too. So a game is the same, frame for frame, as if each had been looked at.
    void NextBusyFrame(bool acted)
    {
        _scheduler.Advance(FrameSeconds);
        if (!acted && !_options.everyFrame) {
            // Nothing is set meanwhile, so the next timer stays the one that was next.
            const double next = _scheduler.NextDue();
            while (!_scheduler.HasCome(next) && _scheduler.Now() - _lastProgress <= StuckSeconds)
                _scheduler.Advance(FrameSeconds);
        }
        _scheduler.RunDue();
    }

    void MakeMove(bool resting)
    {
        if (Hastily(BoosterGesture))
            return UseBooster(static_cast<GamefieldBoosterType>(_random.Range(1, 4)));
        if (Hastily(WildGesture)) {
            _check->NoteGesture(false);
            return Touch(RandomGesture());
        }

        // At rest, the hints are what the field has just found.
        const auto* searched = resting && _board.hintsShown ? &_board.hints : nullptr;
        if (searched && !searched->empty() && _options.slips > 0 && _random.Value() < _options.slips) {
            const PossibleMoveData& any = _random.Pick(*searched);
            _check->NoteGesture(!_options.hasty);
            return Touch({any.From, any.To});
        }
        if (const auto gesture = ChooseGesture(_logic.field(), _level, _random, searched)) {
            _check->NoteGesture(resting && !_options.hasty);
            Touch(*gesture);
        } else if (resting) {
            // Only a level that teaches a booster rests without a move.
            UseBooster(GamefieldBoosterType::BOOSTER_1);
        }
    }

    void UseBooster(GamefieldBoosterType type)
    {
        const Gesture gesture = RandomGesture();
        if (type == GamefieldBoosterType::BOOSTER_3)
            _check->NoteFreeSwap();
        _logic.ActivateBooster(type, nullptr, nullptr);
        Touch({gesture.from, type == GamefieldBoosterType::BOOSTER_3 ? gesture.to : gesture.from}, type);
        _logic.DeActivateBooster();
    }

    void Touch(Gesture gesture, GamefieldBoosterType booster = GamefieldBoosterType::NONE)
    {
        if (_options.record)
            _options.record->touches.push_back({_scheduler.Now(), gesture, booster});
        MakeGesture(_logic, gesture);
    }

    void RecordEnd(GameRecord& record) const
    {
        const GameField& field = _logic.field();
        record.field.clear();
        for (int index = 0; index < field.geometry.area(); ++index) {
            const auto& cell = field.cells[index];
            const auto& chip = field.chips[index];
            record.field.emplace_back(cell ? cell->ToWord() : 0, chip ? chip->ToWord() : 0);
        }
        record.movesLeft = _level.MovesCount();
        record.money = _screen.money;
        record.goalsReached.clear();
        for (const GoalData& goal : _level.goals)
            record.goalsReached.push_back(goal.Reached());
    }

    Gesture RandomGesture()
    {
        const GameFieldGeometricUtil& geometry = _logic.field().geometry;
        const auto inView = geometry.viewportIndexes();
        const int from = _random.Pick(inView);
        constexpr glm::ivec2 Steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0, 0}};
        const int to = geometry.visibleIndexAt(geometry.indexToIndexedXY(from) + _random.Pick(Steps));
        return {from, to != NoIndex ? to : from};
    }

    LevelData& _level;
    PlayOptions _options;
    engine::Random _random;
    engine::Scheduler _scheduler;
    HeadlessScreen _screen;
    BoardMirror _board;
    std::optional<TracedBoard> _traced;
    SilentEffects _effects;
    GameFieldLogicController _logic{_scheduler};
    std::optional<RestCheck> _check;
    GameReport _report;
    double _lastProgress = _scheduler.Now();
    int _movesLeft = 0;
    int _failedReshufflesBefore = 0;
};

} // namespace

void MakeGesture(GameFieldLogicController& logic, Gesture gesture, GameFieldLogicController::TutorialStep step)
{
    logic.mouseDown(gesture.from, step);
    logic.mouseMove(gesture.to, step);
    logic.mouseUp(gesture.to, step);
}

GameReport PlayGame(const std::shared_ptr<LevelData>& level, std::uint64_t seed, PlayOptions options)
{
    return Player(level, seed, options).Play();
}

} // namespace support
