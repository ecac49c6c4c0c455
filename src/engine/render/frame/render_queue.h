#pragma once

#include "engine/render/drawable.h"
#include "engine/render/frame/draw_list.h"

namespace engine {

class Camera;
class Painter;

/// Finds what a camera sees, puts it in order and has it painted. It keeps its memory from frame to frame.
///
/// Each renderer is painted as the walk meets it, while its node and its art are still in the cache, into pieces of
/// the list that are then placed back to front: after sorting, only the pieces are visited again, never the scene.
class RenderQueue {
public:
    /// Fills `list` with what `camera` sees of `root` and below.
    void Paint(const Node& root, const Camera& camera, DrawList& list);
    /// How many of the triangles that the last `Paint` painted it left out, hidden beneath an opaque backdrop.
    int HiddenTriangles() const { return _hiddenTriangles; }

private:
    static constexpr int NoMask = -1;

    /// What a node inherits from those above it.
    struct Scope {
        /// The view, cut down by the masks around the node.
        Rect visible;
        int mask = NoMask;
        /// How many masks lie around the node.
        std::uint8_t maskDepth = 0;
        float opacity = 1;
        const Look* look = nullptr;
        bool inGroup = false;
    };

    /// The pieces that a renderer painted, or a group whose entries lie in `_grouped`.
    struct Entry {
        std::uint64_t key;
        int mask = NoMask;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        bool isGroup = false;
    };

    /// What the sort moves about in place of whole entries.
    struct Ranked {
        std::uint64_t key;
        std::uint32_t place;
    };

    struct MaskShape {
        const Node* node;
        /// Null for the node's rectangle.
        Renderer* renderer;
        int parent;
        std::uint8_t depth;
    };

    /// The places of `entries` in the order in which they are drawn; empty when they are in that order already.
    std::span<const std::uint32_t> Order(std::span<const Entry> entries);
    void Sort(std::span<Entry> entries);
    void Visit(const Node& node, const Scope& scope);
    /// The same for a node whose drawables change what it or those below it inherit.
    void VisitContributing(const Node& node, Scope scope);
    void VisitChildren(const Node& node, const Scope& scope);
    void AddRenderers(const Node& node, const Scope& scope);
    /// Paints a shown renderer of `node` if the camera sees it, and gives what it painted its place in the order.
    void AddRenderer(const Node& node, Renderer& renderer, const Scope& scope);
    void OpenMask(const Node& node, Scope& scope);
    void CloseGroup(const SortingGroup& group, std::size_t firstOpen, std::vector<Entry>& into, std::size_t place);

    /// Counts the renderers' entries in the order they are painted, from `_entriesMet` on, and notes in `_hidden` how
    /// many come before the last that hides all before it within `view`.
    void FindHidden(std::span<const Entry> entries, std::span<const std::uint32_t> order, const Rect& view);
    /// Walks the entries as `FindHidden` does, past those that `_hidden` counts, and notes in `_veil` the last piece
    /// that could veil all drawn before it within `view`; answers false where it met a piece that a veil's map cannot
    /// be folded into, past which none can.
    bool FindVeil(std::span<const Entry> entries, std::span<const std::uint32_t> order, const Rect& view);
    /// Paints `entries` in `order`, or as they lie if it is empty, passing over those that `_hidden` counts, and
    /// places the piece that `_veil` names as the veil of those before it.
    void PaintEntries(std::span<const Entry> entries, std::span<const std::uint32_t> order, Painter& painter);
    void SwitchMask(int mask, Painter& painter);
    void PaintShape(const MaskShape& shape, Stencil stencil, Painter& painter);
    std::uint8_t DepthOf(int mask) const { return mask == NoMask ? 0 : _masks[mask].depth; }
    /// Whether the camera sees the layer of `node`, and what it draws is not faded out; the far plane is the
    /// caller's, once it knows the depth.
    bool Shows(const Node& node, const Scope& scope) const;

    std::uint32_t _cullingMask = 0;
    float _farZ = 0;
    NodeDrawing _drawing;

    std::vector<Entry> _topLevel;
    /// The members of the groups that the walk is inside, innermost last.
    std::vector<Entry> _open;
    std::vector<Entry> _grouped;
    std::vector<Entry> _sortingRoom;
    std::vector<Ranked> _ranks;
    std::vector<Ranked> _rankingRoom;
    /// Ranks as one number each: the bits in which the keys differ, above the place.
    std::vector<std::uint64_t> _packed;
    std::vector<std::uint64_t> _packingRoom;
    std::vector<std::uint32_t> _places;
    std::vector<std::uint32_t> _order;
    /// While walking: the places of the active children of each node that the walk is inside, innermost last.
    std::vector<std::uint32_t> _activePlaces;
    std::vector<MaskShape> _masks;
    std::vector<Renderer*> _spriteMasks;
    /// While painting: the list, and the painter that the walk paints each renderer with.
    DrawList* _list = nullptr;
    Painter* _painter = nullptr;

    /// While painting: the mask that the stencil buffer holds.
    int _appliedMask = NoMask;
    /// While painting: how many renderers' entries have been met, and how many of the first lie wholly hidden.
    std::size_t _entriesMet = 0;
    std::size_t _hidden = 0;
    static constexpr std::uint32_t NoVeil = ~0u;
    std::uint32_t _veil = NoVeil;
    /// While finding the veil: for each of the list's states, whether a veil can be folded into it, once known.
    enum class Folds : std::uint8_t { Unknown, Yes, No };
    std::vector<Folds> _folds;
    int _hiddenTriangles = 0;
};

} // namespace engine
