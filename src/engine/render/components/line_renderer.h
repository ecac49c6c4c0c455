#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a band through a list of points. A sprite is stretched along it from left to right.
class LineRenderer : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

    std::vector<Vec2> points;
    /// Whether the points and widths are the world's, wherever the node is.
    bool inWorldSpace = true;
    bool loop = false;
    SpritePtr sprite;
    float width = 10;
    /// None for the same width all along.
    std::optional<float> endWidth;
    /// These two multiply the renderer's colour.
    Color startColor;
    Color endColor;

private:
    Vec2 PointAt(int index) const;
    Vec2 SideAt(int index) const;
    void BuildMesh();

    Mesh _mesh;
};

} // namespace engine
