// The floor of a frame scene: what its pixels cost at the least on this renderer. It draws the triangles that the
// scene's frames drew (benchmarks/common/frame_recording.h), with their sizes, their blending and their targets, from
// one texture, in one call for each run of triangles that share a target and a blending, in a window of the scene's
// size that it shows each frame as the game does; and prints "NAME_floor_frame_ms", the median whole frame up to its
// last pixel shown, and "NAME_floor_process_cpu_ms", the median time of all the process's threads a frame.
//
// Usage: floor_benchmark RECORDING NAME FRAMES
#include "../common/clocks.h"
#include "../common/frame_recording.h"

#include "engine/platform/desktop_window.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/gl/gl_program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <map>

namespace {

using bench::Median;
using bench::ProcessMilliseconds;
using bench::RealMilliseconds;
using bench::RecordedFrame;
using bench::RecordedPass;
using bench::RecordedRun;
using bench::RecordedVertex;

/// Of the floor's one texture; it repeats, so that any texture coordinate of the scene reads it at the same density.
/// It has the same mipmaps as the game's atlases, read with the same bias.
constexpr int TextureSize = 2048;

constexpr std::string_view VertexStage = R"(#version 300 es
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexTexel;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float vertexGlow;
uniform float _TexelSize;
out vec2 uv;
out vec4 tint;

void main()
{
    uv = vertexTexel * _TexelSize;
    tint = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a * (1.0 - vertexGlow));
    gl_Position = vec4(vertexPosition, 0.0, 1.0);
}
)";

constexpr std::string_view FragmentStage = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 tint;
out vec4 fragmentColor;
uniform sampler2D _MainTex;

void main() { fragmentColor = texture(_MainTex, uv, -0.5) * tint; }
)";

/// A picture with detail at every scale, so that no level of it is flat: rings of colour over a grain.
std::vector<std::uint8_t> Picture()
{
    std::vector<std::uint8_t> pixels(std::size_t(TextureSize) * TextureSize * 4);
    std::uint32_t grain = 12345;
    for (int y = 0; y < TextureSize; ++y)
        for (int x = 0; x < TextureSize; ++x) {
            grain = grain * 1664525 + 1013904223;
            const std::size_t at = (std::size_t(y) * TextureSize + std::size_t(x)) * 4;
            const int ring = (x * x + y * y) >> 10;
            pixels[at] = std::uint8_t(ring * 37 + (grain >> 28));
            pixels[at + 1] = std::uint8_t(ring * 91 + (grain >> 26));
            pixels[at + 2] = std::uint8_t(ring * 53 + (grain >> 27));
            pixels[at + 3] = 255;
        }
    return pixels;
}

GLuint MakeTexture()
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::vector<std::uint8_t> pixels = Picture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, TextureSize, TextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    engine::ApplySampling({.repeat = true, .mipmaps = true});
    return texture;
}

/// The render targets that the scene drew into, each a framebuffer of its size.
class Targets {
public:
    void Bind(const RecordedPass& pass)
    {
        if (pass.target < 0)
            return glBindFramebuffer(GL_FRAMEBUFFER, 0);
        auto [found, added] = _framebuffers.try_emplace(pass.target, 0);
        if (added) {
            GLuint texture = 0;
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pass.width, pass.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glGenFramebuffers(1, &found->second);
            glBindFramebuffer(GL_FRAMEBUFFER, found->second);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, found->second);
    }

private:
    std::map<std::int32_t, GLuint> _framebuffers;
};

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset, bool fraction = false)
{
    engine::DescribeAttribute(location, count, type, sizeof(RecordedVertex), offset, fraction);
}

