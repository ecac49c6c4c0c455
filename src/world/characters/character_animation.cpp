/*
 * Turns requests for animation keys into puppet clips and the items shown with them. Requests
 * reach the puppet by two routes: a plain key or a chain of keys goes straight to the helper,
 * while a key with a duration and the steps of a sequence go through `Character::ChangeAnimation`,
 * where the behaviour decides whether the captured callback runs. Both routes end in the helper's
 * `ChangeAnimation`, which records the key that later item and idle choices read. Chains and
 * sequences run as routines on the character, so they need an active node.
 */
#include "world/characters/character_animation.h"

#include "engine/json/fields.h"
#include "engine/puppet/puppet.h"
#include "engine/scene/node.h"
#include "world/characters/character.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// Turns smaller than this are made standing, without a turning clip.
constexpr float SmallTurnDegrees = 30;

// A new key whose clip shows the lantern belongs in this list too, since `ChangeAnimation` calls
// `ShowItem("")` before switching to a key outside it.
constexpr AnimationKey LanternKeys[] = {AnimationKey::Idle_lantern,       AnimationKey::Walk_lantern,
                                        AnimationKey::Takes_away_lantern, AnimationKey::Takes_out_lantern,
                                        AnimationKey::Walk_fast_lantern,  AnimationKey::Lantern_take_sit};

bool CarriesLantern(AnimationKey key)
{
    return std::ranges::find(LanternKeys, key) != std::end(LanternKeys);
}

} // namespace

// The strings are the names looked up in the data and are independent of the members, so renaming
// one means changing the data files as well.
void AnimationSequenceContainer::Describe(Fields<AnimationSequenceContainer>& fields)
{
    fields.Required("AnimationKey", &AnimationSequenceContainer::AnimationKey);
    fields.Required("StartKey", &AnimationSequenceContainer::StartKey);
    fields.Required("LoopKey", &AnimationSequenceContainer::LoopKey);
    fields.Required("FinishKey", &AnimationSequenceContainer::FinishKey);
}

// Takes either the name of a mode or its number, so "2" reads as `Start`. Empty text is simply no
// mode and is not logged.
std::optional<AnimationMode> ReadAnimationMode(std::string_view text, std::string_view where)
{
    if (text.empty())
        return std::nullopt;
    if (const auto mode = engine::ParseEnum<AnimationMode>(text))
        return mode;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text, so "2x" is refused, as is "4". The bounds follow the
    // values of `AnimationMode` and must change with them.
    if (error == std::errc() && end == text.data() + text.size() && number >= 1 && number <= 3)
        return AnimationMode(number);
    Log::Warning("{}: the animation mode \"{}\" names no mode, and the plain key plays", where, text);
    return std::nullopt;
}

float AnimationHelper::ChangeAnimation(AnimationKey key, bool isSequence)
{
    Character* character = _character.Get();
    engine::Puppet* puppet = character ? character->Puppet() : nullptr;
    if (!puppet)
        return 0;
    // Set before `CheckItems`, which reads it. It keeps the requested key even if `SetAnimation`
    // falls back to `Idle` for want of a clip, so `GetIdle` and `CheckItems` go by the request and
    // not by the clip on screen.
    _animationKey = key;
    const engine::PuppetSet* set = puppet->GetSet();
    if (set && !set->items.empty()) {
        if (!CheckItems())
            puppet->ShowItem("");
        const engine::PuppetClip* clip = set->FindClip(EnumName(key));
        // A clip holds its item as an index into the set's list, and a negative one means that it
        // has none.
        if (clip && clip->item >= 0)
            puppet->ShowItem(set->items[clip->item]);
    }
    return SetAnimation(key, isSequence);
}

// Relies on `ChangeAnimation` having checked that the character and its puppet exist. `Default`
// leaves the running clip alone and answers 0.
float AnimationHelper::SetAnimation(AnimationKey key, bool isSequence)
{
    if (key == AnimationKey::Default)
        return 0;
    engine::Puppet& puppet = *_character->Puppet();
    // Steps inside a sequence switch with no blend, so that start, loop and finish join up. Only
    // the plain `Walk` gets the short 0.2 second fade; `Walk_lantern`, for one, takes the usual
    // 0.5.
    const float mix = key == AnimationKey::Lantern_take_sit || isSequence ? 0
                      : key == AnimationKey::Walk                         ? TransitionTime
                                                                          : BlendSeconds;
    if (!puppet.HasClip(EnumName(key))) {
        // The figure stands idle rather than keeping a clip that the request meant to end.
        Log::Warning("Нет необходимой анимации в конфиге. Персонаж: {} Анимация: {}", _character->UniqueId(),
                     EnumName(key));
        return puppet.Play(EnumName(AnimationKey::Idle), mix);
    }
    // After a cross-fade a clip's length is that of the clip it changed to.
    return puppet.Play(EnumName(key), mix);
}

