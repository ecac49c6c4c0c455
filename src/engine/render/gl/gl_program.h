#pragma once

#include "engine/render/gl/gl_objects.h"

#include <string_view>

namespace engine {

class Shader;

constexpr int MainTextureUnit = 0;
constexpr int ScreenTextureUnit = 1;
constexpr int FirstPropertyTextureUnit = 2;

/// Compiles the two stages and links them into a program, which it answers. Throws with what the driver has to say,
/// after `name`.
unsigned LinkStages(std::string_view name, std::string_view vertexStage, std::string_view fragmentStage);
/// Wraps a shader's `Shade` into a whole program and links it. Throws with the driver's message. A `veiled` program
/// draws what `Shade` gives as it would show beneath a veil (`Veil`), for the blending of the shader, which must be
/// normal or opaque.
GlProgram LinkProgram(const Shader& shader, bool veiled = false);

} // namespace engine
