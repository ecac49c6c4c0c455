/*
 * Plays out a colour bomb, alone or combined, by scheduling the whole blast in one call: each
 * sound, effect and hit gets its own delay. `destroy` chooses between three ways by the logic that
 * the chip carries. Two of them first fix a `Volley`, a list of targets with a beam time for each
 * and one common strike time, and then walk through that list. The hits go through
 * `BaseDestroyer::destroy`, and what they cause gathers in the branch that is passed along. The
 * colour chosen last is kept in the attempt and carries over to the next bomb.
 */
#include "gamefield/rules/destroyers/multi_destroyer.h"

#include "gamefield/rules/destroyers/base_destroyer.h"
#include "gamefield/rules/destroyers/blasts.h"
#include "gamefield/rules/play/attempt.h"

#include <algorithm>
#include <array>
#include <optional>

namespace game::MultiDestroyer {
namespace {

/// Between one beam and the next, by the number of targets. Any more share `LongestVolleySeconds`.
constexpr std::array BeamIntervalSeconds{0.35f, 0.35f, 0.2f, 0.16f, 0.14f, 0.124f, 0.11f};
constexpr float LongestVolleySeconds = 0.7f;
constexpr float PauseBeforeStrikeSeconds = 0.2f;
constexpr float BeamTravelSeconds = 0.1f;
constexpr float SpinDownSeconds = 0.3f;
constexpr float BangLeadSeconds = 0.15f;
constexpr float VanishLeadSeconds = 0.1f;
constexpr float TargetHoldSeconds = 0.05f;
constexpr float UniteSeconds = 1.5f;
constexpr float UniteFlashSeconds = 1;

/// The beams go out one after another, and all their targets are destroyed together.
struct Volley {
    Volley(std::vector<int> chosen, float delay) : targets(std::move(chosen)), start(delay)
    {
        // Counts `targets`, because `chosen` has already been moved from.
        const std::size_t count = targets.size();
        // Three targets take 0.16 s each from the table, so the beams last 0.48 s and the strike
        // falls 0.68 s after the start. Ten targets share 0.7 s, or 0.07 s each.
        interval = count < BeamIntervalSeconds.size() ? BeamIntervalSeconds[count] : LongestVolleySeconds / count;
        // No target counts as one here. The shortest volley therefore lasts 0.35 s, which leaves
        // `ShowSpin` 0.05 s after it takes off the spin-down.
        duration = interval * std::max<std::size_t>(count, 1);
        strike = start + duration + PauseBeforeStrikeSeconds;
    }

    // Takes the position in `targets`, not the index of a cell.
    float BeamTime(std::size_t target) const { return start + interval * target; }

