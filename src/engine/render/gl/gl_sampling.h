#pragma once

#include "engine/render/frame/draw_list.h"
#include "engine/render/texture.h"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

/// Of the texture bound.
void ApplySampling(const Sampling& sampling);

/// The one picture of a mipmapped texture that the triangles of `indices` read through its mipmaps, if they read one
/// alone: the map from the target to the texture is affine on each triangle, and its two columns are the texels that a
/// step of one pixel across or up crosses. The bias has the driver read the picture of level L where the longer step
/// crosses from 2^L up to 2^(L+1) texels, as far as the last. An upright triangle (one whose steps run along the
/// texture's axes, as a sprite's do) is judged by that rule, away from its edges by `LevelMargin`; any other only
/// where it reads the largest picture within `LargestPictureTexelsPerPixel`.
std::optional<int> LevelRead(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                             Vec2 pixelsPerUnit, Vec2 texelsPerUv);

} // namespace engine
