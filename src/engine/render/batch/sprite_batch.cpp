/*
 * Gathers sprites that hold still into square chunks and draws each chunk as ready-made meshes, or
 * as one cached picture in a wide view. A sprite looks for its batch when enabled and joins it;
 * later changes only mark its chunk dirty. Contribute picks meshes or pictures for the frame,
 * refills the baking budget, rebuilds the dirty chunks and hands over those with members, which
 * are then ready for Draw. Chunks hold bare pointers to their sprites, so a sprite has to leave
 * its batch before it dies.
 */
#include "engine/render/batch/sprite_batch.h"

#include "engine/assets/asset_codecs.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

#include <algorithm>
#include <cmath>

namespace engine {

REGISTER_COMPONENT(SpriteBatch);
REGISTER_COMPONENT(BatchedSprite);

/// The sprites of one square of the plane, kept in joining order, with a mesh for each page of art.
class SpriteBatch::Chunk final : public Renderer {
public:
    explicit Chunk(SpriteBatch& batch) : _batch(batch) {}

    void Add(BatchedSprite& sprite)
    {
        _members.push_back(&sprite);
        _dirty = true;
    }

    void Remove(BatchedSprite& sprite)
    {
        std::erase(_members, &sprite);
        _dirty = true;
    }

    void Touch() { _dirty = true; }

    /// Returns whether it was rebuilt.
    bool Refresh()
    {
        if (!_dirty)
            return false;
        _dirty = false;
        for (Page& page : _pages)
            page.mesh.Clear();
        // Add appends at the end, and Moved puts the old ticket back only after that, so the order
        // is restored here: tickets 0, 2, 1 after sprite 1 has moved become 0, 1, 2 again.
        std::ranges::sort(_members, {}, &BatchedSprite::_ticket);
        const Affine worldToChunk = GetNode().LocalToWorld().Inverse();
        _bounds = {};
        bool first = true;
        for (BatchedSprite* member : _members) {
            // Noted for members without a sprite too, since OnEnabled and ForEachOpaqueDiamond go
            // by what this rebuild saw, not by the state of the moment.
            member->_drawnLive = member->IsLive();
            if (!member->_sprite || !member->_drawnLive)
                continue;
            member->AddTo(PageFor(member->_sprite->texture.get()).mesh, worldToChunk, !GetMaterial());
            const Rect bounds = worldToChunk.Bounds(member->WorldBounds());
            // The first rectangle replaces the default one instead of joining it; otherwise a lone
            // tile spanning 300 to 364 could get bounds stretched back to the origin.
            _bounds = first ? bounds : _bounds.Joined(bounds);
            first = false;
        }
        std::erase_if(_pages, [](const Page& page) { return page.mesh.vertices.empty(); });
        _pictureDirty = true;
        _opaqueKnown = false;
        return true;
    }

    bool Empty() const { return _members.empty(); }
    Rect LocalBounds() const override { return _bounds; }

    void ForEachOpaqueDiamond(std::unordered_map<const Texture*, Bitmap>& pictures, const void* surface,
                              const std::function<void(const Rect&, const void*)>& each)
    {
        if (GetColor().a < 1 || GetMaterial())
            return;
        if (!_opaqueKnown) {
            _opaque.clear();
            for (BatchedSprite* member : _members)
                if (member->_drawnLive && member->_sprite && member->_shape == BatchShape::Diamond &&
                    member->_color.a >= 1 && _batch.FillsDiamond(member->_sprite, pictures))
                    _opaque.push_back(member->WorldBounds());
            _opaqueKnown = true;
        }
        for (const Rect& diamond : _opaque)
            each(diamond, surface ? surface : this);
    }

    void Draw(Painter& painter) override
    {
        // An outdated picture is never shown: with budget left it is baked first, and without any
        // the meshes below stand in. A current picture needs no budget.
        if (_batch._drawCached && (!_pictureDirty || _batch._bakeVerticesLeft > 0)) {
            if (_pictureDirty)
                Bake();
            // Bake draws the meshes without the chunk's colour, which is applied here, so a new
            // tint needs no new picture.
            painter.DrawQuad(_picture.get(), _bounds, {{0, 0}, {1, 1}}, GetColor());
            return;
        }
        for (const Page& page : _pages)
            painter.DrawMesh(page.texture, page.mesh, GetColor());
    }

private:
    struct Page {
        // Serves as a key and owns nothing. Once a sprite has been swapped out it may dangle until
        // Refresh drops the page, which compares the address without following it.
        const Texture* texture;
        Mesh mesh;
    };

