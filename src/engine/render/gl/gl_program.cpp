#include "engine/render/gl/gl_program.h"

#include "engine/render/frame/draw_list.h"
#include "engine/render/shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view VertexStage = R"(#version 300 es
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexExtra;
layout(location = 4) in float vertexGlow;
uniform vec4 _View;
out vec2 uv;
out vec4 tint;
out vec4 extra;
out vec2 world;

void main()
{
    uv = vertexUv;
    tint = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a * (1.0 - vertexGlow));
    extra = vertexExtra;
    world = vertexPosition;
    gl_Position = vec4((vertexPosition - _View.xy) * _View.zw, 0.0, 1.0);
}
)";

// The bias picks the larger of the two nearest mipmaps. That is sharper than blending them, and a third quicker
// where there is no graphics card.
constexpr std::string_view FragmentPrologue = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 tint;
in vec4 extra;
in vec2 world;
out vec4 fragmentColor;
uniform sampler2D _MainTex;
uniform sampler2D _ScreenTex;
uniform vec2 _TargetSize;
uniform float _Time;

vec4 Sample(vec2 at) { return texture(_MainTex, at, -0.5); }
vec2 ScreenUv() { return gl_FragCoord.xy / _TargetSize; }
#line 1
)";

constexpr std::string_view FragmentEpilogue = "void main() { fragmentColor = Shade(); }\n";

// Beneath a veil of colour v (multiplied by its alpha) every pixel d becomes v + k d, where k = 1 - v.a. Drawing s
// over d normally gives s + (1 - s.a) d, which the veil makes v + k s + k (1 - s.a) d: the same as drawing
// k s + s.a v over a d that has the veil's map already, with the alpha of s. An opaque colour replaces d with v + k s.
// The alpha comes out as it would beneath the veil. Added light has no such form: where it sums past white, it is held
// at white before the veil darkens it.
constexpr std::string_view VeiledUniforms = "\nuniform vec3 _VeilColor;\nuniform float _VeilKeep;\n";
constexpr std::string_view VeiledNormalEpilogue =
    "void main() { vec4 s = Shade(); fragmentColor = vec4(s.rgb * _VeilKeep + _VeilColor * s.a, s.a); }\n";
constexpr std::string_view VeiledOpaqueEpilogue = "void main() { vec4 s = Shade(); "
                                                  "fragmentColor = vec4(s.rgb * _VeilKeep + _VeilColor, "
                                                  "1.0 - _VeilKeep + s.a * _VeilKeep); }\n";

std::string_view EpilogueOf(const Shader& shader, bool veiled)
{
    if (!veiled)
        return FragmentEpilogue;
    switch (shader.Blend()) {
    case BlendMode::Normal: return VeiledNormalEpilogue;
    case BlendMode::Opaque: return VeiledOpaqueEpilogue;
    case BlendMode::Additive:
    case BlendMode::Multiply:
    case BlendMode::Screen: break;
    }
    throw std::logic_error(fmt::format("{}.glsl blends in a way that no veil can be folded into", shader.Name()));
}

std::string LogOf(GLuint object, decltype(glGetShaderInfoLog) getLog)
{
    char log[2048] = "";
    getLog(object, sizeof log, nullptr, log);
    return log;
}

/// Returns what the compiler has to say against the stage, if anything.
std::string AttachStage(GLuint program, GLenum type, std::string_view source)
{
    const GLuint stage = glCreateShader(type);
    const char* text = source.data();
    const auto length = GLint(source.size());
    glShaderSource(stage, 1, &text, &length);
    glCompileShader(stage);
    glAttachShader(program, stage);
    std::string log = LogOf(stage, glGetShaderInfoLog);
    glDeleteShader(stage);
    return log;
}

} // namespace

unsigned LinkStages(std::string_view name, std::string_view vertexStage, std::string_view fragmentStage)
{
    const GLuint program = glCreateProgram();
    std::string log = AttachStage(program, GL_VERTEX_SHADER, vertexStage);
    log += AttachStage(program, GL_FRAGMENT_SHADER, fragmentStage);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        log += LogOf(program, glGetProgramInfoLog);
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("{}: {}", name, log));
    }
    return program;
}

GlProgram LinkProgram(const Shader& shader, bool veiled)
{
    const GLuint name = LinkStages(fmt::format("{}.glsl", shader.Name()), VertexStage,
                                   fmt::format("{}{}{}{}", FragmentPrologue, shader.Code(),
                                               veiled ? VeiledUniforms : "", EpilogueOf(shader, veiled)));
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "_MainTex"), MainTextureUnit);
    glUniform1i(glGetUniformLocation(name, "_ScreenTex"), ScreenTextureUnit);
    GlProgram program{.name = name,
                      .view = glGetUniformLocation(name, "_View"),
                      .time = glGetUniformLocation(name, "_Time"),
                      .targetSize = glGetUniformLocation(name, "_TargetSize"),
                      .veilColor = glGetUniformLocation(name, "_VeilColor"),
                      .veilKeep = glGetUniformLocation(name, "_VeilKeep")};
    for (const Shader::Property& property : shader.Properties())
        program.properties.push_back(glGetUniformLocation(name, property.name.c_str()));
    return program;
}

} // namespace engine
