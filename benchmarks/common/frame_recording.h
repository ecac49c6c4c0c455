#pragma once

#include "engine/render/frame/draw_commands.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// What a frame's pixels cost at the least: every triangle that a scene's frame drew, with its size, its blending and
/// its target, to be drawn again from one texture by the floor program (benchmarks/floor/), in one call for each run of
/// triangles that share a target and a blending.
///
/// A vertex keeps its place in the target, its colour and glow, and its texture coordinates in texels of the texture
/// that it read, so that the floor reads as many texels a pixel as the scene did.
struct RecordedVertex {
    /// In the target's clip space, from -1 to 1.
    float x = 0, y = 0;
    float u = 0, v = 0;
    std::uint8_t color[4]{};
    float glow = 0;
};

/// Triangles one after another that share a blending, three vertices each.
struct RecordedRun {
    engine::BlendMode blend = engine::BlendMode::Normal;
    std::vector<RecordedVertex> vertices;
};

/// One camera's picture, or a clearing of the window.
struct RecordedPass {
    /// -1 for the window, and otherwise the frame's render targets counted in the order first drawn into.
    std::int32_t target = -1;
    std::int32_t width = 0, height = 0;
    bool clears = false;
    float clearColor[4]{};
    /// The only pixels that the pass clears and draws, boxes from the bottom left, `min` then `max` of each; all where
    /// `scissored` is false.
    bool scissored = false;
    std::vector<std::array<std::int32_t, 4>> scissor;
    std::vector<RecordedRun> runs;
};

struct RecordedFrame {
    std::vector<RecordedPass> passes;
    /// What the scene drew that the floor leaves out: triangles that only shape a mask, and draw calls that copied the
    /// screen for a shader that reads it.
    std::int32_t maskTriangles = 0;
    std::int32_t screenCopies = 0;
};

namespace recording {

template <class T>
void Write(std::ofstream& out, const T& value)
{
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T Read(std::ifstream& in)
{
    T value{};
    if (!in.read(reinterpret_cast<char*>(&value), sizeof value))
        throw std::runtime_error("The recording of frames is cut short");
    return value;
}

constexpr std::uint32_t Tag = 0x52464d42; // "BMFR"

} // namespace recording

/// The file is for this build alone: the floor is measured from it in the same run as the scene.
inline void SaveFrames(const std::string& path, const std::vector<RecordedFrame>& frames)
{
    using recording::Write;
    std::ofstream out(path, std::ios::binary);
    Write(out, recording::Tag);
    Write(out, std::uint32_t(frames.size()));
    for (const RecordedFrame& frame : frames) {
        Write(out, frame.maskTriangles);
        Write(out, frame.screenCopies);
        Write(out, std::uint32_t(frame.passes.size()));
        for (const RecordedPass& pass : frame.passes) {
            Write(out, pass.target);
            Write(out, pass.width);
            Write(out, pass.height);
            Write(out, pass.clears);
            Write(out, pass.clearColor);
            Write(out, pass.scissored);
            Write(out, std::uint32_t(pass.scissor.size()));
            for (const auto& box : pass.scissor)
                Write(out, box);
            Write(out, std::uint32_t(pass.runs.size()));
            for (const RecordedRun& run : pass.runs) {
                Write(out, run.blend);
                Write(out, std::uint32_t(run.vertices.size()));
                out.write(reinterpret_cast<const char*>(run.vertices.data()),
                          std::streamsize(run.vertices.size() * sizeof(RecordedVertex)));
            }
        }
    }
    if (!out)
        throw std::runtime_error("The recording of frames could not be written to " + path);
}

inline std::vector<RecordedFrame> LoadFrames(const std::string& path)
{
    using recording::Read;
    std::ifstream in(path, std::ios::binary);
    if (!in || Read<std::uint32_t>(in) != recording::Tag)
        throw std::runtime_error(path + " is not a recording of frames");
    std::vector<RecordedFrame> frames(Read<std::uint32_t>(in));
    for (RecordedFrame& frame : frames) {
        frame.maskTriangles = Read<std::int32_t>(in);
        frame.screenCopies = Read<std::int32_t>(in);
        frame.passes.resize(Read<std::uint32_t>(in));
        for (RecordedPass& pass : frame.passes) {
            pass.target = Read<std::int32_t>(in);
            pass.width = Read<std::int32_t>(in);
            pass.height = Read<std::int32_t>(in);
            pass.clears = Read<bool>(in);
            for (float& channel : pass.clearColor)
                channel = Read<float>(in);
            pass.scissored = Read<bool>(in);
            pass.scissor.resize(Read<std::uint32_t>(in));
            for (auto& box : pass.scissor)
                box = Read<std::array<std::int32_t, 4>>(in);
            pass.runs.resize(Read<std::uint32_t>(in));
            for (RecordedRun& run : pass.runs) {
                run.blend = Read<engine::BlendMode>(in);
                run.vertices.resize(Read<std::uint32_t>(in));
                if (!in.read(reinterpret_cast<char*>(run.vertices.data()),
                             std::streamsize(run.vertices.size() * sizeof(RecordedVertex))))
                    throw std::runtime_error("The recording of frames is cut short");
            }
        }
    }
    return frames;
}

/// Records the passes of the frames drawn while it is recording, as the render system hands them over.
class FrameRecorder {
public:
    /// Draws one frame with `frame`, and keeps all that it drew; a frame that the renderer did not draw again is not
    /// kept.
    template <class Frame>
    void Record(Frame&& frame)
    {
        _frames.emplace_back();
        _targets.clear();
        struct StopWatching {
            std::vector<RecordedFrame>& frames;
            ~StopWatching()
            {
                engine::RenderSystem::Current().WatchPasses({});
                if (frames.back().passes.empty())
                    frames.pop_back();
            }
        } stopWatching{_frames};
        engine::RenderSystem::Current().WatchPasses([this](const engine::RenderPass& pass, const engine::DrawList& list,
                                                           const engine::Damage* damage) { Add(pass, list, damage); });
        frame();
    }

