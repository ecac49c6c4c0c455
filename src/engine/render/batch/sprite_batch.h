#pragma once

#include "engine/render/frame/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class BatchedSprite;

/// Draws the still sprites of one subtree as a few meshes, one for each square chunk of the plane and page of art. A
/// chunk's mesh is made again only when one of its sprites changes, and what lies outside the view costs a bounds test
/// per chunk. The nodes below the batch are not walked while drawing: only `BatchedSprite`s show there, all at the
/// batch's depth, sorting layer and order (as they were when their chunk was made), and in the order in which they
/// joined it.
///
/// Meant for ground: thousands of tiles that do not move. When the main camera shows less detail than
/// `CachePixelsPerUnit`, each chunk is drawn as one picture of itself, made at that density when it is first seen that
/// way and again after it changes, so that a wide view costs a quad per chunk instead of thousands of triangles.
class SpriteBatch final : public SortedDrawable {
public:
    static void Describe(Fields<SpriteBatch>& fields);

    SpriteBatch();
    ~SpriteBatch() override;

    /// The side of a chunk, in world units. Changing it takes effect for sprites that join afterwards.
    float ChunkSize() const { return _chunkSize; }
    void SetChunkSize(float size) { _chunkSize = size; }
    /// 0 never draws from pictures.
    float CachePixelsPerUnit() const { return _cachePixelsPerUnit; }
    void SetCachePixelsPerUnit(float density) { _cachePixelsPerUnit = density; }

    void Contribute(NodeDrawing& drawing) override;

    /// How many chunks hold sprites, and how many of them have been rebuilt since the batch was made.
    int ChunkCount() const { return int(_chunks.size()); }
    int Rebuilds() const { return _rebuilds; }
    /// How many pictures of chunks have been made.
    int Bakes() const { return _bakes; }

    /// Rebuilds the chunks whose sprites have changed, as drawing does; `Rebuilds` counts them.
    void RefreshChunks();
    /// Whether the last frame drew the chunks from their pictures rather than from their meshes.
    bool DrawsFromPictures() const { return _drawCached; }
    /// Calls `each` with the world bounds of every diamond that the chunks drew opaque when they were last rebuilt: a
    /// `BatchShape::Diamond` sprite at full alpha, of a chunk at full alpha with the plain material, whose picture is
    /// opaque wherever the diamond reads it (but for the smoothing of its tips' last pixel); and with the surface that
    /// draws it. Drawn from meshes, chunks meet edge to edge, and the whole batch is one surface; drawn from their
    /// pictures, each chunk is a surface of its own, since where two of them meet, a little of what lies under them
    /// shows through. Reads the pictures of sprites it has not met.
    void ForEachOpaqueDiamond(const std::function<void(const Rect& diamond, const void* surface)>& each);

private:
    friend class BatchedSprite;
    class Chunk;

    void Join(BatchedSprite& sprite);
    void Leave(BatchedSprite& sprite);
    void Changed(BatchedSprite& sprite);
    Chunk& ChunkAt(Vec2 worldPoint);
    bool FillsDiamond(const SpritePtr& sprite, std::unordered_map<const Texture*, Bitmap>& pictures);

    /// A frame makes pictures of chunks until they have taken this many vertices, since what a picture costs is its
    /// triangles; chunks that wait for theirs are drawn as meshes meanwhile.
    static constexpr std::size_t BakedVerticesPerFrame = 8192;

    float _chunkSize = 256;
    float _cachePixelsPerUnit = 0;
    /// Whether this frame's chunks are drawn from their pictures, and how many vertices more may be baked in it.
    bool _drawCached = false;
    std::size_t _bakeVerticesLeft = 0;
    int _bakes = 0;
    DrawList _bakeList;
    std::unordered_map<std::uint64_t, Ref<Chunk>> _chunks;
    std::vector<Renderer*> _renderers;
    int _rebuilds = 0;
    std::uint64_t _nextTicket = 0;
    /// Of each sprite met, whether its picture fills its diamond; the pointer keeps a sprite that has gone apart from
    /// a new one at its address.
    struct Filling {
        std::weak_ptr<const Sprite> sprite;
        bool fills = false;
    };
    std::unordered_map<const Sprite*, Filling> _fillings;
};

/// How a `BatchedSprite` covers its picture.
enum class BatchShape {
    /// The whole rectangle, or the outline around its visible texels where the sprite has one.
    Quad,
    /// Only the diamond between the middles of its edges, which halves the pixels of a ground tile.
    Diamond,
};

/// A sprite with its pivot on its node, drawn by the nearest `SpriteBatch` above it. Its place is read when it joins
/// and when `Moved` is called; everything else it notices by itself. Disabling it hides it. A hidden batch keeps its
/// meshes, so showing it again builds nothing.
class BatchedSprite final : public Component {
public:
    static void Describe(Fields<BatchedSprite>& fields);

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip);
    BatchShape Shape() const { return _shape; }
    void SetShape(BatchShape shape);

    /// Tells the batch that the node has moved.
    void Moved();

    /// What it covers, in world units.
    Rect WorldBounds() const;

private:
    friend class SpriteBatch;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Touch();
    /// `outlined` where the chunk draws with the plain material, which shows nothing where the texels are transparent.
    void AddTo(Mesh& mesh, const Affine& worldToChunk, bool outlined) const;

    SpritePtr _sprite;
    Color _color;
    bool _flipX = false;
    BatchShape _shape = BatchShape::Quad;

    Ref<SpriteBatch> _batch;
    SpriteBatch::Chunk* _chunk = nullptr;
    std::uint64_t _ticket = 0;
    /// Whether the chunk's mesh shows it.
    bool _drawnLive = false;
};

} // namespace engine
