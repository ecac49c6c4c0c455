#pragma once

#include "engine/render/frame/damage.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>

namespace engine {

class Material;

/// What a batch does with the stencil buffer, whose low bits count the nested masks that cover a pixel and whose top
/// bit says that a sprite mask covers it.
struct Stencil {
    enum class Action : std::uint8_t { Draw, EnterMask, LeaveMask, MarkSpriteMask };

    static constexpr std::uint8_t DepthBits = 0x7f;
    static constexpr std::uint8_t SpriteMaskBit = 0x80;

    Action action = Action::Draw;
    /// Only pixels whose `testedBits` equal those of `reference` are touched.
    std::uint8_t reference = 0;
    std::uint8_t testedBits = 0;

    bool operator==(const Stencil&) const = default;
};

/// A vertex as a list keeps it for the graphics card: a mesh's `Vertex` but for its `extra`, which few vertices have
/// and the list keeps apart, so that the thousands of sprites of a frame write and send less.
struct DrawVertex {
    Vec2 position{};
    Vec2 uv{};
    Pixel color{255, 255, 255, 255};
    float glow = 0;
};

/// Everything that must be the same for two triangles to share a draw call.
struct DrawState {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    Stencil stencil;

    bool operator==(const DrawState&) const = default;
};

/// One draw call.
struct Batch {
    /// Set in an entry of `triangles` that stands for the two triangles of a quad (`DrawList::QuadTriangles`), whose
    /// corners start at the vertex that the rest of it names.
    static constexpr std::uint32_t QuadBit = 1u << 31;

    /// How many vertex indices the batch draws.
    std::size_t IndexCount() const { return indexCount; }
    /// Adds the batch's vertex indices, three a triangle, to `into`.
    void AppendIndices(std::vector<std::uint32_t>& into) const;

    DrawState state;
    /// Three vertex indices a triangle, or one entry with `QuadBit` a quad: most of a frame is quads, which then cost
    /// one number each rather than six.
    std::vector<std::uint32_t> triangles;
    std::uint32_t indexCount = 0;
    glm::vec2 min{};
    glm::vec2 max{};
    /// The shader of `state.material`, and where the list keeps the values that the material had when it was painted.
    const Shader* shader = nullptr;
    std::uint32_t firstValue = 0;
};

/// A quad of one flat colour over the whole view, drawn with normal blending after all that its list draws before it.
/// It maps every pixel beneath it alike, `dst' = color + (1 - color.a) * dst`, so the device may instead apply that map
/// to each of those batches as it draws them, and to the clearing, and leave the veil itself out: a whole screen of
/// pixels fewer to blend, for the same picture within rounding.
struct Veil {
    /// The batch that draws the veil alone; every batch before it lies beneath it.
    std::size_t batch = 0;
    /// Multiplied by its alpha.
    glm::vec4 color{};

    bool operator==(const Veil&) const = default;
};

/// Triangles whose vertices lie in a list already but which have no place in its order yet: painting them as the walk
/// meets their renderers, while those are at hand, and placing them once sorted spares a second trip through the
/// scene's memory. Thousands are written and read back each frame, so a piece names its state by its place in the
/// list's few distinct states rather than carrying it.
struct DrawPiece {
    std::uint32_t state = 0;
    glm::vec2 min{};
    glm::vec2 max{};
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    /// In the list's store of pieces' indices, which count from the list's first vertex. A quad, the most common piece
    /// by far, keeps none: its two triangles are `DrawList::QuadTriangles`.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// The triangles of one camera's picture in world space, gathered into few draw calls. It keeps its memory from frame
/// to frame.
///
/// A list is all that the render thread needs to draw it while the main thread goes on: it holds the textures and the
/// shaders that it draws until it is cleared, and a copy of the values of each material, which the game may change
/// meanwhile. The render thread reads no material.
///
/// Triangles join an earlier batch of their state when nothing drawn since lies under them, so a row of buttons and
/// their captions takes two calls, not two each. A batch reads one texture: on a software renderer a shader that
/// chose among several for each pixel would cost twice what the extra draw calls do.
class DrawList {
public:
    /// The two triangles of the corners of a rectangle, given in turn around it.
    static constexpr std::array<std::uint32_t, 6> QuadTriangles{0, 1, 2, 2, 3, 0};

    void Clear();