    std::vector<int> targets;
    float start;
    float interval;
    float duration;
    float strike;
};

/// The kind of special chip that a combination with a colour bomb scatters.
std::optional<SPEC_TYPE> ScatteredKind(SPEC_LOGIC logic)
{
    // MULTI_MULTI scatters nothing and gives no kind, so `destroy` has to test for it before it
    // asks here, and `Handles` accepts such a chip only by its type.
    switch (logic) {
    case SPEC_LOGIC::MULTI_LINE: return SPEC_TYPE::LINEAR_BOMB;
    case SPEC_LOGIC::MULTI_SQUARE: return SPEC_TYPE::SQUARE_BOMB;
    case SPEC_LOGIC::MULTI_BOMB: return SPEC_TYPE::BOMB;
    case SPEC_LOGIC::MULTI_FLY: return SPEC_TYPE::FLY;
    default: return std::nullopt;
    }
}

/// The resting plain chips of the most frequent colour, in random order.
std::vector<int> getDominantTargets(Attempt& attempt, bool uncoveredOnly)
{
    std::array<std::vector<int>, ColorCount + 1> byColor;
    for (const int index : attempt.geometry.viewportIndexes()) {
        const auto* chip = attempt.field.chipAt(index);
        if (!chip || chip->type != SPEC_TYPE::NONE || !IsChipColor(chip->color))
            continue;
        // A scattering bomb passes true and leaves out chips with any protection. A lone bomb
        // leaves out just the boxed ones, and so still strikes chips with other protection.
        const bool covered = uncoveredOnly ? chip->HasProtects() : chip->boxBlockCounter > 0;
        if (!covered && !attempt.checkAffectedIndex(index) && !attempt.locks.checkFallingIndex(index))
            byColor[chip->color].push_back(index);
    }

    // A reference, so the choice outlives the call. The comparison is strict, so a tie stays with
    // the previous colour: if that was 2 with five chips, colour 4 needs six to replace it. With
    // no candidates at all the colour stays and the list is empty.
    int& dominant = attempt.lastMultiColor;
    for (int color = 1; color <= ColorCount; ++color) {
        if (byColor[color].size() > byColor[dominant].size())
            dominant = color;
    }
    attempt.random.Shuffle(byColor[dominant]);
    // An element of a local array is not moved implicitly on return, so the move is spelled out to
    // save a copy.
    return std::move(byColor[dominant]);
}

/// The chips of one colour, in random order.
std::vector<int> getSpecificTargets(Attempt& attempt, const Branch& results, int color)
{
    std::vector<int> targets;
    for (const int index : attempt.geometry.viewportIndexes()) {
        const auto* chip = attempt.field.chipAt(index);
        // No type is tested, so special chips of the colour are struck too. Cells that this branch
        // already lists as destroyed are passed over.
        if (chip && chip->color == color && chip->boxBlockCounter == 0 && !Contains(results.destroyResult, index))
            targets.push_back(index);
    }
    attempt.random.Shuffle(targets);
    return targets;
}

/// The member of a family of effects that has the colour of the target.
VFX_TYPE Colored(const Attempt& attempt, VFX_TYPE family, int target)
{
    const auto* chip = attempt.field.chipAt(target);
    // Colour 1 stands in when the cell has no chip or its chip has no proper colour.
    return Variant(family, chip && IsChipColor(chip->color) ? chip->color : 1);
}

void ConsumeChip(Attempt& attempt, Branch& results, int index, float delay)
{
    BaseDestroyer::destroy(attempt, results,
                           {.index = index, .delay = delay, .type = ATTACK_TYPE::MATCH, .justAttack = true});
}

void ShowSpin(Attempt& attempt, int index, const Volley& volley)
{
    // The spin effect stops 0.3 s before the beams are over, while the looped sound runs for their
    // full length.
    attempt.effects.showMultiVFX(index, volley.start, volley.duration - SpinDownSeconds);
    attempt.effects.playSound(FieldSound::pinwheel_start, volley.start);
    attempt.effects.playLoop(FieldSound::pinwheel_loop, volley.start, volley.duration);
}

void destroyColor(Attempt& attempt, Branch& results, int index, int color, float delay)
{
    // Colour 0 means that none was named, and the most frequent one is taken. The volley has to
    // come first, since the moment at which the bomb vanishes is counted back from its strike.
    const Volley volley(color != 0 ? getSpecificTargets(attempt, results, color) : getDominantTargets(attempt, false),
                        delay);
    ConsumeChip(attempt, results, index, volley.strike - VanishLeadSeconds);
    ShowSpin(attempt, index, volley);
    attempt.effects.playSound(FieldSound::rocket_bang, volley.strike - BangLeadSeconds);

    for (std::size_t i = 0; i < volley.targets.size(); ++i) {
        const int target = volley.targets[i];
        const float time = volley.BeamTime(i);
        // The marker appears with its beam and lasts until the strike, so all markers end together
        // however late their beams left.
        attempt.effects.showVFX(target, Colored(attempt, VFX_TYPE::MULTI_PRE_1, target), time, volley.strike - time);
        attempt.effects.showLinearVFX(index, target, Colored(attempt, VFX_TYPE::MULTI_LINE_1, target), SPEC_LOGIC::NONE,
                                      time);
        attempt.effects.showVFX(target, Colored(attempt, VFX_TYPE::MULTI_TOKEN_1, target), volley.strike);
        attempt.board.showChipActivateAnimation(target, time + BeamTravelSeconds);
        // The effects above read the colour from the target's chip, so they are requested before
        // this hit, which may take the chip off the field.
        BaseDestroyer::destroy(attempt, results, {.index = target, .delay = volley.strike, .type = ATTACK_TYPE::MULTI});
        results.addDelay(target, volley.strike + TargetHoldSeconds);
    }
}

/// Shows a target as the special chip that it is about to explode as.
void ShowTransformation(Attempt& attempt, int target, const GameFieldChipData& made, float time, float strike)
{
    // A chip that will outlast the strike must keep its view, and one that carries a goal item is to be seen leaving.
    const GameFieldChipData& chip = *attempt.field.chips[target];
    if (chip.isGoal || chip.counter > 0 || !attempt.field.cells[target])
        attempt.board.showChipActivateAnimation(target, time);
    else
        attempt.effects.showFakeChip(target, made, time, strike - time);
}

void destroySpec(Attempt& attempt, Branch& results, int index, SPEC_LOGIC logic, float delay)
{
    // The caller has checked that the logic scatters something; otherwise there would be no value
    // to read.
    const SPEC_TYPE kind = *ScatteredKind(logic);
    const Volley volley(getDominantTargets(attempt, true), delay);
    ConsumeChip(attempt, results, index, volley.strike);
    ShowSpin(attempt, index, volley);

    std::vector<GameFieldChipData> made;
    // All targets are shown before any is hit. `ShowTransformation` reads the target's chip
    // without a check, and an explosion from the second loop could already have removed a
    // neighbouring target.
    for (const int target : volley.targets) {
        // The size before the push is the position of this target, so the first beam leaves at the
        // start of the volley.
        const float time = volley.BeamTime(made.size());
        made.push_back(
            GameFieldChipData::Special(kind, kind == SPEC_TYPE::LINEAR_BOMB ? attempt.random.Range(0, 2) : 0));
        attempt.effects.showLinearVFX(index, target, Colored(attempt, VFX_TYPE::MULTI_LINE_1, target), logic, time);
        ShowTransformation(attempt, target, made.back(), time + BeamTravelSeconds, volley.strike);
    }

    for (std::size_t i = 0; i < made.size(); ++i) {
        const int target = volley.targets[i];
        BaseDestroyer::destroy(attempt, results, {.index = target, .delay = volley.strike, .type = ATTACK_TYPE::MULTI});
        // The new special chip is never put on the field: its blast is made from `made[i]`, and
        // the centre is spared because the hit above has dealt with it. A goal chip that survives
        // that hit does not explode.
        if (const auto* survivor = attempt.field.chipAt(target); !survivor || !survivor->isGoal)
            ExplodeAlone(attempt, results, {target, volley.strike, Centre::Spare}, made[i]);
    }
}

void destroyMulti(Attempt& attempt, Branch& results, int index, float delay)
{
    ConsumeChip(attempt, results, index, delay);
    // Counts one of the two bombs; `destroy` counts the other when this returns.
    attempt.goals.collectActivated(delay, 1, SPEC_TYPE::MULTI);
    attempt.effects.showVFX(index, VFX_TYPE::MCUniteVFX, delay, UniteSeconds);
    attempt.effects.showVFX(index, VFX_TYPE::MULTI_MULTI, delay + UniteFlashSeconds);

    const float strike = delay + UniteSeconds;
    for (const int target : attempt.geometry.viewportIndexes()) {
        if (!attempt.field.cells[target])
            continue;
        // Counted before the hit, because the type is read from a chip that the hit may remove.
        if (attempt.field.CanActivate(target))
            attempt.goals.collectActivated(strike, 1, attempt.field.chips[target]->type);
        BaseDestroyer::destroy(attempt, results, {target, index, strike, ATTACK_TYPE::JUST_ATTACK});
    }
    attempt.screen.ShowEarthQuake(strike);
    attempt.effects.playSound(FieldSound::pinwheel_pinwheel, delay);
}

} // namespace

bool Handles(const GameFieldChipData& chip)
{
    return chip.type == SPEC_TYPE::MULTI || ScatteredKind(chip.specialLogic);
}

void destroy(Attempt& attempt, Branch& results, int index, float delay)
{
    // The cell must hold a chip. `SpecialDestroyer::destroy` makes sure of that before it hands
    // over.
    const GameFieldChipData chip = *attempt.field.chips[index];
    if (chip.specialLogic == SPEC_LOGIC::MULTI_MULTI)
        destroyMulti(attempt, results, index, delay);
    else if (ScatteredKind(chip.specialLogic))
        destroySpec(attempt, results, index, chip.specialLogic, delay);
    else
        destroyColor(attempt, results, index, chip.specialColor, delay);
    attempt.goals.collectActivated(delay, 1, SPEC_TYPE::MULTI);
}

} // namespace game::MultiDestroyer
