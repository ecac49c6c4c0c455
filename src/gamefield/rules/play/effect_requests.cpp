/*
 * Translates cell indexes into positions and passes each request on to the effects, the board, the
 * screen or the sounds. Effects and views receive the delay along with the request and so are
 * called at once, while sounds are held back on the field's clock until they are due. The only
 * state kept here is whether the selection marker is showing and a small cache of impulse
 * strengths; the field itself is only read.
 */
#include "gamefield/rules/play/effect_requests.h"

#include "gamefield/rules/machine/field_clock.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {
namespace {

constexpr float ImpulseForce = 200;
constexpr float FailSwapSeconds = 0.25f;
constexpr float FailSwapForce = 30;
constexpr float CombineFlashDelaySeconds = 0.1f;
constexpr float BoosterSeconds = 1;
constexpr float BoomerangSeconds = 3;
constexpr float LeafSettleSeconds = 0.5f;

// Special chips that have a glow of their own. A type that is not listed gets none when its fake
// chip is shown.
constexpr std::pair<SPEC_TYPE, VFX_TYPE> Glows[] = {
    {SPEC_TYPE::BOMB, VFX_TYPE::BOMB_GLOW},
    {SPEC_TYPE::LINEAR_BOMB, VFX_TYPE::LINEAR_GLOW},
    {SPEC_TYPE::FLY, VFX_TYPE::FLY_GLOW},
};

} // namespace

EffectRequests::EffectRequests(FieldOutputs outputs, const GameField& field, FieldClock& clock)
    : _out(outputs), _field(field), _clock(clock)
{
}

void EffectRequests::playSound(FieldSound sound, float delay, int maxSameCount)
{
    // `Play` takes no delay, so the clock does the waiting. The sound and its limit are captured
    // by value because the call runs after this method has returned.
    _clock.After(delay, [this, sound, maxSameCount] { _out.sounds.Play(sound, maxSameCount); });
}

void EffectRequests::playLoop(FieldSound sound, float delay, float duration)
{
    _clock.After(delay, [this, sound, duration] { _out.sounds.PlayLoop(sound, duration); });
}

void EffectRequests::showVFX(int index, VFX_TYPE type, float delay, float customDuration, int orientation)
{
    // The shake gets the same delay as the blast, so that the two start together.
    if (type == VFX_TYPE::BOMB || type == VFX_TYPE::BOMB_BOMB)
        _out.screen.ShowEarthQuake(delay);
    _out.effects.showSimpleVFX(PositionOf(index), type, delay, customDuration, false, orientation);
}

void EffectRequests::showVFXAt(glm::vec2 position, VFX_TYPE type, float delay)
{
    _out.effects.showSimpleVFX(position, type, delay, 0, false, 0);
}

void EffectRequests::showFlyVFX(int fromIndex, int toIndex, SPEC_LOGIC specLogic, float delay, float duration)
{
    _out.effects.showFlyVFX(PositionOf(fromIndex), PositionOf(toIndex), VFX_TYPE::FLY_IDLE, specLogic, 0, delay,
                            duration);
}

void EffectRequests::showLinearVFX(int fromIndex, int toIndex, VFX_TYPE type, SPEC_LOGIC specLogic, float delay)
{
    _out.effects.showLinearVFX(PositionOf(fromIndex), PositionOf(toIndex), type, specLogic, delay, 0);
}

void EffectRequests::showMultiVFX(int index, float delay, float duration)
{
    _out.effects.showMultiVFX(PositionOf(index), delay, duration);
}

void EffectRequests::showReshuffleVFX()
{
    _out.effects.showSimpleVFX({}, VFX_TYPE::RESHUFFLE, 0, 0, true, 0);
    playSound(FieldSound::reshuffle, 0);
}

void EffectRequests::showFakeChip(int index, const GameFieldChipData& data, float delay, float duration)
{
    _out.board.showFakeChip(index, data, delay, duration, true);
    // The glow shares the chip's delay, duration and orientation, so it covers the fake chip for
    // as long as that is shown and points the same way.
    for (const auto& [type, glow] : Glows) {
        if (type == data.type)
            showVFX(index, glow, delay, duration, data.orientation);
    }
}

void EffectRequests::highlightCell(int index, float delay, float duration)
{
    // Holes and blockers are skipped without a word, so callers may pass a whole area without
    // sorting its cells first.
    if (const auto* cell = _field.cellAt(index); cell && !cell->IsBlocker())
        _out.board.showCellHighlight(index, delay, duration);
}

void EffectRequests::impulse(int index, int attackIndex, float delay)
{
    // Treats the single index as a span of one. The span points at this method's own parameter,
    // which outlives the call.
    impulse(index, std::span(&attackIndex, 1), delay);
}

void EffectRequests::impulse(int index, std::span<const int> attackIndexes, float delay)
{
    const glm::vec3 origin = PositionOf(index);
    for (const int attackIndex : attackIndexes) {
        // The vector runs from the blast to the chip; dividing it by its length leaves the
        // direction alone, which the strength then scales. The blast's own cell must not be among
        // the targets, since its distance is zero and gives no direction.
        const glm::vec3 away = PositionOf(attackIndex) - origin;
        const float distance = glm::length(away);
        _out.board.addImpulse(attackIndex, away / distance * ImpulseStrength(distance), delay);
    }
}

float EffectRequests::ImpulseStrength(float distance)
{
    // Distances are compared exactly. This works because equal offsets between cells tend to give
    // the same float; a near miss only costs another calculation and a slot.
    for (const KnownImpulse& known : _knownImpulses) {
        if (known.distance == distance)
            return known.strength;
    }
    // The slots are reused in a ring, so a seventeenth distance replaces the first.
    KnownImpulse& known = _knownImpulses[_nextKnownImpulse++ % _knownImpulses.size()];
    // Strength falls with the cube root of the distance: 200 at distance 1, 100 at distance 8.
    known = {distance, ImpulseForce / std::cbrt(distance)};
    return known.strength;
}

