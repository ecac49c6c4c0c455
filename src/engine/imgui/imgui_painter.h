#pragma once

#include "engine/render/frame/draw_list.h"

struct ImDrawData;

namespace engine {

/// Turns the triangles of a Dear ImGui frame into a draw list in screen pixels from the bottom left corner, for the
/// engine's own device to draw: ImGui counts from the top left, and its textures from their top row.
///
/// ImGui clips each command to a rectangle; the device draws no scissor, so the triangles that cross one are cut to it
/// here, with their texture coordinates and colours carried along. Most lie wholly inside, and pass as they are.
void PaintImGui(const ImDrawData& data, DrawList& into);

} // namespace engine
