/*
 * Carries out one hit: the index is recorded, the cell is struck, and the runes over it are
 * checked. The cell's type decides what takes the hit: obstacles and flower beds absorb it, and
 * otherwise it may reach the glass and then the chip. Layer counters drop at once, while sounds
 * and animations get the delay. The bloom of flower beds instead changes the field later, through
 * the clock, and its cells are held until then.
 */
#include "gamefield/rules/play/hits.h"

#include "gamefield/rules/play/attempt.h"
#include "gamefield/rules/play/runes.h"

#include <algorithm>
#include <optional>

namespace game {
namespace {

constexpr float CrackedPieceHoldSeconds = 0.25f;
constexpr float BushUpdateSeconds = 0.2f;
constexpr float BushBloomSeconds = 0.4f;

/// What is seen and heard when a kind of cover loses a layer.
struct LayerLook {
    VFX_TYPE effect; ///< For the layer `firstLayer`; those of the layers over it follow in the enumeration.
    int firstLayer = 1;
    int topLayer = 3;
    std::optional<FieldSound> sound;
    std::optional<FieldSound> lastSound = sound; ///< For layer 1.
    /// Whether the layers over `topLayer` sound too. Pieces and statues made thicker than usual break silently there.
    bool soundsOverTop = false;
};

using enum FieldSound;
// Has no sound of its own, as `HitObstacle` plays one for every hit on a block.
constexpr LayerLook WallLook{.effect = VFX_TYPE::WALL_1};
constexpr LayerLook StoneLook{.effect = VFX_TYPE::StoneCrack_1};
// Starts at layer 2, so layer 1 falls with `statue_break_2` alone and no crack effect.
constexpr LayerLook StatueLook{VFX_TYPE::StatueCrack_2, 2, 3, statue_break_1, statue_break_2};
constexpr LayerLook GlassLook{VFX_TYPE::GLASS_1, 1, 2, ice, ice, true};
constexpr LayerLook BoxLook{VFX_TYPE::BOX_1, 1, 4, box_break_1, box_break_2};
constexpr LayerLook ChainLook{VFX_TYPE::CHIP_BLOCK_1, 1, 2, rope, rope, true};
constexpr LayerLook AmberLook{VFX_TYPE::CHIP_BOX_1, 1, 3, amber_break_1, amber_break_2, true};
constexpr LayerLook MibLook{VFX_TYPE::MIBCrack_1, 1, 3, bottle_break_1, bottle_break_2};
constexpr LayerLook BottleLook{VFX_TYPE::BOTTLE_BROKE_1, 1, 2, coconut_2, coconut_1};

/// Where on a flower bed the leaves fly, by the layers it has left.
glm::vec2 BushHitOffset(int layers)
{
    switch (layers) {
    case 4: return {36, -42};
    case 3: return {-68, 18};
    case 2: return {48, 58};
    default: return {};
    }
}

/// Whether a hit gets past the chip to the glass under it.
bool LetsHitThrough(const GameFieldChipData* chip)
{
    if (!chip || chip->type == SPEC_TYPE::FLOWER)
        return true;
    if (chip->type == SPEC_TYPE::BOTTLE || chip->type == SPEC_TYPE::MIB || !chip->CanDestroy())
        return false;
    // A cover with one layer left is broken by this very hit, so the glass is hit too; a chain of
    // 2 still shields it. `boxBlockCounter` has no such exception.
    return !chip->HasProtects() || chip->blockerCounter == 1 || chip->weakBlockCounter == 1;
}

/// The flower beds that bloom together with the one at `index`.
std::vector<int> FlowerBedsOfZone(const GameField& field, int index)
{
    const int zone = field.cells[index]->zone;
    if (zone == GameFieldCellData::NoZone)
        return {index};

    std::vector<int> beds;
    for (const int other : field.geometry.indexes()) {
        if (const auto* cell = field.cellAt(other); cell && cell->zone == zone && cell->type == CELL_TYPE::FLOWER_BED)
            beds.push_back(other);
    }
    return beds;
}

// Runs from the clock, so its effects have no delay of their own. The beds are credited in one
// call.
void Bloom(Attempt& attempt, const std::vector<int>& beds)
{
    for (const int index : beds) {
        GameFieldCellData& cell = *attempt.field.cells[index];
        cell.type = CELL_TYPE::REGULAR;
        cell.blockCounter = 0;
        attempt.operations.ShowCell(index, 0);
        attempt.effects.showVFX(index, VFX_TYPE::BUSH_DESTROY, 0);
    }
    attempt.goals.collectFlowerBed(static_cast<int>(beds.size()));
}

/// One hit on one cell.
struct Hit {
    bool Strike();