void AnimationHelper::DisableItems()
{
    if (Character* character = _character.Get())
        if (engine::Puppet* puppet = character->Puppet())
            puppet->ShowItem("");
}

bool AnimationHelper::CheckItems() const
{
    return CarriesLantern(_animationKey);
}

float AnimationHelper::ClipSeconds(AnimationKey key) const
{
    Character* character = _character.Get();
    engine::Puppet* puppet = character ? character->Puppet() : nullptr;
    return puppet ? puppet->SecondsOf(EnumName(key)) : 0;
}

bool AnimationHelper::HasClip(AnimationKey key) const
{
    Character* character = _character.Get();
    engine::Puppet* puppet = character ? character->Puppet() : nullptr;
    return puppet && puppet->HasClip(EnumName(key));
}

// Goes by the last key requested. The keys for taking the lantern out or away are not among these
// three and lead to the plain `Idle`.
AnimationKey AnimationHelper::GetIdle() const
{
    const bool lantern = _animationKey == AnimationKey::Walk_lantern ||
                         _animationKey == AnimationKey::Walk_fast_lantern ||
                         _animationKey == AnimationKey::Idle_lantern;
    return lantern ? AnimationKey::Idle_lantern : AnimationKey::Idle;
}

// Answers `Idle` when the puppet lacks the turning clip. Otherwise the size of the turn decides:
// 30 or -30 degrees still gives `Idle`, while -45 gives `Turn_left`.
AnimationKey AnimationHelper::GetRotation(std::pair<float, bool> direction) const
{
    const auto [delta, right] = direction;
    const AnimationKey turn = right ? AnimationKey::Turn_right : AnimationKey::Turn_left;
    if (_character && _character->Puppet() && !HasClip(turn))
        return AnimationKey::Idle;
    if ((delta > 0 && delta <= SmallTurnDegrees) || (delta < 0 && delta >= -SmallTurnDegrees))
        return AnimationKey::Idle;
    return turn;
}

CharacterAnimationController::CharacterAnimationController(Character& character,
                                                           std::vector<AnimationSequenceContainer> sequences)
    : _character(character), _sequences(std::move(sequences)), _animationHelper(&character)
{
}

void CharacterAnimationController::PlayAnimation(AnimationKey key)
{
    if (_character.Is2dChar())
        return;
    _chain.Stop();
    // `Default` is swapped here because the helper plays nothing for it.
    _animationHelper.ChangeAnimation(key == AnimationKey::Default ? AnimationKey::Idle : key, false);
}

void CharacterAnimationController::PlayAnimation(AnimationKey key, float duration)
{
    const CharacterAnimationContainer request{
        .Duration = duration, .PersonageId = _characterId, .RotateToCamera = _cameraRotate, .AnimationKey = key};
    // The behaviour may keep the callback and run it later, when the character could be gone, so
    // it holds a `Ref` and checks it.
    _character.ChangeAnimation(request, [character = Ref<Character>(_character), key] {
        if (character)
            character->CharacterAnimationController()._animationHelper.ChangeAnimation(key, false);
    });
}

// Plays the first key and leaves the rest to `Chain`, which calls back here once that clip's
// length has passed. Keys A, B, C thus shrink to B, C and then to C, which starts no further wait.
// On an inactive node only the first key plays.
void CharacterAnimationController::PlayAnimations(std::vector<AnimationKey> keys)
{
    if (keys.empty())
        return;
    if (keys.size() == 1) {
        _animationHelper.ChangeAnimation(keys.front(), false);
        return;
    }
    const AnimationKey first = keys.front();
    keys.erase(keys.begin());
    const float length = _animationHelper.ChangeAnimation(first, false);
    _chain.Stop();
    if (_character.GetNode().IsActiveInHierarchy())
        _chain = _character.StartRoutine(Chain(_character, std::move(keys), length));
}

// Takes its arguments by value, because the routine outlives the call that started it.
Routine CharacterAnimationController::Chain(Ref<Character> character, std::vector<AnimationKey> keys, float wait)
{
    co_await Wait(wait);
    if (character)
        character->CharacterAnimationController().PlayAnimations(std::move(keys));
}

