#pragma once

#include "engine/render/gl/gl_objects.h"

namespace engine {

class Shader;

constexpr int MainTextureUnit = 0;
constexpr int ScreenTextureUnit = 1;
constexpr int FirstPropertyTextureUnit = 2;

/// Wraps a shader's `Shade` into a whole program and links it. Throws with the driver's message.
GlProgram LinkProgram(const Shader& shader);

} // namespace engine