    void HitObstacle(GameFieldCellData& cell);
    void HitFlowerBed(GameFieldCellData& cell);
    void CheckFlowerBed();
    void HitGlass(GameFieldCellData& cell);
    bool HitChip(GameFieldChipData& chip);
    void TakeChipLayer(GameFieldChipData& chip);
    void Peel(int& layers, const LayerLook* look);
    void ShowLayer(const LayerLook& look, int layer);

    Attempt& attempt;
    Branch& results;
    int index;
    float delay;
    bool suppressAnimation;
};

bool Hit::Strike()
{
    GameFieldChipData* chip = attempt.field.chipAt(index);
    GameFieldCellData* cell = attempt.field.cellAt(index);
    if (chip && chip->type == SPEC_TYPE::NONE && IsChipColor(chip->color) && !Contains(results.shapeIndexes, index))
        attempt.effects.showVFX(index, Variant(VFX_TYPE::COLOR_1, chip->color), delay);
    if (!cell)
        return false;

    switch (cell->type) {
    case CELL_TYPE::BLOCK:
    case CELL_TYPE::STONE:
    case CELL_TYPE::STATUE: HitObstacle(*cell); return false;
    case CELL_TYPE::FLOWER_BED: HitFlowerBed(*cell); return false;
    case CELL_TYPE::REGULAR:
    case CELL_TYPE::LEMURE_BASKET: break;
    }
    // Glass goes before the chip: the test needs the cover as it was before this hit, and
    // `HitChip` may remove the chip.
    if (!cell->IsBlocker() && cell->glassCounter > 0 && LetsHitThrough(chip))
        HitGlass(*cell);
    return chip && chip->CanDestroy() && HitChip(*chip);
}

void Hit::ShowLayer(const LayerLook& look, int layer)
{
    // For a statue at layer 3 this asks for variant 2, at layer 2 for variant 1, and at layer 1
    // for nothing.
    if (layer >= look.firstLayer && layer <= look.topLayer)
        attempt.effects.showVFX(index, Variant(look.effect, layer - look.firstLayer + 1), delay);
    if (layer > look.topLayer && !look.soundsOverTop)
        return;
    if (const auto sound = layer == 1 ? look.lastSound : look.sound)
        attempt.effects.playSound(*sound, delay);
}

void Hit::HitObstacle(GameFieldCellData& cell)
{
    // Must come before the counter drops, since `collectCell` takes 1 for the last layer.
    attempt.goals.collectCell(index, cell, delay);
    if (cell.blockCounter > 1)
        attempt.board.showCellShakeAnimation(index, delay);
    if (cell.type == CELL_TYPE::BLOCK)
        attempt.effects.playSound(sand, delay);
    // An obstacle with no layers cannot be worn down: without this test the counter would pass
    // below 0.
    if (cell.blockCounter == 0)
        return;

    const LayerLook& look = cell.type == CELL_TYPE::BLOCK   ? WallLook
                            : cell.type == CELL_TYPE::STONE ? StoneLook
                                                            : StatueLook;
    ShowLayer(look, cell.blockCounter);
    if (--cell.blockCounter == 0)
        cell.type = CELL_TYPE::REGULAR;
    attempt.operations.ShowCell(index, delay);
}

void Hit::HitFlowerBed(GameFieldCellData& cell)
{
    // A hit never takes the last layer, which waits for the whole zone: a bed of 4 takes three
    // hits and then ignores the rest.
    if (cell.blockCounter <= 1)
        return;

    attempt.board.showCellShakeAnimation(index, delay);
    const glm::vec2 centre = attempt.geometry.indexToPosition(index);
    attempt.effects.showVFXAt(centre + BushHitOffset(cell.blockCounter), VFX_TYPE::BUSH_HIT, delay);
    --cell.blockCounter;
    attempt.operations.ShowCell(index, delay + BushUpdateSeconds);
    if (cell.blockCounter == 1)
        CheckFlowerBed();
}

// Called only on the step from 2 to 1, so the bloom is scheduled once, by the last bed of the zone
// to get there. With layers 1, 1 and 2 left, a hit on the third starts it.
void Hit::CheckFlowerBed()
{
    std::vector<int> beds = FlowerBedsOfZone(attempt.field, index);
    if (std::ranges::any_of(beds, [&](int bed) { return attempt.field.cells[bed]->blockCounter > 1; }))
        return;

    const float bloomDelay = delay + BushBloomSeconds;
    for (const int bed : beds) {
        results.addDelay(bed, bloomDelay);
        if (bed != index)
            attempt.board.showCellShakeAnimation(bed, 0);
    }
    // The rest of a blast may shorten those locks, yet the branch must not look for falls before the cells are free.
    results.WaitAtLeast(bloomDelay);
    // The callback outlives this `Hit`, so it owns the list and refers to the `Attempt` itself,
    // not to `this`.
    attempt.clock.After(bloomDelay, [&attempt = attempt, beds = std::move(beds)] { Bloom(attempt, beds); });
}

void Hit::HitGlass(GameFieldCellData& cell)
{
    attempt.goals.collectCell(index, cell, delay);
    if (cell.glassCounter > 1)
        attempt.board.showCellShakeAnimation(index, delay);
    ShowLayer(GlassLook, cell.glassCounter--);
    attempt.operations.ShowCell(index, delay);
}

// Returns true only for a chip that was bare before the hit. A plain coloured chip under one chain
// is freed by the first hit, with false, and destroyed by the second, with true.
bool Hit::HitChip(GameFieldChipData& chip)
{
    const auto isBare = [&] { return !chip.HasProtects() && chip.counter == 0; };
    const bool isCased = chip.type == SPEC_TYPE::BOX || chip.type == SPEC_TYPE::ITEM;
    if (isBare()) {
        if (isCased)
            attempt.operations.EscapeSpec(index, delay, suppressAnimation);
        else
            attempt.operations.destroy(index, delay, suppressAnimation);
        return true;
    }

    TakeChipLayer(chip);
    attempt.operations.NoteChipChanged(index);
    attempt.board.updateChip(index, chip, delay);
    if (!isBare())
        return false;

    // These go with their last layer; any other chip has only been freed.
    if (isCased || chip.type == SPEC_TYPE::BOTTLE || chip.type == SPEC_TYPE::MIB)
        attempt.operations.EscapeSpec(index, delay, suppressAnimation);
    else if (chip.type == SPEC_TYPE::EMPTY || chip.IsColorlessPlain())
        attempt.operations.destroy(index, delay, suppressAnimation);
    return false;
}

// One hit takes one layer, in a fixed order: chain, amber, weak block, the piece's own counter,
// and the bag last.
void Hit::TakeChipLayer(GameFieldChipData& chip)
{
    // A box keeps its own layers in `blockerCounter`, so it must be told apart before the chain.
    if (chip.type == SPEC_TYPE::BOX) {
        if (chip.blockerCounter > 0)
            Peel(chip.blockerCounter, &BoxLook);
    } else if (chip.blockerCounter > 0) {
        Peel(chip.blockerCounter, &ChainLook);
    } else if (chip.boxBlockCounter > 0) {
        Peel(chip.boxBlockCounter, &AmberLook);
        attempt.screen.updateCell(index, delay);
    } else if (chip.weakBlockCounter > 0) {
        attempt.effects.showVFX(index, VFX_TYPE::CHIP_WEAK_BLOCK, delay);
        attempt.effects.playSound(chip.weakBlockCounter > 1 ? bubble_break_1 : bubble_break_2, delay);
        Peel(chip.weakBlockCounter, nullptr);
    } else if (chip.counter > 0) {
        Peel(chip.counter, chip.type == SPEC_TYPE::MIB      ? &MibLook
                           : chip.type == SPEC_TYPE::BOTTLE ? &BottleLook
                                                            : nullptr);
        results.addDelay(index, delay + CrackedPieceHoldSeconds);
    } else {
        // No counter is left, so the bag is what still protects the chip.
        chip.inBag = false;
    }
}

// `layers` must be above 0 and drops last, since the shake and the look go by the old count. With
// a null `look` only the shake is shown here, and only if a layer remains.
void Hit::Peel(int& layers, const LayerLook* look)
{
    if (layers > 1)
        attempt.board.showChipShakeAnimation(index, delay);
    if (look)
        ShowLayer(*look, layers);
    --layers;
}

} // namespace

bool attack(Attempt& attempt, Branch& results, int index, float delay, bool suppressAnimation)
{
    // Noted for every hit, even one that changes nothing, so an index can appear more than once.
    results.destroyResult.push_back(index);
    const bool removedChip = Hit{attempt, results, index, delay, suppressAnimation}.Strike();
    // Has to follow the strike, which may have taken the last glass off a rune.
    CheckRunesAt(attempt, index, delay);
    return removedChip;
}

} // namespace game
