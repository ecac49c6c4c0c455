#pragma once

#include "core/vocabulary.h"
#include "engine/render/mesh.h"

#include <span>

namespace game {

class GameFieldGeometricUtil;

/// The outlines of the holes in the tutorial's dim screen.
namespace HoleShapes {

// Around the origin.
engine::Mesh Ellipse(Vec2 halfSize);
engine::Mesh RoundedRectangle(Vec2 halfSize);

/// The cells and a margin around them, with rounded corners both outside and inside, in board space less `origin`.
engine::Mesh Cells(const GameFieldGeometricUtil& geometry, std::span<const int> indexes, Vec2 origin);

} // namespace HoleShapes
} // namespace game
