#include "engine/render/gl/gl_sampling.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Smaller mipmaps would mix neighbours in an atlas.
constexpr int LastMipmapLevel = 3;

/// The most texels of a mipmapped texture's largest picture that a step of one pixel may cross, in a triangle that is
/// not upright on the texture, where `ChooseSamplers` reads only that picture. The sampling bias (gl_program.cpp) has
/// the driver read the largest picture wherever a step crosses fewer than two; this leaves room for a driver's estimate
/// of a turned step, which may exceed the true one by the square root of two.
constexpr float LargestPictureTexelsPerPixel = 1.25f;
/// How near, in halvings, the steps of an upright triangle may come to where the bias moves from one of a texture's
/// pictures to the next, for `ChooseSamplers` to read the one they fall in alone: room for the driver's rounding.
constexpr float LevelMargin = 0.03f;

} // namespace

void ApplySampling(const Sampling& sampling)
{
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (sampling.mipmaps) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipmapLevel);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

std::optional<int> LevelRead(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                             Vec2 pixelsPerUnit, Vec2 texelsPerUv)
{
    constexpr float most = LargestPictureTexelsPerPixel * LargestPictureTexelsPerPixel;
    std::optional<int> level;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const DrawVertex& a = vertices[indices[i]];
        const DrawVertex& b = vertices[indices[i + 1]];
        const DrawVertex& c = vertices[indices[i + 2]];
        const Vec2 ab = (b.position - a.position) * pixelsPerUnit;
        const Vec2 ac = (c.position - a.position) * pixelsPerUnit;
        const float area = ab.x * ac.y - ab.y * ac.x;
        // It covers no pixel.
        if (area == 0)
            continue;
        const Vec2 abTexels = (b.uv - a.uv) * texelsPerUv;
        const Vec2 acTexels = (c.uv - a.uv) * texelsPerUv;
        const Vec2 across = (abTexels * ac.y - acTexels * ab.y) / area;
        const Vec2 up = (acTexels * ab.x - abTexels * ac.x) / area;
        int own = 0;
        // Along the axes, or across them where the atlas keeps a picture turned.
        const auto aligned = [](Vec2 step) {
            constexpr float Askew = 1e-4f;
            return std::min(std::abs(step.x), std::abs(step.y)) <= Askew * std::max(std::abs(step.x), std::abs(step.y));
        };
        if (aligned(across) && aligned(up)) {
            const float halvings = std::log2(std::max(glm::length(across), glm::length(up)));
            if (halvings >= 1) {
                own = std::min(int(std::floor(halvings)), LastMipmapLevel);
                const float within = halvings - std::floor(halvings);
                if (own < LastMipmapLevel && (within < LevelMargin || within > 1 - LevelMargin))
                    return std::nullopt;
                if (own == LastMipmapLevel && halvings < float(LastMipmapLevel) + LevelMargin)
                    return std::nullopt;
            } else if (halvings > 1 - LevelMargin) {
                return std::nullopt;
            }
        } else if (!(glm::dot(across, across) <= most && glm::dot(up, up) <= most)) {
            return std::nullopt;
        }
        if (level && *level != own)
            return std::nullopt;
        level = own;
    }
    return level.value_or(0);
}

} // namespace engine
