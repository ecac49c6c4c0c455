#include "engine/render/frame/draw_list.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace engine {
namespace {

/// How many batches back triangles may move.
constexpr std::size_t LookBack = 16;

bool Overlaps(const Batch& batch, glm::vec2 min, glm::vec2 max)
{
    return min.x < batch.max.x && batch.min.x < max.x && min.y < batch.max.y && batch.min.y < max.y;
}

/// A shader that reads the screen may look anywhere, so nothing changes places with it.
bool ReadsScreen(const DrawState& state)
{
    return state.material && state.material->GetShader().ReadsScreen();
}

/// Adds the two triangles of the quad whose corners start at `first`.
void AppendQuad(Batch& batch, std::uint32_t first)
{
    batch.triangles.push_back(Batch::QuadBit | first);
    batch.indexCount += DrawList::QuadTriangles.size();
}

void AppendTriangles(Batch& batch, std::span<const std::uint32_t> indices, std::uint32_t first)
{
    const std::size_t end = batch.triangles.size();
    batch.triangles.resize(end + indices.size());
    std::uint32_t* into = batch.triangles.data() + end;
    for (const std::uint32_t index : indices)
        *into++ = first + index;
    batch.indexCount += std::uint32_t(indices.size());
}

} // namespace

void Batch::AppendIndices(std::vector<std::uint32_t>& into) const
{
    const std::size_t end = into.size();
    into.resize(end + indexCount);
    std::uint32_t* at = into.data() + end;
    for (const std::uint32_t entry : triangles) {
        if (!(entry & QuadBit)) {
            *at++ = entry;
            continue;
        }
        const std::uint32_t first = entry & ~QuadBit;
        for (const std::uint32_t corner : DrawList::QuadTriangles)
            *at++ = first + corner;
    }
}

void DrawList::Clear()
{
    _vertexCount = 0;
    _extraRuns.clear();
    _extras.clear();
    _batchCount = 0;
    _held.clear();
    _values.clear();
    _captured.clear();
    _pieces.clear();
    _pieceStates.clear();
    _placed = {};
    _pieceIndices.clear();
    _veil.reset();
    _firstOpenBatch = 0;
}

std::span<const Shader::Value> DrawList::ValuesOf(const Batch& batch) const
{
    if (!batch.shader)
        return {};
    return std::span(_values).subspan(batch.firstValue, batch.shader->Properties().size());
}

void DrawList::WriteExtras(std::vector<Vec4>& into) const
{
    into.assign(_vertexCount, Vec4(0));
    auto from = _extras.begin();
    for (const ExtraRun& run : _extraRuns) {
        std::copy_n(from, run.count, into.begin() + std::ptrdiff_t(run.firstVertex));
        from += std::ptrdiff_t(run.count);
    }
}

void DrawList::CopyFrom(const DrawList& other)
{
    Clear();
    _vertices.assign(other._vertices.begin(), other._vertices.begin() + std::ptrdiff_t(other._vertexCount));
    _vertexCount = other._vertexCount;
    _extraRuns = other._extraRuns;
    _extras = other._extras;
    if (_batches.size() < other._batchCount)
        _batches.resize(other._batchCount);
    std::copy_n(other._batches.begin(), other._batchCount, _batches.begin());
    _batchCount = other._batchCount;
    _held = other._held;
    _values = other._values;
    _captured = other._captured;
    _veil = other._veil;
}

bool DrawList::DrawsTheSameAs(const DrawList& other) const
{
    // A vertex has no padding, and every byte of it is written when it is painted.
    static_assert(sizeof(DrawVertex) == sizeof(DrawVertex::position) + sizeof(DrawVertex::uv) +
                                            sizeof(DrawVertex::color) + sizeof(DrawVertex::glow));
    const auto sameBatch = [](const Batch& a, const Batch& b) {
        return a.state == b.state && a.shader == b.shader && a.firstValue == b.firstValue && a.triangles == b.triangles;
    };
    return _veil == other._veil && _vertexCount == other._vertexCount &&
           std::memcmp(_vertices.data(), other._vertices.data(), _vertexCount * sizeof(DrawVertex)) == 0 &&
           _extraRuns == other._extraRuns && _extras == other._extras && _values == other._values &&
           std::ranges::equal(Batches(), other.Batches(), sameBatch);
}