/// Draws the recorded frames in turn. Each frame's vertices are sent anew, as the game sends its own.
class Floor {
public:
    explicit Floor(std::vector<RecordedFrame> frames) : _frames(std::move(frames))
    {
        _program = engine::LinkStages("The floor's shader", VertexStage, FragmentStage);
        glUseProgram(_program);
        glUniform1f(glGetUniformLocation(_program, "_TexelSize"), 1.f / TextureSize);
        glUniform1i(glGetUniformLocation(_program, "_MainTex"), 0);
        glActiveTexture(GL_TEXTURE0);
        _texture = MakeTexture();
        glGenVertexArrays(1, &_vertexArray);
        glBindVertexArray(_vertexArray);
        glGenBuffers(1, &_buffer);
        glBindBuffer(GL_ARRAY_BUFFER, _buffer);
        DescribeAttribute(0, 2, GL_FLOAT, offsetof(RecordedVertex, x));
        DescribeAttribute(1, 2, GL_FLOAT, offsetof(RecordedVertex, u));
        DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(RecordedVertex, color), true);
        DescribeAttribute(3, 1, GL_FLOAT, offsetof(RecordedVertex, glow));
        glDisable(GL_DITHER);
    }

    std::size_t FrameCount() const { return _frames.size(); }

    /// Draws the frame into the window's back buffer and its targets; answers its draw calls.
    int Draw(std::size_t index)
    {
        int calls = 0;
        for (const RecordedPass& pass : _frames[index].passes) {
            _targets.Bind(pass);
            glViewport(0, 0, pass.width, pass.height);
            // A scissored pass is drawn once within each of its boxes, as the scene draws it.
            const std::array<std::int32_t, 4> whole{0, 0, pass.width, pass.height};
            for (const auto& box : pass.scissored ? std::span(pass.scissor) : std::span(&whole, 1)) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(box[0], box[1], box[2] - box[0], box[3] - box[1]);
                calls += DrawPass(pass);
            }
            glDisable(GL_SCISSOR_TEST);
        }
        return calls;
    }

private:
    int DrawPass(const RecordedPass& pass)
    {
        if (pass.clears) {
            glClearColor(pass.clearColor[0], pass.clearColor[1], pass.clearColor[2], pass.clearColor[3]);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        int calls = 0;
        for (const RecordedRun& run : pass.runs) {
            engine::ApplyBlend(run.blend);
            glBindTexture(GL_TEXTURE_2D, _texture);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(run.vertices.size() * sizeof(RecordedVertex)), run.vertices.data(),
                         GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, GLsizei(run.vertices.size()));
            ++calls;
        }
        return calls;
    }

    std::vector<RecordedFrame> _frames;
    GLuint _program = 0;
    GLuint _texture = 0;
    GLuint _vertexArray = 0;
    GLuint _buffer = 0;
    Targets _targets;
};

/// The size of the window: that of the passes that draw into it.
glm::ivec2 WindowSize(const std::vector<RecordedFrame>& frames)
{
    for (const RecordedFrame& frame : frames)
        for (const RecordedPass& pass : frame.passes)
            if (pass.target < 0)
                return {pass.width, pass.height};
    throw std::runtime_error("The recorded frames draw nothing into the window");
}

} // namespace

int main(int argumentCount, char** arguments)
{
    if (argumentCount != 4) {
        fmt::print(stderr, "Usage: floor_benchmark RECORDING NAME FRAMES\n");
        return 2;
    }
    try {
        std::vector<RecordedFrame> frames = bench::LoadFrames(arguments[1]);
        const std::string name = arguments[2];
        const int count = std::stoi(arguments[3]);
        if (frames.empty())
            throw std::runtime_error("No frame was recorded");

        engine::DesktopWindow window(engine::DesktopWindow::Kind::Shown, name + " floor", WindowSize(frames));
        window.MakeCurrent(true);
        const int masked = frames.front().maskTriangles;
        const int copies = frames.front().screenCopies;
        Floor floor(std::move(frames));
        const auto show = [&](std::size_t index) {
            while (window.Poll()) {
            }
            const int calls = floor.Draw(index);
            window.Present();
            glFinish();
            return calls;
        };
        // The driver compiles what each blending needs when first drawn.
        for (std::size_t index = 0; index < floor.FrameCount(); ++index)
            show(index);

        std::vector<double> real;
        std::vector<double> process;
        int calls = 0;
        for (int frame = 0; frame < count; ++frame) {
            const double realStart = RealMilliseconds();
            const double processStart = ProcessMilliseconds();
            calls = std::max(calls, show(std::size_t(frame) % floor.FrameCount()));
            real.push_back(RealMilliseconds() - realStart);
            process.push_back(ProcessMilliseconds() - processStart);
        }
        fmt::print(
            "{0}_floor_frame_ms {1:.6g} ms\n{0}_floor_process_cpu_ms {2:.6g} ms\n{0}_floor_draw_calls {3} calls\n"
            "{0}_floor_left_out_mask_triangles {4} triangles\n{0}_floor_left_out_screen_copies {5} copies\n",
            name, Median(real), Median(process), calls, masked, copies);
        window.MakeCurrent(false);
    } catch (const std::exception& error) {
        fmt::print(stderr, "floor_benchmark: {}\n", error.what());
        return 1;
    }
    return 0;
}
