#include "engine/render/frame/render_queue.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/components/sorting_group.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace engine {
namespace {

/// Layer, order and nearness in one number that rises towards the front: 8, 24 and 32 bits.
std::uint64_t SortKey(const SortedDrawable& drawable, float z)
{
    constexpr int OrderBias = 1 << 23;
    const std::uint64_t layer = drawable.SortingLayerRank() + 128;
    const std::uint64_t order = std::clamp(drawable.SortingOrder(), -OrderBias, OrderBias - 1) + OrderBias;
    // Adding zero turns -0 into 0. The bits of a float sort as it does once its sign is folded in.
    const auto bits = std::bit_cast<std::uint32_t>(z + 0.f);
    const std::uint32_t farness = bits >> 31 ? ~bits : bits | 1u << 31;
    return layer << 56 | order << 32 | ~farness;
}

Stencil StencilFor(std::uint8_t maskDepth, MaskInteraction interaction)
{
    Stencil stencil{.reference = maskDepth, .testedBits = maskDepth > 0 ? Stencil::DepthBits : std::uint8_t(0)};
    if (interaction != MaskInteraction::None)
        stencil.testedBits |= Stencil::SpriteMaskBit;
    if (interaction == MaskInteraction::VisibleInside)
        stencil.reference |= Stencil::SpriteMaskBit;
    return stencil;
}

/// A renderer that throws costs the frame only its own part.
void PaintRenderer(Renderer& renderer, Stencil stencil, float opacity, Painter& painter, const Look* look = nullptr)
{
    try {
        painter.Reset(renderer.GetNode().LocalToWorld(), renderer.GetMaterial().get(), stencil, opacity);
        if (look)
            painter.Apply(*look);
        renderer.Draw(painter);
    } catch (...) {
        Log::Exception(std::current_exception(), "drawing " + renderer.GetNode().Path());
    }
}

/// The same for a renderer whose world bounds may lie out of view, which is then not painted: whether it was. `world`
/// is where its node lies.
bool PaintRendererWithin(Renderer& renderer, const Affine& world, const Rect& visible, Stencil stencil, float opacity,
                         Painter& painter, const Look* look)
{
    try {
        painter.Reset(world, renderer.GetMaterial().get(), stencil, opacity);
        if (!look)
            return renderer.DrawWithin(painter, visible);
        // What a look does to the picture leaves where the renderer is seen alone.
        painter.Apply(*look);
        return renderer.Renderer::DrawWithin(painter, visible);
    } catch (...) {
        Log::Exception(std::current_exception(), "drawing " + renderer.GetNode().Path());
        return true;
    }
}

/// Moves `ranks` into the order of `passes` digits of `width` bits, the first `shift` bits up in what `value` gives of
/// each, keeping equal ones in order; answers where they ended, which is one of the two.
template <class Rank, class Value>
std::span<const Rank> RadixPasses(std::span<Rank> ranks, std::span<Rank> room, std::vector<std::uint32_t>& places,
                                  int shift, int passes, int width, Value value)
{
    const std::size_t digits = std::size_t(1) << width;
    const std::uint64_t digitMask = digits - 1;

    // Each pass counts its own digit: the counts of one pass stay in the nearest cache while the ranks stream past,
    // where those of all passes at once would not.
    std::span<Rank> from = ranks;
    std::span<Rank> to = room;
    for (int pass = 0; pass < passes; ++pass) {
        const int at = shift + pass * width;
        places.assign(digits, 0);
        for (const Rank& rank : from)
            ++places[value(rank) >> at & digitMask];
        std::exclusive_scan(places.begin(), places.end(), places.begin(), 0u);
        for (const Rank& rank : from)
            to[places[value(rank) >> at & digitMask]++] = rank;
        std::swap(from, to);
    }
    return from;
}

/// How many entries ahead painting asks for the memory that it will need.
constexpr std::size_t LookAhead = 8;

/// Asks for the first `bytes` of an object, by default the whole of it as seen through its static type.
template <class T>
void Prefetch(const T* object, std::size_t bytes = sizeof(T))
{
    constexpr std::size_t CacheLine = 64;
    for (std::size_t offset = 0; offset < bytes; offset += CacheLine)
        __builtin_prefetch(reinterpret_cast<const char*>(object) + offset);
}

/// A drawable is known only by its base, but the walk reads the fields of the renderer derived from it too: those of a
/// sprite renderer end within this.
constexpr std::size_t DrawableBytes = 256;

} // namespace

