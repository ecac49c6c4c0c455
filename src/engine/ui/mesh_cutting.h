#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct Mesh;

/// Cuts a mesh along a line through `point`, and keeps the side that `towards` points to.
void KeepSide(Mesh& mesh, Vec2 point, Vec2 towards);

/// Keeps the sector around `center` that a clock's hand sweeps from twelve in `turns`, -1 to 1.
void KeepSector(Mesh& mesh, Vec2 center, float turns);

/// Three indices of `outline` for each triangle that fills it. The outline is a simple polygon, either way round.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline);

/// Whether `point` lies inside a simple polygon.
bool PolygonContains(std::span<const Vec2> outline, Vec2 point);

} // namespace engine