    /// Room for `count` vertices, to be filled and then passed to `Commit`.
    DrawVertex* Reserve(std::size_t count)
    {
        if (_vertexCount + count > _vertices.size())
            _vertices.resize(2 * (_vertexCount + count));
        return _vertices.data() + _vertexCount;
    }
    /// Room for the `extra` of the `count` vertices reserved, to be filled before they are passed on. Vertices given
    /// none have an `extra` of zero.
    Vec4* ReserveExtras(std::size_t count)
    {
        _extraRuns.push_back({std::uint32_t(_vertexCount), std::uint32_t(count)});
        const std::size_t first = _extras.size();
        _extras.resize(first + count);
        return _extras.data() + first;
    }
    /// Adds the reserved vertices; `triangles` counts from the first of them.
    void Commit(const DrawState& state, std::size_t count, std::span<const std::uint32_t> triangles);
    /// Adds four reserved vertices, the corners of a quad in turn around it, whose bounds the painter knows already.
    void CommitQuad(const DrawState& state, glm::vec2 min, glm::vec2 max);
    /// Keeps the reserved vertices as the next piece, to be drawn when `Place` gives it its turn.
    void Defer(const DrawState& state, std::size_t count, std::span<const std::uint32_t> triangles);
    /// The same for four reserved vertices that make a quad, within `min` and `max`.
    void DeferQuad(const DrawState& state, glm::vec2 min, glm::vec2 max)
    {
        // Made where it lands, once: a piece put together first and then copied whole is read back before the writes
        // that made it have settled, and one made blank and then filled is written twice.
        _pieces.emplace_back(StateIndex(state), min, max, std::uint32_t(_vertexCount), QuadCorners);
        _vertexCount += QuadCorners;
    }
    std::size_t PieceCount() const { return _pieces.size(); }
    /// Whether the deferred piece, drawn outside any mask, leaves nothing of what was drawn before it to be seen within
    /// `view`: a quad upright over all of it, of a texture that is wholly opaque, drawn with the plain shader at full
    /// opacity.
    bool Hides(std::size_t piece, const Rect& view) const;
    /// Whether the deferred piece, drawn outside any mask, could be a veil over `view`: a quad upright over all of it,
    /// without a texture or a material, whose corners share one colour and have no glow.
    bool IsVeil(std::size_t piece, const Rect& view) const;
    /// Whether what a veil does to the deferred piece, drawn beneath it, can be done by the piece's own shader instead,
    /// its glow aside: so for a piece without a material, or of a material that blends opaquely, but not for one that
    /// adds, multiplies or screens what lies beneath it, reads it, or may give more colour than its alpha covers. Light
    /// that sums past white over a pixel is held at white before a veil darkens it, which no shader of the piece can
    /// know.
    bool VeilCanFold(std::size_t piece) const;
    /// Whether a vertex of the deferred piece glows, adding light as `VeilCanFold` says a veil cannot be folded into.
    bool Glows(std::size_t piece) const;
    /// Where the deferred piece's state lies among `PieceStates`.
    std::uint32_t StateOf(std::size_t piece) const { return _pieces[piece].state; }
    /// Whether any deferred piece reaches over all of `view`, as a piece that `Hides` it must: most frames have none,
    /// which this tells reading the pieces in the order they lie.
    bool AnyPieceCovers(const Rect& view) const;
    /// Whether any deferred piece `IsVeil` over `view`.
    bool AnyVeil(const Rect& view) const;
    int TrianglesOf(std::size_t piece) const
    {
        const DrawPiece& deferred = _pieces[piece];
        return deferred.indexCount == 0 ? 2 : int(deferred.indexCount / 3);
    }
    /// The states of all the pieces deferred, those left hidden among them too.
    std::span<const DrawState> PieceStates() const { return _pieceStates; }
    /// Draws a deferred piece after all that has been committed or placed so far.
    void Place(std::size_t piece);
    /// Places a piece that `IsVeil` as the veil of all placed so far: in a batch of its own, which nothing placed
    /// after it joins, and no triangle placed after it joins a batch from before it.
    void PlaceVeil(std::size_t piece);
    /// The veil over the batches before it, if one was placed.
    const std::optional<Veil>& GetVeil() const { return _veil; }
    /// Asks for the memory that placing the piece will read.
    void PrefetchPiece(std::size_t piece) const
    {
        const DrawPiece* ahead = _pieces.data() + piece;
        __builtin_prefetch(ahead);
        __builtin_prefetch(reinterpret_cast<const char*>(ahead + 1) - 1);
    }