void RenderQueue::Paint(const Node& root, const Camera& camera, DrawList& list)
{
    _cullingMask = camera.CullingMask();
    _farZ = camera.GetNode().Position().z + camera.Far();
    _topLevel.clear();
    _open.clear();
    _grouped.clear();
    _masks.clear();
    _spriteMasks.clear();

    list.Clear();
    Painter painter(list);
    _list = &list;
    _painter = &painter;
    struct Forget {
        RenderQueue& queue;
        ~Forget() { queue._list = nullptr, queue._painter = nullptr; }
    } forget{*this};

    painter.SetDeferring(true);
    Visit(root, {.visible = camera.View()});
    const std::span<const std::uint32_t> order = Order(_topLevel);

    painter.SetDeferring(false);
    for (Renderer* shape : _spriteMasks)
        PaintRenderer(*shape, {Stencil::Action::MarkSpriteMask, Stencil::SpriteMaskBit}, 1, painter);
    _appliedMask = NoMask;
    // What an opaque backdrop covers whole, such as the world beneath a loading screen, is not drawn at all.
    _entriesMet = 0;
    _hidden = 0;
    _hiddenTriangles = 0;
    // A veil of one colour over all of it, such as a storm's, may be folded into what lies beneath it.
    _veil = NoVeil;
    if (list.AnyPieceCovers(camera.View())) {
        FindHidden(_topLevel, order, camera.View());
        // The night's tint covers the view too, but is no veil: most frames have none to look for.
        if (list.AnyVeil(camera.View())) {
            _entriesMet = 0;
            _folds.assign(list.PieceStates().size(), Folds::Unknown);
            FindVeil(_topLevel, order, camera.View());
        }
    }
    _entriesMet = 0;
    PaintEntries(_topLevel, order, painter);
}

/// A radix sort of keys and places, which keeps equal entries in hierarchy order; the entries themselves do not move.
/// Its digits cover only the bits in which the keys differ, and are wide when there are many keys: a frame's keys
/// usually differ in depth and order alone, which takes three passes. Those bits and the place mostly fit in one number
/// together, which halves what each pass moves.
std::span<const std::uint32_t> RenderQueue::Order(std::span<const Entry> entries)
{
    // One look at the keys tells both whether they are in order already and in which bits they differ.
    std::uint64_t differingBits = 0;
    bool sorted = true;
    const std::uint64_t firstKey = entries.empty() ? 0 : entries.front().key;
    for (std::uint64_t previous = firstKey; const Entry& entry : entries) {
        differingBits |= entry.key ^ firstKey;
        sorted &= previous <= entry.key;
        previous = entry.key;
    }
    if (sorted)
        return {};

    // Wide digits pay for the longer count of places only with enough keys to spread over them.
    constexpr std::size_t ManyKeys = 2048;
    const int widest = entries.size() >= ManyKeys ? 12 : 8;
    const int lowest = std::countr_zero(differingBits);
    const int span = 64 - std::countl_zero(differingBits) - lowest;
    const int passes = (span + widest - 1) / widest;
    const int width = (span + passes - 1) / passes;
    const int placeBits = std::bit_width(entries.size() - 1);

    _order.resize(entries.size());
    if (span + placeBits <= 64) {
        const std::uint64_t spanMask = (std::uint64_t(1) << span) - 1;
        _packed.resize(entries.size());
        _packingRoom.resize(entries.size());
        for (std::uint32_t i = 0; i < entries.size(); ++i)
            _packed[i] = (entries[i].key >> lowest & spanMask) << placeBits | i;
        const auto sorted = RadixPasses<std::uint64_t>(_packed, _packingRoom, _places, placeBits, passes, width,
                                                       [](std::uint64_t packed) { return packed; });
        const std::uint64_t placeMask = (std::uint64_t(1) << placeBits) - 1;
        for (std::size_t i = 0; i < entries.size(); ++i)
            _order[i] = std::uint32_t(sorted[i] & placeMask);
    } else {
        _ranks.resize(entries.size());
        _rankingRoom.resize(entries.size());
        for (std::uint32_t i = 0; i < entries.size(); ++i)
            _ranks[i] = {entries[i].key, i};
        const auto sorted = RadixPasses<Ranked>(_ranks, _rankingRoom, _places, lowest, passes, width,
                                                [](const Ranked& ranked) { return ranked.key; });
        for (std::size_t i = 0; i < entries.size(); ++i)
            _order[i] = sorted[i].place;
    }
    return _order;
}

