#include "gamefield/rules/states/destroy_state.h"

#include "gamefield/rules/destroyers/base_destroyer.h"
#include "gamefield/rules/destroyers/blasts.h"
#include "gamefield/rules/destroyers/special_destroyer.h"
#include "gamefield/rules/play/attempt.h"

#include <algorithm>

namespace game {
namespace {

constexpr float MatchHoldSeconds = 0.05f;
constexpr float ShapeHoldSeconds = 0.4f;
constexpr float SpecialChipAppearsSeconds = 0.22f;
constexpr float BoomerangHitSeconds = 0.65f;
constexpr float BoomerangCrossSeconds = 0.7f;

} // namespace

void DestroyState::run(Branch& results)
{
    std::ranges::sort(results.matchResult);
    if (results.activatedBooster == GamefieldBoosterType::NONE)
        DestroyMatches(results);
    else
        ApplyBooster(results);
    processSpecChips(results);

    for (const ShapeData& shape : results.shapeResult) {
        if (shape.createIndex != NoIndex)
            CreateSpecialChip(results, shape);
    }
    results.shapeResult.clear();
    results.shapeIndexes.clear();

    // Nothing may fall into a cell until the last wave has been shown.
    const float lastWave = results.GetMaxLocalDelay();
    for (const int index : results.destroyResult)
        results.addDelay(index, lastWave);
}

void DestroyState::DestroyMatches(Branch& results)
{
    for (const int index : results.matchResult) {
        // The chips of a shape are seen flying into the special chip instead.
        const bool inShape = Contains(results.shapeIndexes, index);
        BaseDestroyer::destroy(_attempt, results,
                               {.index = index, .type = ATTACK_TYPE::MATCH, .suppressAnimation = inShape});
        if (!results.shapeResult.empty())
            _attempt.effects.highlightCell(index, 0);
        if (results.matchResult.size() > 1)
            results.addDelay(index, MatchHoldSeconds);
    }
}

void DestroyState::ApplyBooster(Branch& results)
{
    Strike strike{.index = results.matchResult.front(), .type = ATTACK_TYPE::BOOSTER};
    if (results.activatedBooster == GamefieldBoosterType::BOOSTER_2) {
        CrossDestroyer::destroy(_attempt, results, {strike.index, BoomerangCrossSeconds, Centre::Spare});
        strike.delay = BoomerangHitSeconds;
    }
    BaseDestroyer::destroy(_attempt, results, strike);
    results.ReportBoosterUsed(true);
}

/// Each wave of special chips goes off when the one before it has reached its last cell.
void DestroyState::processSpecChips(Branch& results)
{
    std::vector<int>& queue = results.specChipsInDestroy;
    while (!queue.empty()) {
        // The chips stay in the queue while they go off, so that they do not queue each other again.
        const auto waveSize = std::ssize(queue);
        const float delay = results.GetMaxLocalDelay();
        for (int i = 0; i < waveSize; ++i)
            SpecialDestroyer::destroy(_attempt, results, queue[i], delay);
        queue.erase(queue.begin(), queue.begin() + waveSize);
    }
}

void DestroyState::CreateSpecialChip(Branch& results, const ShapeData& shape)
{
    std::vector<int> merging;
    for (const int index : shape.indexes) {
        if (const auto* chip = _attempt.field.chipAt(index); !chip || !chip->HasProtects())
            merging.push_back(index);
        results.addDelay(index, ShapeHoldSeconds);
    }

    const GameFieldChipData chip = shape.GetChipData();
    if (!merging.empty())
        _attempt.effects.showCreateSpecChipVFX(merging, shape.createIndex, shape.color, chip.type);
    if (_attempt.field.IsVacant(shape.createIndex))
        _attempt.operations.addChip(shape.createIndex, chip, SpecialChipAppearsSeconds);
}

} // namespace game