    std::span<const DrawVertex> Vertices() const { return {_vertices.data(), _vertexCount}; }
    /// Whether any vertex has an `extra`.
    bool HasExtras() const { return !_extraRuns.empty(); }
    /// Makes `into` the `extra` of every vertex.
    void WriteExtras(std::vector<Vec4>& into) const;
    std::span<const Batch> Batches() const { return {_batches.data(), _batchCount}; }
    /// The values of the batch's material as it was painted, in the order of its shader's properties.
    std::span<const Shader::Value> ValuesOf(const Batch& batch) const;

    /// Makes this list the same as `other`, keeping its own memory.
    void CopyFrom(const DrawList& other);
    /// Whether drawing it would give the same pixels as `other` in every pass, its shaders' time aside: the same
    /// vertices, batches, materials' values and veil.
    bool DrawsTheSameAs(const DrawList& other) const;
    /// Whether one of its batches has a shader that reads `_Time`.
    bool ReadsTime() const;
    /// Whether one of its batches has a shader that reads the picture beneath it.
    bool ReadsScreen() const;
    /// Adds to `damage` every part of the target where drawing this list may leave other pixels than drawing `before`
    /// left, in the same pass; `timeMoved` says that the time that shaders read differs. Batches are paired in their
    /// order: where the two have the same state, only the triangles that differ count, else all that follows. A veil
    /// that differs changes every pixel, since a device may fold it into all that lies beneath it.
    void AddChangesSince(const DrawList& before, bool timeMoved, Damage& damage) const;

private:
    static constexpr std::uint32_t QuadCorners = 4;
    /// How many of the latest distinct states a piece's state is looked for among before it is added anew.
    static constexpr std::size_t StatesSearched = 8;

    std::uint32_t StateIndex(const DrawState& state)
    {
        const std::size_t count = _pieceStates.size();
        for (std::size_t back = 1; back <= std::min(count, StatesSearched); ++back)
            if (_pieceStates[count - back] == state)
                return std::uint32_t(count - back);
        _pieceStates.push_back(state);
        return std::uint32_t(count);
    }
    void Bound(std::size_t count, glm::vec2& min, glm::vec2& max) const;
    static bool Covers(const DrawPiece& piece, const Rect& view)
    {
        return !(piece.min.x > view.min.x || piece.min.y > view.min.y || piece.max.x < view.max.x ||
                 piece.max.y < view.max.y);
    }
    /// Whether the piece is a quad that is the whole of a rectangle over all of `view`, with its corners' glow zero.
    bool FillsView(const DrawPiece& piece, const Rect& view) const;
    bool AddQuadsChangedSince(const Batch& batch, const DrawList& before, const Batch& was, Damage& damage) const;
    Batch& Join(const DrawState& state, glm::vec2 min, glm::vec2 max);
    static Batch& Grow(Batch& batch, glm::vec2 min, glm::vec2 max);
    Batch& BatchFor(const DrawState& state, glm::vec2 min, glm::vec2 max);
    Batch& NewBatch(const DrawState& state, glm::vec2 min, glm::vec2 max);
    void Hold(const Texture* texture);
    void Capture(Batch& batch);

    /// Vertices that have an `extra`, whose values follow one another in `_extras`.
    struct ExtraRun {
        std::uint32_t firstVertex = 0;
        std::uint32_t count = 0;

        bool operator==(const ExtraRun&) const = default;
    };

    std::vector<DrawVertex> _vertices;
    std::size_t _vertexCount = 0;
    std::vector<ExtraRun> _extraRuns;
    std::vector<Vec4> _extras;
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    std::vector<std::shared_ptr<const void>> _held;
    std::vector<Shader::Value> _values;
    /// Each material that the list has taken values of, and where they start.
    std::vector<std::pair<const Material*, std::uint32_t>> _captured;
    std::vector<DrawPiece> _pieces;
    /// The states that the pieces name.
    std::vector<DrawState> _pieceStates;
    /// Where the last piece placed went.
    struct Placed {
        std::uint32_t state = ~0u;
        std::size_t batch = 0;
    } _placed;
    std::vector<std::uint32_t> _pieceIndices;
    std::optional<Veil> _veil;
    /// The first batch that triangles may join: those before a veil are closed.
    std::size_t _firstOpenBatch = 0;
};

} // namespace engine