void RenderQueue::Sort(std::span<Entry> entries)
{
    const std::span<const std::uint32_t> order = Order(entries);
    if (order.empty())
        return;
    _sortingRoom.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        _sortingRoom[i] = entries[order[i]];
    std::ranges::copy(std::span(_sortingRoom).first(entries.size()), entries.begin());
}

void RenderQueue::Visit(const Node& node, const Scope& scope)
{
    // Most nodes hold one renderer, or nothing that drawing heeds. Such a node changes nothing of what those below it
    // inherit, so what its drawables contribute need not be gathered.
    const std::span<Drawable* const> drawables = node.Drawables();
    Renderer* const lone = drawables.size() == 1 ? drawables.front()->AsRenderer() : nullptr;
    if (!lone && !drawables.empty())
        return VisitContributing(node, scope);
    if (lone && lone->IsLive())
        AddRenderer(node, *lone, scope);
    if (!node.Children().empty())
        VisitChildren(node, scope);
}

void RenderQueue::VisitContributing(const Node& node, Scope scope)
{
    _drawing.Reset(scope.opacity, scope.look);
    for (Drawable* drawable : node.Drawables())
        if (drawable->IsLive())
            drawable->Contribute(_drawing);
    if (_drawing.subtreeBounds &&
        (!_drawing.subtreeBounds->Overlaps(scope.visible) || !(_cullingMask >> (node.Layer() & 31) & 1)))
        return;

    const SortingGroup* group = _drawing.group;
    // Taken now, so that a group lies behind an equal one that is sorted out from inside it.
    const std::size_t topLevelPlace = _topLevel.size();
    const std::size_t firstOpen = _open.size();
    const bool wasInGroup = scope.inGroup;
    scope.inGroup = wasInGroup || group;
    scope.opacity = _drawing.opacity;
    scope.look = _drawing.look;

    AddRenderers(node, scope);
    if (_drawing.clipsChildren)
        OpenMask(node, scope);
    if (!_drawing.drawsChildren && !node.Children().empty())
        VisitChildren(node, scope);
    if (group && wasInGroup && !group->sortAtRoot)
        CloseGroup(*group, firstOpen, _open, firstOpen);
    else if (group)
        CloseGroup(*group, firstOpen, _topLevel, topLevelPlace);
}