void EffectRequests::showSwapVFX(int index, Direction orientation)
{
    _out.effects.showSwapVFX(PositionOf(index), orientation, 0);
}

void EffectRequests::showFailSwap(int index, Direction orientation)
{
    _out.board.showFailSwap(index, orientation, 0, FailSwapSeconds, FailSwapForce);
}

void EffectRequests::swapSpecChips(int index1, int index2, float duration)
{
    // The two views are hidden because the effect draws both chips itself, from their data in the
    // model. Both cells must still hold a chip here, so call this before the merge removes them.
    _out.board.HideChip(index1);
    _out.board.HideChip(index2);
    _out.effects.showSwapSpecChipsVFX(PositionOf(index1), PositionOf(index2), *_field.chips[index1],
                                      *_field.chips[index2], 0, duration);
}

void EffectRequests::showCellTapVFX(int index)
{
    // The exchange stores whether there is to be a marker and returns whether there was one.
    // Moving from one cell to another therefore removes the old marker before showing the new one,
    // and `NoIndex` with no marker showing does nothing.
    if (std::exchange(_markerShown, index != NoIndex))
        _out.effects.removeCellTapVFX();
    if (_markerShown)
        _out.effects.showCellTapVFX(PositionOf(index));
}

void EffectRequests::showCreateChipEffect(int index, const GameFieldChipData& chip)
{
    showVFX(index, VFX_TYPE::CREATE_SPEC_CHIP, 0);
    _out.effects.showCreateChipEffect(PositionOf(index), PositionOf(index), chip.type, chip.orientation, 0);
}

void EffectRequests::showCreateSpecChipVFX(std::span<const int> from, int to, int color, SPEC_TYPE result)
{
    std::vector<glm::vec2> offsets;
    for (const int index : from)
        offsets.emplace_back(PositionOf(index) - PositionOf(to));
    _out.effects.showCreateSpecChipVFX(PositionOf(to), color, std::move(offsets), result, 0);
    // The flash starts 0.1 seconds after the chips begin to gather.
    showVFX(to, VFX_TYPE::COMBINE_SPEC_CHIP_FORM, CombineFlashDelaySeconds);
}

void EffectRequests::ShowBoosterVFX(int fromIndex, int toIndex, GamefieldBoosterType type)
{
    // The first two boosters are plain effects at the target, with a sound, and ignore
    // `fromIndex`. The others go to the booster effect, which needs both cells.
    if (type == GamefieldBoosterType::BOOSTER_1) {
        playSound(FieldSound::hammer, 0);
        showVFX(toIndex, VFX_TYPE::BOOSTER_1, 0, BoosterSeconds);
    } else if (type == GamefieldBoosterType::BOOSTER_2) {
        playSound(FieldSound::boomerang_start, 0);
        showVFX(toIndex, VFX_TYPE::BOOSTER_2, 0, BoomerangSeconds);
    } else {
        _out.effects.ShowBoosterEffect(PositionOf(fromIndex), PositionOf(toIndex), type, 0, BoosterSeconds, true);
    }
}

void EffectRequests::ShowFakeBoosterVFX(int index, GamefieldBoosterType type)
{
    // Only this booster has something to show on a refusal; for the rest the call does nothing.
    if (type == GamefieldBoosterType::BOOSTER_2)
        _out.effects.ShowFakeBoosterEffect(PositionOf(index), PositionOf(index), type, 0, BoosterSeconds, true, true);
}

void EffectRequests::showGoalVFX(int index, GoalIcon icon, float delay, float flightSeconds)
{
    // The sound shares the delay of the icon, so it is heard as the flight starts, not when it
    // ends.
    playSound(FieldSound::goal, delay);
    _out.effects.ShowGoalEffect(PositionOf(index), icon.type, icon.color, icon.startScale, icon.endScale, delay,
                                flightSeconds, icon.needStartScale);
}

void EffectRequests::showRuneGoalVFX(glm::vec2 position, RUNE_TYPE type, float delay, float flightSeconds)
{
    playSound(FieldSound::goal, delay);
    _out.effects.ShowRuneGoalEffect(position, type, delay, flightSeconds);
}

void EffectRequests::showLeafVFX(int from, int to, float delay, float duration)
{
    // The flight is given half a second more than asked, and the board shows the leaf when that
    // has passed. With a delay of 0.2 and a duration of 1, the effect lasts 1.5 seconds and the
    // leaf appears on the cell at 1.7. Both lines must use the same sum, or the leaf would show
    // twice or be missing for a moment.
    _out.effects.showLeafVFX(PositionOf(from), PositionOf(to), delay, duration + LeafSettleSeconds);
    _out.board.showLeafVFX(to, delay + duration + LeafSettleSeconds);
}

void EffectRequests::ShowAdditionalRewardEffect(int index, float delay, float duration)
{
    _out.effects.ShowAdditionalRewardEffect(PositionOf(index), delay, duration);
}

void EffectRequests::showMagicTimeLinearVFX(int index, int oldColor, const GameFieldChipData& chip, float delay,
                                            float duration)
{
    // The ray takes the colour of the chip that was there before. A former chip without a proper
    // colour falls back to colour 1, which keeps the variant within the coloured rays.
    const VFX_TYPE ray = Variant(VFX_TYPE::MULTI_LINE_1, IsChipColor(oldColor) ? oldColor : 1);
    _out.effects.showMagicTimeLinearVFX(PositionOf(index), ray, chip.type, chip.orientation, delay, duration);
}

} // namespace game