void CharacterAnimationController::CancelAnimation()
{
    if (_cancellation)
        _cancellation->Cancel();
    _cancellation.reset();
    _sequence.Stop();
}

void CharacterAnimationController::Play(const CharacterAnimationContainer& step)
{
    if (_character.Is2dChar())
        return;
    CancelAnimation();
    // Kept for the requests built later in `StartStep` and in the timed `PlayAnimation`.
    _characterId = step.PersonageId;
    _cameraRotate = step.RotateToCamera;

    std::vector<SequenceStep> sequence;
    bool isSequence = false;
    const auto container = std::ranges::find(_sequences, step.AnimationKey, &AnimationSequenceContainer::AnimationKey);
    if (step.AnimationMode && container != _sequences.end()) {
        const auto has = [&](AnimationKey key) { return _animationHelper.HasClip(key); };
        // A sequence needs all three clips, even in a mode that plays only two of them.
        if (has(container->StartKey) && has(container->LoopKey) && has(container->FinishKey)) {
            const float start = _animationHelper.ClipSeconds(container->StartKey);
            const float loop = _animationHelper.ClipSeconds(container->LoopKey);
            const float finish = _animationHelper.ClipSeconds(container->FinishKey);
            // Whole loops that cover the time asked for.
            const float loops = step.Duration > loop && loop > 0 ? loop * std::ceil(step.Duration / loop) : loop;
            switch (*step.AnimationMode) {
            case AnimationMode::Full:
                sequence = {{start, container->StartKey}, {loops, container->LoopKey}, {finish, container->FinishKey}};
                break;
            case AnimationMode::Start: sequence = {{start, container->StartKey}, {loops, container->LoopKey}}; break;
            case AnimationMode::Finish: sequence = {{loops, container->LoopKey}, {finish, container->FinishKey}}; break;
            }
            isSequence = true;
        } else {
            Log::Warning("{} lacks a clip of the sequence of {}, and plays the plain key", _character.UniqueId(),
                         EnumName(step.AnimationKey));
        }
    }
    // Reached without a mode, without an entry for the key, or with a clip missing: the key then
    // plays as an ordinary timed request.
    if (sequence.empty()) {
        PlayAnimation(step.AnimationKey, step.Duration);
        return;
    }
    // The routine shares ownership of this object, so it stays valid for the routine after
    // `CancelAnimation` resets the controller's pointer.
    _cancellation = std::make_shared<engine::Cancellation>();
    if (_character.GetNode().IsActiveInHierarchy())
        _sequence =
            _character.StartRoutine(ProcessAnimation(_character, std::move(sequence), isSequence, _cancellation));
}

void CharacterAnimationController::StartStep(const SequenceStep& step, bool fade)
{
    const CharacterAnimationContainer request{.Duration = step.Duration,
                                              .PersonageId = _characterId,
                                              .RotateToCamera = _cameraRotate,
                                              .AnimationKey = step.Key};
    _character.ChangeAnimation(request, [character = Ref<Character>(_character), key = step.Key, fade] {
        // The helper's flag means "part of a sequence" and turns blending off, hence the negation.
        if (character)
            character->CharacterAnimationController()._animationHelper.ChangeAnimation(key, !fade);
    });
}

Routine CharacterAnimationController::ProcessAnimation(Ref<Character> character, std::vector<SequenceStep> sequence,
                                                       bool isSequence,
                                                       std::shared_ptr<engine::Cancellation> cancellation)
{
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        // Checked again for every step, since the character may have gone during the wait before
        // it.
        if (!character)
            co_return;
        // The first step cross-fades; the later ones of a start, loop and finish follow on without one.
        character->CharacterAnimationController().StartStep(sequence[i], !(isSequence && i > 0));
        co_await cancellation->Guard(Wait(sequence[i].Duration));
    }
    if (character)
        character->CharacterAnimationController().StartStep({0, AnimationKey::Idle}, true);
}

// A positive difference means a turn to the right: from 10 to 60 gives 50 and right, from 60 to 10
// gives -50 and left.
std::pair<float, bool> CharacterAnimationController::GetDirection(float target) const
{
    const float current = _character.RotateAngle();
    float delta = 0;
    if (target < 0 && current > 0)
        delta = current + target;
    else if (target - current < 180 || current < 0)
        delta = target - current;
    else
        delta = current - target;
    // With a difference of 0 the side comes from the current heading: right if it is positive,
    // otherwise left.
    const bool right = delta > 0 || (delta == 0 && current > 0);
    return {delta, right};
}

} // namespace game