/// Siblings lie scattered over memory, and each is a chain of pointers: the node, its list of drawables when it has
/// more than one, the first of them. Each link is asked for a few siblings ahead, once the one before it has had time
/// to arrive, so that a square of the world full of decorations is not walked at the pace of its cache misses. Only the
/// active children are looked at: the node knows which they are without reading the others, of which pools keep
/// hundreds waiting.
void RenderQueue::VisitChildren(const Node& node, const Scope& scope)
{
    constexpr std::size_t NodeAhead = 6;
    constexpr std::size_t ListAhead = 4;
    constexpr std::size_t DrawableAhead = 2;
    const auto& children = node.Children();
    // The places of this node's active children lie at the end of the list, above those of the nodes it is inside.
    const std::size_t first = _activePlaces.size();
    node.ForEachActiveChild([this](std::size_t place) { _activePlaces.push_back(std::uint32_t(place)); });
    const std::size_t count = _activePlaces.size() - first;
    const auto childAt = [&](std::size_t i) -> const Node& { return *children[_activePlaces[first + i]]; };
    for (std::size_t i = 0; i < count; ++i) {
        if (i + NodeAhead < count)
            Prefetch(&childAt(i + NodeAhead));
        if (i + ListAhead < count)
            if (const auto drawables = childAt(i + ListAhead).Drawables(); drawables.size() > 1)
                __builtin_prefetch(drawables.data());
        if (i + DrawableAhead < count)
            if (const auto drawables = childAt(i + DrawableAhead).Drawables(); !drawables.empty())
                Prefetch(drawables.front(), DrawableBytes);
        Visit(childAt(i), scope);
    }
    _activePlaces.resize(first);
}

void RenderQueue::AddRenderers(const Node& node, const Scope& scope)
{
    if (_drawing.use == NodeDrawing::Use::Shown) {
        for (Renderer* renderer : _drawing.renderers)
            AddRenderer(node, *renderer, scope);
        return;
    }
    if (_drawing.use != NodeDrawing::Use::SpriteMask || _drawing.renderers.empty() || !Shows(node, scope) ||
        node.Position().z > _farZ)
        return;
    for (Renderer* renderer : _drawing.renderers)
        if (renderer->WorldBounds().Overlaps(scope.visible))
            _spriteMasks.push_back(renderer);
}

void RenderQueue::AddRenderer(const Node& node, Renderer& renderer, const Scope& scope)
{
    if (!Shows(node, scope))
        return;
    // Reckoned once for the cull, the paint and the order.
    const Affine& world = node.LocalToWorld();
    const float z = node.Position().z;
    if (z > _farZ)
        return;
    const auto firstPiece = std::uint32_t(_list->PieceCount());
    const Stencil stencil = StencilFor(scope.maskDepth, renderer.GetMaskInteraction());
    if (!PaintRendererWithin(renderer, world, scope.visible, stencil, scope.opacity, *_painter, scope.look))
        return;
    // Made where it lands, as pieces are.
    (scope.inGroup ? _open : _topLevel)
        .emplace_back(SortKey(renderer, z), scope.mask, firstPiece, std::uint32_t(_list->PieceCount()) - firstPiece);
}

bool RenderQueue::Shows(const Node& node, const Scope& scope) const
{
    return scope.opacity > 0 && (_cullingMask >> (node.Layer() & 31) & 1);
}

void RenderQueue::OpenMask(const Node& node, Scope& scope)
{
    Renderer* shape = _drawing.renderers.empty() ? nullptr : _drawing.renderers.front();
    const Rect bounds = shape ? shape->WorldBounds() : node.WorldRect();
    _masks.push_back({&node, shape, scope.mask, std::uint8_t(scope.maskDepth + 1)});
    scope.mask = int(_masks.size()) - 1;
    scope.maskDepth = _masks.back().depth;
    scope.visible = {glm::max(scope.visible.min, bounds.min), glm::min(scope.visible.max, bounds.max)};
}

void RenderQueue::CloseGroup(const SortingGroup& group, std::size_t firstOpen, std::vector<Entry>& into,
                             std::size_t place)
{
    const std::span members = std::span(_open).subspan(firstOpen);
    if (members.empty())
        return;
    if (!group.inHierarchyOrder)
        Sort(members);

    const Entry whole{.key = SortKey(group, group.GetNode().Position().z),
                      .first = std::uint32_t(_grouped.size()),
                      .count = std::uint32_t(members.size()),
                      .isGroup = true};
    _grouped.insert(_grouped.end(), members.begin(), members.end());
    _open.resize(firstOpen);
    into.insert(into.begin() + std::ptrdiff_t(place), whole);
}

