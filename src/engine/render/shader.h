#pragma once

#include "engine/render/texture.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct GlProgram;

/// How a shader's colour is put over what is already there.
enum class BlendMode { Normal, Additive, Multiply, Screen, Opaque };

/// The program of a material, read from a GLSL ES 3.0 file that defines `vec4 Shade()`:
///
///     #pragma blend additive
///     uniform float _Strength = 0.5;
///     vec4 Shade() { return Sample(uv) * tint * _Strength; }
///
/// Each `uniform` (float, vec2, vec4 or sampler2D) is a named property, with an optional default. Colours are
/// multiplied by their alpha throughout. Every shader is given:
///
///     vec2 uv, vec4 tint, vec4 extra, vec2 world    the vertex, interpolated
///     vec4 Sample(vec2)                             the picture being drawn, which is `_MainTex`
///     float _Time                                   seconds
///     vec2 ScreenUv(), sampler2D _ScreenTex         what has been drawn so far; using it costs a copy of the frame
class Shader {
public:
    using Value = std::variant<float, glm::vec2, glm::vec4, TexturePtr>;

    struct Property {
        std::string name;
        Value initial;
    };

    /// Throws, naming the shader, when a property or the blend mode makes no sense. The GLSL is compiled at first use.
    Shader(std::string name, std::string_view source);

    const std::string& Name() const { return _name; }
    BlendMode Blend() const { return _blend; }
    bool ReadsScreen() const { return _readsScreen; }
    /// Whether it reads `_Time`, so that its picture may change while nothing else does.
    bool ReadsTime() const { return _readsTime; }
    /// Whether it reads its vertices' `extra`, so that its picture depends on which extra each vertex has.
    bool ReadsExtra() const { return _readsExtra; }
    const std::vector<Property>& Properties() const { return _properties; }
    /// The source as the driver takes it: line for line the same, less the defaults.
    const std::string& Code() const { return _code; }

private:
    friend class GlDevice;

    void ReadLine(std::string_view line);

    std::string _name;
    std::string _code;
    BlendMode _blend = BlendMode::Normal;
    bool _readsScreen = false;
    bool _readsTime = false;
    bool _readsExtra = false;
    std::vector<Property> _properties;
    mutable std::shared_ptr<GlProgram> _compiled;
    /// The same program with a veil's map applied to what it draws, made only once a veil is folded into it.
    mutable std::shared_ptr<GlProgram> _veiled;
};

} // namespace engine
