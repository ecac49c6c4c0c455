#pragma once

#include "engine/base/math.h"

namespace engine {

struct Mesh;

/// Cuts a mesh along a line through `point`, and keeps the side that `towards` points to.
void KeepSide(Mesh& mesh, Vec2 point, Vec2 towards);

/// Keeps the sector around `center` that a clock's hand sweeps from twelve in `turns`, -1 to 1.
void KeepSector(Mesh& mesh, Vec2 center, float turns);

} // namespace engine