    const std::vector<RecordedFrame>& Frames() const { return _frames; }

private:
    /// Where the shader of a batch comes from, as the device chooses it: a batch without a material of its own draws
    /// with the plain one, which blends normally.
    static engine::BlendMode BlendOf(const engine::Batch& batch)
    {
        return batch.shader ? batch.shader->Blend() : engine::BlendMode::Normal;
    }

    void Add(const engine::RenderPass& pass, const engine::DrawList& list, const engine::Damage* damage)
    {
        RecordedFrame& frame = _frames.back();
        RecordedPass& recorded = frame.passes.emplace_back();
        if (pass.target)
            recorded.target = _targets.try_emplace(pass.target, std::int32_t(_targets.size())).first->second;
        recorded.width = pass.targetSize.x;
        recorded.height = pass.targetSize.y;
        if (pass.clearColor) {
            const engine::Color c = *pass.clearColor;
            recorded.clears = true;
            recorded.clearColor[0] = c.r * c.a;
            recorded.clearColor[1] = c.g * c.a;
            recorded.clearColor[2] = c.b * c.a;
            recorded.clearColor[3] = c.a;
        }
        // A scissored pass, or one of a frame drawn in part, is drawn once within each of its boxes, from the
        // triangles that may touch it.
        if (!pass.scissor && !damage)
            return AddTriangles(frame, recorded, pass, list, nullptr);
        const RecordedPass header = recorded;
        frame.passes.pop_back();
        const engine::PixelBox whole{glm::ivec2(0), pass.targetSize};
        const std::span<const engine::PixelBox> drawn = pass.scissor ? pass.scissor->Boxes() : std::span(&whole, 1);
        const std::span<const engine::PixelBox> changed = damage ? damage->Boxes() : std::span(&whole, 1);
        bool first = true;
        for (const engine::PixelBox& shown : drawn)
            for (const engine::PixelBox& within : changed) {
                const engine::PixelBox box = within.Within(shown);
                if (box.IsEmpty())
                    continue;
                RecordedPass& part = frame.passes.emplace_back(header);
                part.scissored = true;
                part.scissor = {{box.min.x, box.min.y, box.max.x, box.max.y}};
                AddTriangles(frame, part, pass, list, &box, std::exchange(first, false));
            }
    }

    /// Adds the triangles of the list that touch `box`, or all of them; the triangles left out are counted where
    /// `first`, once for the pass however many boxes it has.
    static void AddTriangles(RecordedFrame& frame, RecordedPass& recorded, const engine::RenderPass& pass,
                             const engine::DrawList& list, const engine::PixelBox* box, bool first = true)
    {
        const engine::Vec2 centre = pass.view.Center();
        const engine::Vec2 scale = 2.f / pass.view.Size();
        const std::span<const engine::DrawVertex> vertices = list.Vertices();
        const auto touches = [&](const std::uint32_t* corners) {
            engine::Vec2 min = vertices[corners[0]].position, max = min;
            for (int i = 1; i < 3; ++i) {
                min = glm::min(min, vertices[corners[i]].position);
                max = glm::max(max, vertices[corners[i]].position);
            }
            return box->Overlaps(engine::Damage::PixelsOf(min, max, pass.view, pass.targetSize));
        };
        std::vector<std::uint32_t> indices;
        // A veil that the pass folds into what lies beneath it is not drawn.
        const engine::Veil* veil = engine::FoldedVeil(pass, list);
        for (std::size_t place = 0; const engine::Batch& batch : list.Batches()) {
            if (veil && place++ == veil->batch)
                continue;
            indices.clear();
            batch.AppendIndices(indices);
            if (batch.state.stencil.action != engine::Stencil::Action::Draw) {
                if (first)
                    frame.maskTriangles += std::int32_t(indices.size() / 3);
                continue;
            }
            if (first && batch.shader && batch.shader->ReadsScreen())
                ++frame.screenCopies;
            const engine::BlendMode blend = BlendOf(batch);
            if (recorded.runs.empty() || recorded.runs.back().blend != blend)
                recorded.runs.push_back({blend, {}});
            std::vector<RecordedVertex>& run = recorded.runs.back().vertices;
            const engine::Texture* texture = batch.state.texture;
            const engine::Vec2 texels = texture ? engine::Vec2(texture->Size()) : engine::Vec2(1);
            for (std::size_t triangle = 0; triangle + 3 <= indices.size(); triangle += 3) {
                if (box && !touches(&indices[triangle]))
                    continue;
                for (std::size_t corner = triangle; corner < triangle + 3; ++corner) {
                    const engine::DrawVertex& vertex = vertices[indices[corner]];
                    const engine::Vec2 clip = (vertex.position - centre) * scale;
                    run.push_back({clip.x,
                                   clip.y,
                                   vertex.uv.x * texels.x,
                                   vertex.uv.y * texels.y,
                                   {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                                   vertex.glow});
                }
            }
        }
    }

    std::vector<RecordedFrame> _frames;
    std::map<const engine::Texture*, std::int32_t> _targets;
};

} // namespace bench
