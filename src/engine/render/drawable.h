#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;
class Renderer;
class SortingGroup;

/// A change to the picture of a subtree that its transforms know nothing of, such as that of a pressed button.
struct Look {
    /// Applied in world space.
    Affine warp;
    /// When set, colours are drained, and this stands in for the plain material.
    const Material* grayMaterial = nullptr;
};

/// What the components of one node say about drawing it and all below it.
struct NodeDrawing {
    enum class Use { Shown, Hidden, SpriteMask };

    std::vector<Renderer*> renderers;
    /// What becomes of `renderers`.
    Use use = Use::Shown;
    const SortingGroup* group = nullptr;
    /// The children show only within the first of `renderers`, or within the node's rectangle if there is none.
    bool clipsChildren = false;
    /// The children are drawn by one of the node's own drawables, and the walk does not visit them.
    bool drawsChildren = false;
    /// Starts as that of the parent.
    float opacity = 1;
    /// Starts as that of the parent, and must last until the frame has been drawn.
    const Look* look = nullptr;
    /// In world space: all that the node and those below it draw, all on the node's layer. A camera that does not see
    /// it, or does not see that layer, skips them.
    std::optional<Rect> subtreeBounds;

    /// Makes this as new for the next node, keeping the memory of `renderers`.
    void Reset(float inheritedOpacity, const Look* inheritedLook)
    {
        renderers.clear();
        use = Use::Shown;
        group = nullptr;
        clipsChildren = false;
        drawsChildren = false;
        opacity = inheritedOpacity;
        look = inheritedLook;
        subtreeBounds.reset();
    }
};

/// A component that takes part in drawing: a renderer, a sorting group, a mask, or a group that fades.
class Drawable : public Component {
public:
    Drawable* AsDrawable() final { return this; }

    /// Called for each picture while the component is live.
    virtual void Contribute(NodeDrawing& drawing) = 0;

    /// This drawable as a renderer, which contributes only itself; null for any other. The walk reads it of every node
    /// in every frame, so it is a field rather than a virtual call.
    Renderer* AsRenderer() const { return _renderer; }

protected:
    Drawable() = default;
    explicit Drawable(Renderer* self) : _renderer(self) {}

private:
    Renderer* _renderer = nullptr;
};

/// A drawable with a place in the drawing order: by sorting layer, then by order within the layer, then from far
/// (large z) to near, then as in the hierarchy.
class SortedDrawable : public Drawable {
public:
    static void Describe(Fields<SortedDrawable>& fields);

    using Drawable::Drawable;

    std::string SortingLayer() const;
    /// Throws for a name that content/config/sorting_layers.json does not list.
    void SetSortingLayer(std::string_view name);
    /// Higher for later layers; 0 for "Default".
    int SortingLayerRank() const { return _layerRank; }

    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

private:
    int _layerRank = 0;
    int _order = 0;
};

} // namespace engine
