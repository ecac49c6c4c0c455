/*
 * Maps the state of a chip or a cell to sprite names, and puts a name on a renderer. The two
 * `SpritesOf` functions only compute names and touch no renderer, so their results can be compared
 * before anything is drawn. The empty name passes through all steps down to `ShowSprite`, which
 * then turns the renderer off.
 */
#include "gamefield/view/board/board_sprites.h"

#include "engine/render/components/sprite_renderer.h"

#include <algorithm>

namespace game {
namespace {

/// The picture for so many layers. There is none for none, and the thickest one stands for any more.
std::string Layered(std::string_view family, int layers, int pictures)
{
    return layers > 0 ? fmt::format("{}_{}", family, std::min(layers, pictures)) : "";
}

// From two layers on, the picture's number is one above the count: 2 layers give "box_3" and 4
// give "box_5", which also serves for more.
std::string BoxSprite(const GameFieldChipData& box)
{
    // "box_2" is not a second layer but the last one with a pearl inside.
    if (box.blockerCounter > 1)
        return Layered("box", box.blockerCounter + 1, 5);
    return box.blockerCounter == 0 ? "" : box.IsCountedVariant() ? "box_2" : "box_1";
}

std::string MainSprite(const GameFieldChipData& chip, bool lemureMode)
{
    switch (chip.type) {
    case SPEC_TYPE::NONE:
        if (!IsChipColor(chip.color))
            return "";
        // In lemur mode a goal chip keeps its ordinary picture, because `SpritesOf` marks it with
        // a leaf instead.
        return fmt::format("{}_{}", chip.isGoal && !lemureMode ? "ducks" : "chip", chip.color);
    case SPEC_TYPE::BOMB: return "chip_bomb";
    case SPEC_TYPE::LINEAR_BOMB:
        return chip.orientation == GameFieldChipData::ColumnOrientation ? "chip_linear_0" : "chip_linear_1";
    case SPEC_TYPE::MULTI: return "chip_multi";
    case SPEC_TYPE::SQUARE_BOMB: return "tiny_chip_bomb";
    case SPEC_TYPE::FLOWER: return "flower";
    case SPEC_TYPE::BOX: return BoxSprite(chip);
    // A counter of 0 is raised to 1, so a bottle always has a picture.
    case SPEC_TYPE::BOTTLE: return Layered("bottle", std::max(chip.counter, 1), 2);
    case SPEC_TYPE::FLY: return "fly";
    case SPEC_TYPE::ITEM: return "item";
    case SPEC_TYPE::MIB:
        return chip.counter <= 1 && chip.IsCountedVariant() ? "mib_1_1" : Layered("mib", std::max(chip.counter, 1), 3);
    case SPEC_TYPE::LEMURE:
    case SPEC_TYPE::CRAB:
    case SPEC_TYPE::EMPTY: break;
    }
    return "";
}

} // namespace

ChipSprites SpritesOf(const GameFieldChipData& chip, bool lemureMode)
{
    ChipSprites sprites{.main = MainSprite(chip, lemureMode),
                        .bubble = Layered("chip_weak_block", chip.weakBlockCounter, 2),
                        .leaf = chip.type == SPEC_TYPE::NONE && chip.isGoal && lemureMode};

    // There is room for one cover, so the order decides: blocker, then bag, then resin. A box is
    // left out because its `blockerCounter` counts its own layers, which `BoxSprite` has already
    // drawn.
    if (chip.blockerCounter > 0 && chip.type != SPEC_TYPE::BOX) {
        sprites.cover = Layered("under", chip.blockerCounter, 3);
    } else if (chip.inBag) {
        sprites.main.clear();
        sprites.cover = "bag";
    } else if (chip.boxBlockCounter == 1 && chip.type == SPEC_TYPE::ITEM) {
        sprites.cover = "resin_0";
    } else {
        sprites.cover = Layered("resin", chip.boxBlockCounter, 5);
    }
    return sprites;
}

CellSprites SpritesOf(const GameFieldCellData& cell)
{
    CellSprites sprites{.under = Layered("glass", cell.glassCounter, 2)};
    switch (cell.type) {
    case CELL_TYPE::REGULAR: break;
    case CELL_TYPE::BLOCK: sprites.obstacle = Layered("wall", cell.blockCounter, 3); break;
    case CELL_TYPE::STATUE: sprites.obstacle = Layered("statue", cell.blockCounter, 3); break;
    case CELL_TYPE::FLOWER_BED: sprites.obstacle = Layered("flowerbed", cell.blockCounter, 4); break;
    case CELL_TYPE::LEMURE_BASKET: sprites.under = "lemureBasket"; break;
    case CELL_TYPE::STONE:
        sprites.under = Layered("stone", cell.blockCounter, 1);
        // One layer shows the base "stone_1" alone. With more, the base stays and "stone_2" or
        // "stone_3" lies above it.
        sprites.above = cell.blockCounter > 1 ? Layered("stone", cell.blockCounter, 3) : "";
        break;
    }
    return sprites;
}

void ShowSprite(SpriteRenderer& renderer, std::string_view name)
{
    renderer.SetSprite(name.empty() ? nullptr : engine::ArtSource::Current().GetSprite(name));
    renderer.SetEnabled(!name.empty());
}

} // namespace game
