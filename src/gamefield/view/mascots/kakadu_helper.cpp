/*
 * Runs the parrot as a state machine over animation clips. Requests from a level's signals, from
 * taps or from other callers enter through SetState, and canChangeState filters them. An accepted
 * one is stored in _nextState and runs at once or when the awaited clip completes. runNextState
 * then starts the clips and records the new state. A mood loops, while a reaction books IDLE as
 * its successor.
 */
#include "gamefield/view/mascots/kakadu_helper.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/registry.h"
#include "gamefield/rules/model/level_data.h"

namespace game {
namespace {

using enum KakaduHelper::KakaduState;

constexpr int WorryingMoves = 5;
constexpr int AmazingCascade = 3;

constexpr std::pair<KakaduHelper::KakaduState, AudioClipType> Reactions[] = {
    {HAPPY, AudioClipType::parrot_happy},        {TAP, AudioClipType::parrot_tap},
    {HELP, AudioClipType::parrot_help},          {COMBO, AudioClipType::parrot_amaze},
    {RESHUFLE, AudioClipType::parrot_reshuffle},
};

} // namespace

REGISTER_COMPONENT(KakaduHelper);

void KakaduHelper::Describe(Fields<KakaduHelper>& fields)
{
    fields.Required("animation", &KakaduHelper::_animation);
    fields.Required("clips", &KakaduHelper::_clips);
}

void KakaduHelper::OnCreated()
{
    _animation->Completed.Connect(this, &KakaduHelper::OnClipCompleted);
    Init();
}

void KakaduHelper::Init()
{
    // This runs at once although it is not instant, because no clip is awaited yet.
    if (_currentState == NONE)
        SetState(IDLE, false);
}

void KakaduHelper::Follow(LevelData& level)
{
    // This one connection stands for all four below. Without the test, a second call for the same
    // level would handle each event twice.
    if (level.MovesCountChange.IsConnected(this))
        return;
    level.MovesCountChange.Connect(this, [this, &level] { TakeMoodFrom(level); });
    level.Reshuffled.Connect(this, [this] { SetState(RESHUFLE, true); });
    level.Multicolor.Connect(this, [this] { SetState(COMBO, true); });
    level.Automatch.Connect(this, [this](int matchesBefore) {
        if (matchesBefore >= AmazingCascade)
            SetState(COMBO, true);
    });
}

void KakaduHelper::TakeMoodFrom(const LevelData& level)
{
    // During a reaction the mood is just booked, so the reaction plays to its end. With 5 moves
    // left the mood is LESS, with 6 it is IDLE. all_of is true for an empty list, so a level
    // without goals gives HAPPY.
    const bool isReacting = _currentState != IDLE && _currentState != LESS;
    // The bonus turn uses up the moves of a level that is won, which is nothing to worry about.
    if (std::ranges::all_of(level.goals, &GoalData::IsGoalReached))
        SetState(HAPPY, true);
    else
        SetState(level.MovesCount() <= WorryingMoves ? LESS : IDLE, !isReacting);
}

void KakaduHelper::SetState(KakaduState state, bool isInstant)
{
    if (!canChangeState(state))
        return;
    // A later request replaces one that is still waiting.
    _nextState = state;
    if (isInstant || _awaitedClip.empty())
        runNextState();
}

bool KakaduHelper::canChangeState(KakaduState next) const
{
    if (next == _currentState)
        return false;

    // The comparison with HAPPY relies on the order of the enum, where the reactions stand from
    // HAPPY on. IDLE lets any of them start, but LESS lets just HAPPY through, so a tap is ignored
    // while moves are few. A running reaction yields to a mood or to HAPPY, not to another
    // reaction such as COMBO.
    switch (_currentState) {
    case NONE: return true;
    case IDLE:
    case LESS_TO_IDLE: return next == LESS || next >= HAPPY;
    case IDLE_TO_LESS:
    case LESS: return next == IDLE || next == HAPPY;
    default: return next == IDLE || next == LESS || next == HAPPY;
    }
}

void KakaduHelper::OnClipCompleted(std::string_view clip)
{
    // A mood that goes on is left to loop.
    if (clip == _awaitedClip && _nextState != _currentState)
        runNextState();
}

void KakaduHelper::runNextState()
{
    // Copied first, because a reaction overwrites _nextState with IDLE inside runState.
    // _currentState changes last, since runState and PlayMood still look at the state being left.
    const KakaduState state = _nextState;
    runState(state);
    _currentState = state;
}

void KakaduHelper::runState(KakaduState state)
{
    if (state == IDLE)
        PlayMood(IDLE, LESS, LESS_TO_IDLE);
    if (state == LESS) {
        // The sad sound marks the fall from IDLE; going back to LESS after a reaction is silent.
        if (_currentState == IDLE)
            SoundManager::Play(AudioClipType::parrot_sad);
        PlayMood(LESS, IDLE, IDLE_TO_LESS);
    }
    for (const auto& [reaction, sound] : Reactions) {
        if (reaction == state) {
            SoundManager::Play(sound);
            _awaitedClip = _clips.at(state);
            _animation->Play(_awaitedClip);
            _nextState = IDLE;
        }
    }
}

void KakaduHelper::PlayMood(KakaduState mood, KakaduState oppositeMood, KakaduState transition)
{
    // The loop is awaited even if a transition plays first, so the end of the transition does not
    // start the next state. From LESS to IDLE the transition is played; after a reaction the loop
    // starts directly.
    _awaitedClip = _clips.at(mood);
    if (_currentState != oppositeMood)
        return _animation->Play(_awaitedClip, engine::Repeat::Loop);
    _animation->Play(_clips.at(transition));
    _animation->Queue(_awaitedClip, engine::Repeat::Loop);
}

} // namespace game