    Page& PageFor(const Texture* texture)
    {
        for (Page& page : _pages)
            if (page.texture == texture)
                return page;
        return _pages.emplace_back(Page{texture, {}});
    }

    void Bake()
    {
        std::size_t vertices = 0;
        for (const Page& page : _pages)
            vertices += page.mesh.vertices.size();
        // Stops at zero, since the count is unsigned. A chunk may exceed the budget: with 100
        // vertices left, one of 5000 is still baked whole, and the next outdated one has to wait.
        _batch._bakeVerticesLeft -= std::min(_batch._bakeVerticesLeft, vertices);
        ++_batch._bakes;
        const glm::ivec2 size = glm::max(glm::ivec2(glm::ceil(_bounds.Size() * _batch._cachePixelsPerUnit)), 1);
        if (!_picture || _picture->Size() != size)
            _picture = Texture::RenderTarget(size);
        DrawList& list = _batch._bakeList;
        list.Clear();
        Painter painter(list);
        const Affine& toWorld = GetNode().LocalToWorld();
        painter.Reset(toWorld, GetMaterial().get());
        for (const Page& page : _pages)
            painter.DrawMesh(page.texture, page.mesh);
        RenderSystem::Current().DrawInto(*_picture, toWorld.Bounds(_bounds), list);
        _pictureDirty = false;
    }

    SpriteBatch& _batch;
    std::vector<BatchedSprite*> _members;
    std::vector<Page> _pages;
    Rect _bounds;
    bool _dirty = false;
    TexturePtr _picture;
    bool _pictureDirty = true;
    /// The world bounds of the members drawn as opaque diamonds, once asked for since the last rebuild.
    std::vector<Rect> _opaque;
    bool _opaqueKnown = false;
};

void SpriteBatch::Describe(Fields<SpriteBatch>& fields)
{
    fields.Include<SortedDrawable>();
    fields.Add("chunkSize", &SpriteBatch::_chunkSize);
    fields.Add("cachePixelsPerUnit", &SpriteBatch::_cachePixelsPerUnit);
}

SpriteBatch::SpriteBatch() = default;
SpriteBatch::~SpriteBatch() = default;

void SpriteBatch::Contribute(NodeDrawing& drawing)
{
    const Camera* main = Camera::Main();
    // Pixels per world unit: 1080 pixels at a size of 2160 give 1080 / 4320 = 0.25, which at a
    // cache density of 0.5 selects pictures. Without a main camera it is 0 and the meshes are
    // drawn.
    const float shown = main ? float(main->PixelSize().y) / (2 * main->Size()) : 0;
    _drawCached = _cachePixelsPerUnit > 0 && shown > 0 && shown <= _cachePixelsPerUnit;
    _bakeVerticesLeft = BakedVerticesPerFrame;
    // Has to come before the chunks are handed over, since it settles their bounds and pages and
    // marks which pictures are outdated.
    RefreshChunks();
    _renderers.clear();
    for (auto& [key, chunk] : _chunks)
        if (chunk && !chunk->Empty())
            _renderers.push_back(chunk.Get());
    drawing.renderers.insert(drawing.renderers.end(), _renderers.begin(), _renderers.end());
    // The chunks sit on child nodes and were handed over above, so the children must not be drawn
    // a second time by themselves.
    drawing.drawsChildren = true;
}

void SpriteBatch::RefreshChunks()
{
    for (auto& [key, chunk] : _chunks)
        if (chunk && chunk->Refresh())
            ++_rebuilds;
}

void SpriteBatch::ForEachOpaqueDiamond(const std::function<void(const Rect& diamond, const void* surface)>& each)
{
    // The pictures of the sprites not met before, each read once.
    std::unordered_map<const Texture*, Bitmap> pictures;
    // Every chunk's mesh is laid out in the batch's own space, so two chunks place the corner that their tiles share
    // alike, and their triangles meet without a gap.
    const void* surface = _drawCached ? nullptr : this;
    for (auto& [key, chunk] : _chunks)
        if (chunk)
            chunk->ForEachOpaqueDiamond(pictures, surface, each);
}

/// Whether every pixel of the sprite's picture whose middle lies within its diamond, short of its tips' last pixel, is
/// opaque.
bool SpriteBatch::FillsDiamond(const SpritePtr& sprite, std::unordered_map<const Texture*, Bitmap>& pictures)
{
    auto [found, added] = _fillings.try_emplace(sprite.get());
    if (!added && found->second.sprite.lock() == sprite)
        return found->second.fills;
    // Written down as a no before anything is read, so every early return below leaves a lasting
    // answer; only a scan that reaches its end turns it into a yes.
    found->second = {sprite, false};
    if (!sprite->texture)
        return false;
    auto [picture, first] = pictures.try_emplace(sprite->texture.get());
    if (first)
        picture->second = sprite->texture->Pixels();
    const Bitmap& pixels = picture->second;
    if (pixels.IsEmpty())
        return false;

    // The picture may be at another density than the sizes that sprites are measured in.
    const Vec2 scale = Vec2(pixels.Size()) / Vec2(sprite->texture->Size());
    const Rect area{sprite->rect.min * scale, sprite->rect.max * scale};
    const Vec2 middle = area.Center();
    // The tips of a diamond are smoothed over their last pixel, which lets through a few hundredths of what lies under.
    const Vec2 half = area.Size() / 2.f - 1.f;
    // A sprite of two pixels or less either way has nothing left after the trim, and the division
    // below needs a positive half.
    if (half.x <= 0 || half.y <= 0)
        return false;
    const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(area.min)), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(area.max)), pixels.Size());
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x) {
            // The two shares add up to 1 on the diamond's edge. For a 64 by 32 sprite at the
            // origin half is (31, 15): pixel (1, 15) scores 0.98 + 0.03 and is skipped, (2, 15)
            // scores 0.95 + 0.03 and must be opaque.
            const Vec2 off = glm::abs(Vec2(float(x) + 0.5f, float(y) + 0.5f) - middle) / half;
            // A sprite counts its rows from the bottom, a bitmap from the top.
            if (off.x + off.y <= 1 && pixels.At(x, pixels.Size().y - 1 - y).a < 255)
                return false;
        }
    found->second.fills = true;
    return true;
}

