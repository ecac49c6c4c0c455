#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// What a texture or a shader is on the graphics card. The device shares each with its owner, frees it once the owner
// has let go, and zeroes its name if the device goes first, so neither has to outlive the other.

struct GlTexture {
    unsigned name = 0;
    /// Of the pixels sent, which a loader may give at any density.
    glm::ivec2 size{0};
    /// The picture that a sampler without mipmaps reads.
    int baseLevel = 0;
    /// These two exist once the texture has been drawn into.
    unsigned framebuffer = 0;
    unsigned stencil = 0;
};

struct GlProgram {
    unsigned name = 0;
    int view = -1;
    int time = -1;
    int targetSize = -1;
    /// Where the program folds a veil into what it draws: the veil's colour, multiplied by its alpha, and what it
    /// keeps of what lies beneath it.
    int veilColor = -1;
    int veilKeep = -1;
    /// The location of each of the shader's properties, in their order.
    std::vector<int> properties;
};

} // namespace engine
