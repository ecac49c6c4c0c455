/*
 * Flattens ImGui's command lists into the engine's draw list, one commit for each command that
 * leaves something visible. `PaintImGui` walks the commands in order, so later ones are added
 * after those they cover, and gives each a fresh `CommandPainter` holding its clip rectangle. The
 * painter drops, passes or cuts each triangle, collects vertices and indices, and hands them over
 * in `CommitTo`. Cutting is done in ImGui's own space with y down; the flip to y up and the
 * premultiplying of colour come last, in `VertexOf`.
 */
#include "engine/imgui/imgui_painter.h"

#include "engine/render/texture.h"

#include <imgui.h>

namespace engine {
namespace {

/// A corner of a triangle while it is cut: in ImGui's own space, colour straight.
struct Corner {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;

    static Corner Of(const ImDrawVert& vertex)
    {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        return {{vertex.pos.x, vertex.pos.y}, {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}};
    }

    static Corner Between(const Corner& a, const Corner& b, float t)
    {
        return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)};
    }
};

using Polygon = std::vector<Corner>;

/// Keeps the part of `polygon` on the inner side of one edge: `axis` 0 for x, 1 for y, `keepBelow` for the side of
/// smaller values.
void CutAt(Polygon& polygon, Polygon& scratch, int axis, float edge, bool keepBelow)
{
    // Walks the sides of the polygon in order: a corner inside is kept, and a side that crosses
    // the edge adds the crossing point. A convex polygon grows by at most one corner for each cut,
    // so a triangle cut at four edges has at most seven. An empty polygon stays empty.
    scratch.clear();
    const auto inside = [&](const Corner& corner) {
        return keepBelow ? corner.position[axis] <= edge : corner.position[axis] >= edge;
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        if (inside(from))
            scratch.push_back(from);
        if (inside(from) != inside(to)) {
            // The two ends lie on different sides of the edge, so their coordinates differ and the
            // divisor is not zero. From 4 to 16 with the edge at 10, t is 6 / 12 = 0.5.
            const float t = (edge - from.position[axis]) / (to.position[axis] - from.position[axis]);
            scratch.push_back(Corner::Between(from, to, t));
        }
    }
    // Swapping returns the result and keeps both buffers' memory for the next cut.
    polygon.swap(scratch);
}

/// Writes the triangles of one command into a list, in the engine's space.
class CommandPainter {
public:
    CommandPainter(float screenHeight, const ImVec4& clip) : _height(screenHeight), _clip(clip) {}

    void Add(const ImDrawVert& a, const ImDrawVert& b, const ImDrawVert& c)
    {
        const float minX = std::min({a.pos.x, b.pos.x, c.pos.x}), maxX = std::max({a.pos.x, b.pos.x, c.pos.x});
        const float minY = std::min({a.pos.y, b.pos.y, c.pos.y}), maxY = std::max({a.pos.y, b.pos.y, c.pos.y});
        // Wholly outside. A triangle that merely touches the rectangle's edge covers nothing in it
        // and is dropped too.
        if (maxX <= _clip.x || minX >= _clip.z || maxY <= _clip.y || minY >= _clip.w)
            return;
        if (minX >= _clip.x && maxX <= _clip.z && minY >= _clip.y && maxY <= _clip.w) {
            const Corner whole[] = {Corner::Of(a), Corner::Of(b), Corner::Of(c)};
            Fan(whole);
            return;
        }
        _polygon.assign({Corner::Of(a), Corner::Of(b), Corner::Of(c)});
        CutAt(_polygon, _scratch, 0, _clip.x, false);
        CutAt(_polygon, _scratch, 0, _clip.z, true);
        CutAt(_polygon, _scratch, 1, _clip.y, false);
        CutAt(_polygon, _scratch, 1, _clip.w, true);
        // Bounds can overlap the rectangle where the triangle itself does not, so the cuts may
        // leave nothing to draw.
        if (_polygon.size() >= 3)
            Fan(_polygon);
    }

    void CommitTo(DrawList& list, const Texture* texture)
    {
        if (_vertices.empty())
            return;
        std::copy(_vertices.begin(), _vertices.end(), list.Reserve(_vertices.size()));
        list.Commit({.texture = texture}, _vertices.size(), _triangles);
    }

private:
    // Splits a convex polygon into triangles that share its first corner. With five corners and
    // `first` at 10 they are 10 11 12, 10 12 13 and 10 13 14.
    void Fan(std::span<const Corner> corners)
    {
        const auto first = std::uint32_t(_vertices.size());
        for (const Corner& corner : corners)
            _vertices.push_back(VertexOf(corner));
        for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
            _triangles.insert(_triangles.end(), {first, first + i, first + i + 1});
    }

    DrawVertex VertexOf(const Corner& corner) const
    {
        // Colour is multiplied by alpha before it is rounded to bytes: (1, 0.5, 0) at alpha 0.4
        // becomes 102, 51, 0, 102.
        const glm::vec4 color = glm::clamp(corner.color, 0.f, 1.f);
        const glm::vec3 premultiplied = glm::vec3(color) * color.a;
        // In a display 600 high, a y of 10 from the top becomes 590 from the bottom; v is turned
        // over in the same way.
        return {.position = {corner.position.x, _height - corner.position.y},
                .uv = {corner.uv.x, 1 - corner.uv.y},
                .color = Pixel(glm::round(glm::vec4(premultiplied, color.a) * 255.f))};
    }

    float _height;
    // Left, top, right and bottom, in ImGui's space.
    ImVec4 _clip;
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _triangles;
    Polygon _polygon, _scratch;
};

} // namespace

void PaintImGui(const ImDrawData& data, DrawList& into)
{
    const float height = data.DisplaySize.y;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        for (const ImDrawCmd& command : list.CmdBuffer) {
            if (command.UserCallback)
                continue;
            // One viewport, so ImGui's display starts at the origin.
            const ImVec4 clip = command.ClipRect;
            if (clip.z <= clip.x || clip.w <= clip.y)
                continue;
            CommandPainter painter(height, clip);
            // Indices count from the command's own vertex offset, so both offsets must be applied.
            const ImDrawIdx* indices = list.IdxBuffer.Data + command.IdxOffset;
            const ImDrawVert* vertices = list.VtxBuffer.Data + command.VtxOffset;
            for (unsigned i = 0; i + 2 < command.ElemCount; i += 3)
                painter.Add(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
            // The texture id is read back as a `Texture` pointer, so whoever gives ImGui an id
            // must store one there.
            painter.CommitTo(into, static_cast<const Texture*>(command.GetTexID()));
        }
    }
}

} // namespace engine