bool DrawList::ReadsTime() const
{
    return std::ranges::any_of(Batches(), [](const Batch& batch) { return batch.shader && batch.shader->ReadsTime(); });
}

bool DrawList::ReadsScreen() const
{
    return std::ranges::any_of(Batches(),
                               [](const Batch& batch) { return batch.shader && batch.shader->ReadsScreen(); });
}

void DrawList::AddChangesSince(const DrawList& before, bool timeMoved, Damage& damage) const
{
    // Extras belong to vertices by their place in the list, so where any vertex has one, a batch whose shader reads
    // them is compared triangle by triangle only where the two lists keep the same places and the same extras; a batch
    // that reads none shows the same pixels whatever extras its vertices have.
    // Folded into what lies beneath it, a veil that came, went, moved to another batch or changed its colour leaves
    // another map on every pixel beneath it.
    if (_veil != before._veil)
        return damage.AddDrawn();
    const bool extras = HasExtras() || before.HasExtras();
    const bool extrasAlike = _extraRuns == before._extraRuns && _extras == before._extras;

    const auto bound = [](std::span<const DrawVertex> vertices, std::initializer_list<std::uint32_t> corners) {
        Vec2 min = vertices[*corners.begin()].position;
        Vec2 max = min;
        for (const std::uint32_t corner : corners) {
            min = glm::min(min, vertices[corner].position);
            max = glm::max(max, vertices[corner].position);
        }
        return Rect{min, max};
    };
    const auto same = [](const DrawVertex& a, const DrawVertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const std::span<const DrawVertex> nowVertices = Vertices();
    const std::span<const DrawVertex> wasVertices = before.Vertices();

    // Batches pair in their order. Those that only one of the two lists has, such as a sprite that has appeared or
    // gone, or one that a figure walking in front of another has split, change their own pixels, and the pairs go on
    // after them: any pairing in order draws the same pixels wherever the batches left unpaired do not reach.
    const auto sameState = [&](const Batch& a, const Batch& b) {
        return a.state == b.state && a.shader == b.shader && std::ranges::equal(ValuesOf(a), before.ValuesOf(b));
    };
    // The next pair, as few batches on from the last as there are.
    const auto resume = [&](std::size_t now, std::size_t then) -> std::optional<std::pair<std::size_t, std::size_t>> {
        constexpr std::size_t Farthest = 8;
        for (std::size_t skipped = 1; skipped <= 2 * Farthest; ++skipped)
            for (std::size_t ahead = skipped > Farthest ? skipped - Farthest : 0; ahead <= std::min(skipped, Farthest);
                 ++ahead) {
                const std::size_t a = now + ahead;
                const std::size_t b = then + skipped - ahead;
                if (a < _batchCount && b < before._batchCount && sameState(_batches[a], before._batches[b]))
                    return std::pair(a, b);
            }
        return std::nullopt;
    };
    std::size_t batch = 0;
    std::size_t was = 0;
    for (; batch < _batchCount && was < before._batchCount && !damage.IsAll(); ++batch, ++was) {
        if (!sameState(_batches[batch], before._batches[was])) {
            const auto next = resume(batch, was);
            if (!next)
                break;
            for (; batch < next->first; ++batch)
                damage.AddWorld(_batches[batch].min, _batches[batch].max);
            for (; was < next->second; ++was)
                damage.AddWorld(before._batches[was].min, before._batches[was].max);
        }
        const Batch& a = _batches[batch];
        const Batch& b = before._batches[was];
        const auto whole = [&] {
            damage.AddWorld(a.min, a.max);
            damage.AddWorld(b.min, b.max);
        };
        if (extras && a.shader && a.shader->ReadsExtra() && (!extrasAlike || a.triangles != b.triangles)) {
            whole();
            continue;
        }
        // A shader that reads the time changes all that it draws as the time moves.
        const bool moving = timeMoved && a.shader && a.shader->ReadsTime();
        if (a.triangles.size() != b.triangles.size()) {
            if (moving || !AddQuadsChangedSince(a, before, b, damage))
                whole();
            continue;
        }
        for (std::size_t entry = 0; entry < a.triangles.size();) {
            const bool quad = a.triangles[entry] & Batch::QuadBit;
            // A quad entry pairs with a quad entry, and the three of a triangle with three that are no quad's.
            const std::size_t length = quad ? 1 : 3;
            const auto isQuad = [](std::uint32_t index) { return (index & Batch::QuadBit) != 0; };
            if (entry + length > a.triangles.size() ||
                !std::ranges::all_of(std::span(&a.triangles[entry], length),
                                     [&](std::uint32_t i) { return isQuad(i) == quad; }) ||
                !std::ranges::all_of(std::span(&b.triangles[entry], length),
                                     [&](std::uint32_t i) { return isQuad(i) == quad; })) {
                whole();
                break;
            }
            Rect changedNow, changedWas;
            bool changed = moving;
            if (quad) {
                const std::uint32_t p = a.triangles[entry] & ~Batch::QuadBit;
                const std::uint32_t q = b.triangles[entry] & ~Batch::QuadBit;
                for (std::uint32_t corner = 0; corner < QuadCorners && !changed; ++corner)
                    changed = !same(nowVertices[p + corner], wasVertices[q + corner]);
                if (changed) {
                    changedNow = bound(nowVertices, {p, p + 1, p + 2, p + 3});
                    changedWas = bound(wasVertices, {q, q + 1, q + 2, q + 3});
                }
            } else {
                const std::uint32_t* p = &a.triangles[entry];
                const std::uint32_t* q = &b.triangles[entry];
                for (int corner = 0; corner < 3 && !changed; ++corner)
                    changed = !same(nowVertices[p[corner]], wasVertices[q[corner]]);
                if (changed) {
                    changedNow = bound(nowVertices, {p[0], p[1], p[2]});
                    changedWas = bound(wasVertices, {q[0], q[1], q[2]});
                }
            }
            entry += length;
            if (changed) {
                damage.AddWorld(changedNow.min, changedNow.max);
                damage.AddWorld(changedWas.min, changedWas.max);
            }
        }
    }
    // Past the first batch of another state the two lists no longer pair: all that either draws from there on counts.
    for (std::size_t rest = batch; rest < _batchCount; ++rest)
        damage.AddWorld(_batches[rest].min, _batches[rest].max);
    for (std::size_t rest = was; rest < before._batchCount; ++rest)
        damage.AddWorld(before._batches[rest].min, before._batches[rest].max);
}

/// Where two batches of quads alone differ in their number, as when a sprite has joined or left, the quads that the two
/// begin and end with alike are passed over and the rest count. Answers false for batches with other triangles.
bool DrawList::AddQuadsChangedSince(const Batch& batch, const DrawList& before, const Batch& was, Damage& damage) const
{
    const auto allQuads = [](const Batch& b) {
        return std::ranges::all_of(b.triangles, [](std::uint32_t entry) { return (entry & Batch::QuadBit) != 0; });
    };
    if (!allQuads(batch) || !allQuads(was))
        return false;
    const auto sameQuad = [&](std::uint32_t a, std::uint32_t b) {
        return std::memcmp(&_vertices[a & ~Batch::QuadBit], &before._vertices[b & ~Batch::QuadBit],
                           QuadCorners * sizeof(DrawVertex)) == 0;
    };
    const std::size_t shorter = std::min(batch.triangles.size(), was.triangles.size());
    std::size_t head = 0;
    while (head < shorter && sameQuad(batch.triangles[head], was.triangles[head]))
        ++head;
    std::size_t tail = 0;
    while (tail < shorter - head &&
           sameQuad(batch.triangles[batch.triangles.size() - 1 - tail], was.triangles[was.triangles.size() - 1 - tail]))
        ++tail;
    const auto addMiddle = [&](const DrawList& list, const Batch& b) {
        for (std::size_t entry = head; entry + tail < b.triangles.size(); ++entry) {
            const DrawVertex* corners = &list._vertices[b.triangles[entry] & ~Batch::QuadBit];
            Vec2 min = corners[0].position;
            Vec2 max = min;
            for (std::uint32_t corner = 1; corner < QuadCorners; ++corner) {
                min = glm::min(min, corners[corner].position);
                max = glm::max(max, corners[corner].position);
            }
            damage.AddWorld(min, max);
        }
    };
    addMiddle(*this, batch);
    addMiddle(before, was);
    return true;
}

void DrawList::Commit(const DrawState& state, std::size_t count, std::span<const std::uint32_t> triangles)
{
    if (count == 0 || triangles.empty())
        return;

    glm::vec2 min, max;
    Bound(count, min, max);
    AppendTriangles(Join(state, min, max), triangles, std::uint32_t(_vertexCount));
    _vertexCount += count;
}

void DrawList::CommitQuad(const DrawState& state, glm::vec2 min, glm::vec2 max)
{
    AppendQuad(Join(state, min, max), std::uint32_t(_vertexCount));
    _vertexCount += QuadCorners;
}

void DrawList::Defer(const DrawState& state, std::size_t count, std::span<const std::uint32_t> triangles)
{
    if (count == 0 || triangles.empty())
        return;

    const bool quad = count == QuadCorners && std::ranges::equal(triangles, QuadTriangles);
    DrawPiece& piece = _pieces.emplace_back(DrawPiece{.state = StateIndex(state),
                                                      .firstVertex = std::uint32_t(_vertexCount),
                                                      .vertexCount = std::uint32_t(count),
                                                      .firstIndex = std::uint32_t(_pieceIndices.size()),
                                                      .indexCount = quad ? 0 : std::uint32_t(triangles.size())});
    Bound(count, piece.min, piece.max);
    if (!quad)
        for (const std::uint32_t index : triangles)
            _pieceIndices.push_back(std::uint32_t(_vertexCount) + index);
    _vertexCount += count;
}

bool DrawList::FillsView(const DrawPiece& piece, const Rect& view) const
{
    if (piece.indexCount != 0 || !Covers(piece, view))
        return false;
    // Each corner lies on a corner of the bounds, and each of the four is taken, so the quad is the whole rectangle.
    unsigned corners = 0;
    for (const DrawVertex& vertex : std::span(_vertices).subspan(piece.firstVertex, QuadCorners)) {
        const bool right = vertex.position.x == piece.max.x;
        const bool top = vertex.position.y == piece.max.y;
        if ((!right && vertex.position.x != piece.min.x) || (!top && vertex.position.y != piece.min.y) ||
            vertex.glow != 0)
            return false;
        corners |= 1u << (unsigned(right) + 2 * unsigned(top));
    }
    return corners == 0b1111;
}

bool DrawList::Hides(std::size_t index, const Rect& view) const
{
    const DrawPiece& piece = _pieces[index];
    if (!FillsView(piece, view))
        return false;
    const DrawState& state = _pieceStates[piece.state];
    if (!state.texture || !state.texture->IsOpaque() || state.material || state.stencil != Stencil())
        return false;
    return std::ranges::all_of(std::span(_vertices).subspan(piece.firstVertex, QuadCorners),
                               [](const DrawVertex& vertex) { return vertex.color.a == 255; });
}

bool DrawList::IsVeil(std::size_t index, const Rect& view) const
{
    const DrawPiece& piece = _pieces[index];
    if (!FillsView(piece, view))
        return false;
    const DrawState& state = _pieceStates[piece.state];
    if (state.texture || state.material || state.stencil != Stencil())
        return false;
    const std::span<const DrawVertex> corners = std::span(_vertices).subspan(piece.firstVertex, QuadCorners);
    return std::ranges::all_of(corners, [&](const DrawVertex& vertex) { return vertex.color == corners[0].color; });
}

bool DrawList::VeilCanFold(std::size_t index) const
{
    const DrawState& state = _pieceStates[_pieces[index].state];
    // A mask's shape writes no colour; a piece without a material shows its texture times its tint, blended normally,
    // which never sums past white. A material's own shader may give more colour than its alpha covers.
    if (state.stencil.action != Stencil::Action::Draw || !state.material)
        return true;
    const Shader& shader = state.material->GetShader();
    const BlendMode blend = shader.Blend();
    return !shader.ReadsScreen() && blend == BlendMode::Opaque;
}

bool DrawList::Glows(std::size_t index) const
{
    const DrawPiece& piece = _pieces[index];
    return std::ranges::any_of(std::span(_vertices).subspan(piece.firstVertex, piece.vertexCount),
                               [](const DrawVertex& vertex) { return vertex.glow != 0; });
}

bool DrawList::AnyPieceCovers(const Rect& view) const
{
    return std::ranges::any_of(_pieces, [&](const DrawPiece& piece) { return Covers(piece, view); });
}

bool DrawList::AnyVeil(const Rect& view) const
{
    for (std::size_t piece = 0; piece < _pieces.size(); ++piece)
        if (Covers(_pieces[piece], view) && IsVeil(piece, view))
            return true;
    return false;
}

void DrawList::Place(std::size_t index)
{
    const DrawPiece& piece = _pieces[index];
    // Pieces of one state come in runs. While the batch that the run joined is still the last, each of them would be
    // found to join it, which is known without looking.
    if (piece.state != _placed.state || _placed.batch + 1 != _batchCount) {
        const Batch& joined = BatchFor(_pieceStates[piece.state], piece.min, piece.max);
        _placed = {.state = piece.state, .batch = std::size_t(&joined - _batches.data())};
    }
    Batch& batch = Grow(_batches[_placed.batch], piece.min, piece.max);
    if (piece.indexCount == 0)
        return AppendQuad(batch, piece.firstVertex);
    const auto indices = std::span(_pieceIndices).subspan(piece.firstIndex, piece.indexCount);
    batch.triangles.insert(batch.triangles.end(), indices.begin(), indices.end());
    batch.indexCount += piece.indexCount;
}

void DrawList::PlaceVeil(std::size_t index)
{
    const DrawPiece& piece = _pieces[index];
    Batch& batch = NewBatch(_pieceStates[piece.state], piece.min, piece.max);
    AppendQuad(batch, piece.firstVertex);
    // As the shaders' vertex stage multiplies it.
    const glm::vec4 color = glm::vec4(_vertices[piece.firstVertex].color) / 255.f;
    _veil = Veil{.batch = _batchCount - 1, .color = {glm::vec3(color) * color.a, color.a}};
    _firstOpenBatch = _batchCount;
    _placed = {};
}

/// Measures the vertices just reserved.
void DrawList::Bound(std::size_t count, glm::vec2& min, glm::vec2& max) const
{
    const DrawVertex* vertices = _vertices.data() + _vertexCount;
    min = vertices[0].position;
    max = min;
    for (std::size_t i = 1; i < count; ++i) {
        min = {std::min(min.x, vertices[i].position.x), std::min(min.y, vertices[i].position.y)};
        max = {std::max(max.x, vertices[i].position.x), std::max(max.y, vertices[i].position.y)};
    }
}

/// The batch that the vertices within `min` and `max` join.
Batch& DrawList::Join(const DrawState& state, glm::vec2 min, glm::vec2 max)
{
    return Grow(BatchFor(state, min, max), min, max);
}

Batch& DrawList::Grow(Batch& batch, glm::vec2 min, glm::vec2 max)
{
    batch.min = {std::min(min.x, batch.min.x), std::min(min.y, batch.min.y)};
    batch.max = {std::max(max.x, batch.max.x), std::max(max.y, batch.max.y)};
    return batch;
}

Batch& DrawList::BatchFor(const DrawState& state, glm::vec2 min, glm::vec2 max)
{
    for (std::size_t back = 1; back <= std::min(LookBack, _batchCount - _firstOpenBatch); ++back) {
        Batch& earlier = _batches[_batchCount - back];
        if (earlier.state == state)
            return earlier;
        if (Overlaps(earlier, min, max) || engine::ReadsScreen(earlier.state) || engine::ReadsScreen(state))
            break;
    }
    return NewBatch(state, min, max);
}

Batch& DrawList::NewBatch(const DrawState& state, glm::vec2 min, glm::vec2 max)
{
    if (_batchCount == _batches.size())
        _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.state = state;
    batch.triangles.clear();
    batch.indexCount = 0;
    batch.min = min;
    batch.max = max;
    Hold(state.texture);
    Capture(batch);
    return batch;
}

void DrawList::Hold(const Texture* texture)
{
    if (texture)
        _held.push_back(texture->shared_from_this());
}

/// Takes the material's values once per list, and holds its shader and the textures among its values.
void DrawList::Capture(Batch& batch)
{
    const Material* material = batch.state.material;
    batch.shader = material ? &material->GetShader() : nullptr;
    if (!material)
        return;
    const auto found = std::ranges::find(_captured, material, &std::pair<const Material*, std::uint32_t>::first);
    if (found != _captured.end()) {
        batch.firstValue = found->second;
        return;
    }
    batch.firstValue = std::uint32_t(_values.size());
    _captured.emplace_back(material, batch.firstValue);
    _values.insert(_values.end(), material->Values().begin(), material->Values().end());
    _held.push_back(material->SharedShader());
}

} // namespace engine
