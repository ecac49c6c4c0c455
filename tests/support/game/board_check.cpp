/*
 * Compares the board's model with what its views really draw and words the first difference it
 * meets. For each index the chip, the cell and the surfaces are checked in turn, and an empty
 * string from a check means agreement. The expected sprites come from SpritesOf, the drawn ones
 * from the live renderers. A count of the chip views at the end finds those that belong to no
 * chip.
 */
#include "support/game/board_check.h"

#include "engine/clips/clip_player.h"
#include "engine/render/components/sprite_renderer.h"
#include "gamefield/rules/game_field_logic_controller.h"
#include "gamefield/view/board/board_sprites.h"
#include "gamefield/view/board/cell_view_controller.h"
#include "gamefield/view/board/chip_view_controller.h"
#include "gamefield/view/board/game_field_view_controller.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "gamefield/view/surfaces/game_field_tile_background_controller.h"
#include "gamefield/view/surfaces/game_field_tile_fence_controller.h"

#include <algorithm>

namespace support {
namespace {

using namespace game;

constexpr float PlaceTolerance = 1;

/// The name of what is really drawn. The frames of an animation go by the name of the first.
std::string Drawn(Node& view, std::string_view part)
{
    // The part must exist in the view. A renderer that is not live counts as drawing nothing, the
    // same as one without a sprite.
    const auto& renderer = view.Find(part)->Require<SpriteRenderer>();
    if (!renderer.IsLive() || !renderer.GetSprite())
        return "";
    const std::string& name = renderer.GetSprite()->name;
    // A name such as "torch_flicker2" becomes "torch". Without the marker, find gives npos and
    // substr keeps the whole name.
    return name.substr(0, name.find("_flicker"));
}

bool StandsAt(const Node& node, Vec3 position)
{
    // Depth is dropped, so only x and y count. A view 0.6 off in both is about 0.85 away and
    // passes; 0.8 off in both is about 1.13 and fails.
    return glm::distance(Vec2(node.Position()), Vec2(position)) <= PlaceTolerance;
}

std::string CheckChip(const GameFieldComponentController& screen, int index)
{
    const GameField& field = screen.Logic().field();
    const GameFieldChipData* chip = field.chipAt(index);
    const ChipViewController* view = screen.Board().ChipAt(index);
    // An index without chip and view is in agreement; only one without the other is a difference.
    if (!chip || !view)
        return chip ? "the chip has no view" : view ? "a view has no chip" : "";

    Node& node = view->GetNode();
    // The picture can be displaced while its node stands right, so both are measured.
    if (!StandsAt(node, screen.CellPosition(index)) || !StandsAt(*node.Find("Main"), screen.CellPosition(index)))
        return fmt::format("the chip stands at {}, {}", node.LocalPosition().x, node.LocalPosition().y);
    if (!view->IsLive() || view->Alpha() < 1 || node.LocalScale() != Vec3(1) ||
        node.Find("Scale")->LocalScale() != Vec3(1))
        return "the chip is not shown in full";

    // Of the leaf only its presence is compared. The message below does not mention it, so if the
    // three names there look right, the leaf is what differs.
    const ChipSprites drawn{Drawn(node, "Main"), Drawn(node, "Block"), Drawn(node, "WeakBlock"),
                            !Drawn(node, "Leaf").empty()};
    if (drawn != SpritesOf(*chip, field.lemureMode))
        return fmt::format("{} is drawn as \"{}\" under \"{}\" and \"{}\"", chip->ToString(), drawn.main, drawn.cover,
                           drawn.bubble);
    // An animal has exactly one figure and other chips none, so a figure left over is caught as
    // well as a missing one.
    if (node.GetAllInChildren<engine::ClipPlayer>().size() != (chip->IsAnimal() ? 1 : 0))
        return "the chip has the wrong number of figures";
    return "";
}

std::string CheckCell(const GameFieldComponentController& screen, int index)
{
    const GameField& field = screen.Logic().field();
    const GameFieldCellData* cell = field.cellAt(index);
    const CellViewController* view = screen.Board().CellAt(index);
    if (!cell || !view)
        return cell ? "the cell has no view" : view ? "a view has no cell" : "";

    Node& node = view->GetNode();
    if (!StandsAt(node, screen.CellPosition(index)) || view->Alpha() < 1 || node.LocalScale() != Vec3(1))
        return "the cell is not shown in its place";
    if (CellSprites{Drawn(node, "Under"), Drawn(node, "Obstacle"), Drawn(node, "Above")} != SpritesOf(*cell))
        return "the cell shows other layers than it has";
    // A view is expected at the rune's anchor only, and one at any other index is a difference
    // too.
    if (field.runes[index].IsAnchor() != (screen.Board().RuneAt(index) != nullptr))
        return "the rune and its view disagree";
    return "";
}

std::string CheckSurfaces(const GameFieldComponentController& screen, int index)
{
    const GameField& field = screen.Logic().field();
    const GameFieldCellData* cell = field.cellAt(index);
    const GameFieldChipData* chip = field.chipAt(index);
    Node& board = *screen.GetNode().Find("gamefield");

    // Where there is no cell or chip, the sheet must be blank.
    for (const auto& [sheet, covered] : {std::pair("Sheets/Glass", cell && cell->glassCounter > 0),
                                         std::pair("Sheets/Stones", cell && cell->type == CELL_TYPE::STONE),
                                         std::pair("Sheets/Resin", chip && chip->boxBlockCounter > 0)})
        if (board.Find(sheet)->Require<GameFieldTileBackgroundController>().IsDrawn(index) != covered)
            return fmt::format("{} is wrong", sheet);

    const GameFieldFenceData& fences = board.Find("Fences")->Require<GameFieldTileFenceController>().Shown();
    // The right side of a cell is the left side of its neighbour, so two sides per cell cover the
    // borders between cells.
    for (const Direction side : {Direction::Left, Direction::Up})
        if (fences.hasFence(index, side) != field.fences.hasFence(index, side))
            return "a fence is wrong";
    return "";
}

} // namespace

std::string FindBoardDifference(GameFieldComponentController& screen)
{
    const GameField& field = screen.Logic().field();
    for (const int index : field.geometry.indexes())
        for (const auto check : {CheckChip, CheckCell, CheckSurfaces})
            if (const std::string difference = check(screen, index); !difference.empty())
                return fmt::format("cell {}: {}", index, difference);

    // The checks above ask for views by index and would miss a surplus one, such as a 65th view
    // for 64 chips.
    const auto chips = std::ranges::count_if(field.chips, [](const auto& chip) { return chip.has_value(); });
    const int views = screen.GetNode().Find("gamefield/chips")->ChildCount();
    return views == chips ? "" : fmt::format("{} views are in play for {} chips", views, chips);
}

} // namespace support
