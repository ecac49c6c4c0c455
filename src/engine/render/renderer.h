#pragma once

#include "engine/base/math.h"
#include "engine/render/drawable.h"

#include <memory>

namespace engine {

class Material;
class Painter;

/// Where a renderer shows, given the scene's `SpriteMask`s.
enum class MaskInteraction { None, VisibleInside, VisibleOutside };

/// Base of everything that is drawn. Disabling the component hides it.
class Renderer : public SortedDrawable {
public:
    static void Describe(Fields<Renderer>& fields);

    Renderer() : SortedDrawable(this) {}

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Null for the plain one. Changing its values changes all who share it.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);
    /// The material, which is first replaced by a copy unless it already is this renderer's own. Throws without one.
    Material& OwnMaterial();

    MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }

    /// Holds all that `Draw` draws, in the node's coordinates. What lies outside the view is not drawn.
    virtual Rect LocalBounds() const = 0;
    Rect WorldBounds() const;

    /// Paints in the node's coordinates, applying `GetColor` itself. It may be called several times for one frame or
    /// not at all, and must not change the hierarchy.
    virtual void Draw(Painter& painter) = 0;
    /// Paints as `Draw` does if the world bounds meet `visible`, and says whether they did. A renderer that measures
    /// what it paints anyway may answer both with one reckoning.
    virtual bool DrawWithin(Painter& painter, const Rect& visible);

    void Contribute(NodeDrawing& drawing) final { drawing.renderers.push_back(this); }

private:
    Color _color;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
    MaskInteraction _maskInteraction = MaskInteraction::None;
};

} // namespace engine