SpriteBatch::Chunk& SpriteBatch::ChunkAt(Vec2 worldPoint)
{
    const Vec2 local = GetNode().LocalToWorld().Inverse().Point(worldPoint);
    // Rounds down rather than towards zero: at a size of 256, x = -10 lands in chunk -1, where a
    // plain cast would put it in chunk 0 and make that one twice as wide.
    const auto x = std::int32_t(std::floor(local.x / _chunkSize));
    const auto y = std::int32_t(std::floor(local.y / _chunkSize));
    // The y goes through 32 unsigned bits first, or a negative one would overwrite the half that
    // holds x: chunk (1, -1) gets the key 0x00000001FFFFFFFF.
    const std::uint64_t key = std::uint64_t(std::uint32_t(x)) << 32 | std::uint32_t(y);
    Ref<Chunk>& chunk = _chunks[key];
    if (!chunk) {
        Node& node = GetNode().AddChild("Chunk " + std::to_string(x) + " " + std::to_string(y));
        chunk = &node.Add<Chunk>(*this);
        chunk->SetSortingLayer(SortingLayer());
        chunk->SetSortingOrder(SortingOrder());
    }
    return *chunk;
}

void SpriteBatch::Join(BatchedSprite& sprite)
{
    sprite._ticket = _nextTicket++;
    // The node's position alone picks the chunk, so a sprite may reach over its edge; Refresh
    // therefore takes the bounds from the members, not from the square.
    sprite._chunk = &ChunkAt(sprite.GetNode().Position());
    sprite._chunk->Add(sprite);
}

void SpriteBatch::Leave(BatchedSprite& sprite)
{
    if (sprite._chunk)
        sprite._chunk->Remove(sprite);
    sprite._chunk = nullptr;
}

void SpriteBatch::Changed(BatchedSprite& sprite)
{
    if (sprite._chunk)
        sprite._chunk->Touch();
}

void BatchedSprite::Describe(Fields<BatchedSprite>& fields)
{
    fields.Add("sprite", &BatchedSprite::_sprite);
    fields.Add("color", &BatchedSprite::_color);
    fields.Add("flipX", &BatchedSprite::_flipX);
    fields.Add("shape", &BatchedSprite::_shape);
}

void BatchedSprite::SetSprite(SpritePtr sprite)
{
    if (sprite == _sprite)
        return;
    _sprite = std::move(sprite);
    Touch();
}

void BatchedSprite::SetColor(Color color)
{
    if (color == _color)
        return;
    _color = color;
    Touch();
}

void BatchedSprite::SetFlipX(bool flip)
{
    if (flip == _flipX)
        return;
    _flipX = flip;
    Touch();
}

