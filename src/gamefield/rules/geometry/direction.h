#pragma once

namespace game {

/// A side of a cell, or the way to the neighbour on that side. The numbers count quarter turns clockwise.
enum class Direction { Right, Down, Left, Up };

} // namespace game