void RenderQueue::FindHidden(std::span<const Entry> entries, std::span<const std::uint32_t> order, const Rect& view)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[order.empty() ? i : order[i]];
        if (entry.isGroup) {
            FindHidden(std::span(_grouped).subspan(entry.first, entry.count), {}, view);
            continue;
        }
        if (entry.mask == NoMask)
            for (std::uint32_t piece = entry.first; piece < entry.first + entry.count; ++piece)
                if (_list->Hides(piece, view))
                    _hidden = _entriesMet;
        ++_entriesMet;
    }
}

bool RenderQueue::FindVeil(std::span<const Entry> entries, std::span<const std::uint32_t> order, const Rect& view)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[order.empty() ? i : order[i]];
        if (entry.isGroup) {
            if (!FindVeil(std::span(_grouped).subspan(entry.first, entry.count), {}, view))
                return false;
            continue;
        }
        if (_entriesMet++ < _hidden)
            continue;
        for (std::uint32_t piece = entry.first; piece < entry.first + entry.count; ++piece) {
            if (entry.mask == NoMask && _list->IsVeil(piece, view)) {
                _veil = piece;
                continue;
            }
            // A frame's pieces share a few states, each of which is asked of its shader once.
            Folds& folds = _folds[_list->StateOf(piece)];
            if (folds == Folds::Unknown)
                folds = _list->VeilCanFold(piece) ? Folds::Yes : Folds::No;
            if (folds == Folds::No || _list->Glows(piece))
                return false;
        }
    }
    return true;
}

void RenderQueue::PaintEntries(std::span<const Entry> entries, std::span<const std::uint32_t> order, Painter& painter)
{
    const auto at = [&](std::size_t i) -> const Entry& { return entries[order.empty() ? i : order[i]]; };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Sorting scatters the entries and their pieces over memory: asking for them a few entries ahead saves
        // waiting for each.
        if (const std::size_t ahead = i + 2 * LookAhead; ahead < order.size())
            __builtin_prefetch(&entries[order[ahead]]);
        if (const std::size_t ahead = i + LookAhead; ahead < entries.size())
            if (const Entry& later = at(ahead); !later.isGroup && later.count > 0)
                _list->PrefetchPiece(later.first);
        const Entry& entry = at(i);
        if (entry.isGroup) {
            PaintEntries(std::span(_grouped).subspan(entry.first, entry.count), {}, painter);
            continue;
        }
        if (_entriesMet++ < _hidden) {
            for (std::uint32_t piece = entry.first; piece < entry.first + entry.count; ++piece)
                _hiddenTriangles += _list->TrianglesOf(piece);
            continue;
        }
        if (entry.count == 0)
            continue;
        if (entry.mask != _appliedMask)
            SwitchMask(entry.mask, painter);
        for (std::uint32_t piece = entry.first; piece < entry.first + entry.count; ++piece)
            piece == _veil ? _list->PlaceVeil(piece) : _list->Place(piece);
    }
}

/// Leaves masks up to the one that both have in common, then enters those down to `mask`.
void RenderQueue::SwitchMask(int mask, Painter& painter)
{
    while (_appliedMask != mask && DepthOf(_appliedMask) >= DepthOf(mask)) {
        const MaskShape& left = _masks[_appliedMask];
        PaintShape(left, {Stencil::Action::LeaveMask, left.depth, Stencil::DepthBits}, painter);
        _appliedMask = left.parent;
    }
    if (_appliedMask == mask)
        return;

    const MaskShape& entered = _masks[mask];
    SwitchMask(entered.parent, painter);
    PaintShape(entered, {Stencil::Action::EnterMask, DepthOf(entered.parent), Stencil::DepthBits}, painter);
    _appliedMask = mask;
}

void RenderQueue::PaintShape(const MaskShape& shape, Stencil stencil, Painter& painter)
{
    if (shape.renderer)
        return PaintRenderer(*shape.renderer, stencil, 1, painter);
    painter.Reset(shape.node->LocalToWorld(), nullptr, stencil);
    painter.DrawQuad(nullptr, shape.node->LocalRect(), {});
}

} // namespace engine