void BatchedSprite::SetShape(BatchShape shape)
{
    if (shape == _shape)
        return;
    _shape = shape;
    Touch();
}

void BatchedSprite::Moved()
{
    if (!_batch)
        return;
    // A sprite may have moved into another chunk; joining anew keeps its place in the order.
    const std::uint64_t ticket = _ticket;
    // Runs even when the chunk stays the same, because its vertices hold the old place and must be
    // made again.
    _batch->Leave(*this);
    _batch->Join(*this);
    // Still in time although Join has already added the sprite, as the order is only sorted out in
    // Refresh. The number that Join drew is left unused.
    _ticket = ticket;
}

void BatchedSprite::Touch()
{
    if (_batch)
        _batch->Changed(*this);
}

Rect BatchedSprite::WorldBounds() const
{
    if (!_sprite)
        return {Vec2(GetNode().Position()), Vec2(GetNode().Position())};
    return GetNode().LocalToWorld().Bounds(_sprite->Bounds());
}

void BatchedSprite::AddTo(Mesh& mesh, const Affine& worldToChunk, bool outlined) const
{
    const Affine placement = worldToChunk * GetNode().LocalToWorld();
    Rect area = _sprite->Bounds();
    Rect uv = _sprite->Uv();
    if (_flipX) {
        // Mirrors about the node, not about the middle of the picture: x from -10 to 30 becomes
        // -30 to 10. Swapping the texture's sides turns the art with it.
        area = {{-area.max.x, area.min.y}, {-area.min.x, area.max.y}};
        std::swap(uv.min.x, uv.max.x);
    }
    const Pixel pixel = ToPixel(_color);
    // The mesh is shared with other sprites, so the indices start after the vertices already
    // there.
    const auto first = std::uint32_t(mesh.vertices.size());
    const auto vertex = [&](Vec2 point, Vec2 texture) {
        mesh.vertices.push_back({placement.Point(point), texture, pixel});
    };
    if (_shape == BatchShape::Diamond) {
        const Vec2 middle = area.Center();
        const Vec2 uvMiddle = uv.Center();
        vertex({area.min.x, middle.y}, {uv.min.x, uvMiddle.y});
        vertex({middle.x, area.max.y}, {uvMiddle.x, uv.max.y});
        vertex({area.max.x, middle.y}, {uv.max.x, uvMiddle.y});
        vertex({middle.x, area.min.y}, {uvMiddle.x, uv.min.y});
    } else if (outlined && !_sprite->outline.empty()) {
        // The outline lies on the unflipped picture; a flipped sprite mirrors where its corners land, not what they
        // read.
        const Rect unflipped = _sprite->Bounds();
        const Rect texels = _sprite->Uv();
        for (const Vec2 at : _sprite->outline) {
            Vec2 point = unflipped.min + at * unflipped.Size();
            if (_flipX)
                point.x = -point.x;
            vertex(point, texels.min + at * texels.Size());
        }
        // A fan around the first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4). It
        // fits an outline that the first corner sees whole, such as a convex one.
        for (std::uint32_t corner = 1; corner + 1 < _sprite->outline.size(); ++corner)
            for (const std::uint32_t index : {0u, corner, corner + 1})
                mesh.triangles.push_back(first + index);
        return;
    } else {
        vertex(area.min, uv.min);
        vertex({area.min.x, area.max.y}, {uv.min.x, uv.max.y});
        vertex(area.max, uv.max);
        vertex({area.max.x, area.min.y}, {uv.max.x, uv.min.y});
    }
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
        mesh.triangles.push_back(first + corner);
}

void BatchedSprite::OnEnabled()
{
    // The search starts at the parent, not at the sprite's own node. If it finds no batch, the
    // next enabling searches again.
    if (!_batch) {
        _batch = GetNode().Parent() ? GetNode().Parent()->GetInParents<SpriteBatch>() : nullptr;
        if (_batch)
            _batch->Join(*this);
    } else if (!_drawnLive) {
        // The last rebuild left it out. A sprite that the mesh still shows, as after its whole
        // batch was hidden, needs nothing.
        Touch();
    }
}

// A sprite stays with its batch while hidden. When the whole batch goes dark with it, the meshes stay as they are, so
// that showing both again costs nothing.
void BatchedSprite::OnDisabled()
{
    if (_batch && _batch->GetNode().IsActiveInHierarchy())
        Touch();
}

void BatchedSprite::OnDestroyed()
{
    if (_batch)
        _batch->Leave(*this);
    _batch = nullptr;
}

} // namespace engine
