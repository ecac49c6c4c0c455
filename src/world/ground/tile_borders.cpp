#include "world/ground/tile_borders.h"

namespace game {
namespace {

/// The neighbour slots of the grid, as bits of a border mask.
enum Slot { UpRight, DownRight, DownLeft, UpLeft, Up, Right, Down, Left };

/// A piece of a row: the sprite `variant` of the border of the neighbour in slot `from`, shown while that neighbour
/// has ground (always so for an edge piece of the row its edges chose).
struct Piece {
    int variant = -1;
    Slot from = UpRight;
};

constexpr Piece Edge(int variant, Slot from)
{
    return {variant, from};
}

constexpr Piece Corner(int variant, Slot from)
{
    return {variant, from};
}

constexpr Piece None{};

/// The pieces of a road cell by the edges that touch ground (bits: up-right 1, down-right 2, down-left 4, up-left 8).
/// A corner counts only when neither edge beside it does, so each row lists only those corners.
constexpr std::array<std::array<Piece, 4>, 16> BorderTable{{
    {Corner(10, Down), Corner(9, Left), Corner(11, Up), Corner(8, Right)},
    {Edge(3, UpRight), Corner(10, Down), Corner(9, Left), None},
    {Edge(0, DownRight), Corner(11, Up), Corner(9, Left), None},
    {Edge(4, UpRight), None, Corner(9, Left), None},
    {Edge(2, DownLeft), Corner(11, Up), Corner(8, Right), None},
    {Edge(3, UpRight), Edge(2, DownLeft), None, None},
    {Edge(7, DownRight), Corner(11, Up), None, None},
    {Edge(13, UpRight), None, None, None},
    {Edge(1, UpLeft), Corner(10, Down), Corner(8, Right), None},
    {Edge(6, UpRight), Corner(10, Down), None, None},
    {Edge(0, DownRight), Edge(1, UpLeft), None, None},
    {Edge(14, UpRight), None, None, None},
    {Edge(5, DownLeft), None, Corner(8, Right), None},
    {Edge(15, UpRight), None, None, None},
    {Edge(12, DownLeft), None, None, None},
    {Edge(16, UpRight), None, None, None},
}};

} // namespace

BorderPicks PickBorders(unsigned mask)
{
    BorderPicks picks;
    const auto& row = BorderTable[mask & 15];
    for (std::size_t i = 0; i < picks.size(); ++i)
        if (const Piece& piece = row[i]; piece.variant >= 0 && (mask >> piece.from & 1))
            picks[i] = {piece.variant, piece.from};
    return picks;
}

} // namespace game
