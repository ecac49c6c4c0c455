#pragma once

#include "core/vocabulary.h"
#include "engine/ui/mesh_graphic.h"

namespace game {

/// Gives the image beside it a second texture coordinate that is tied to its place in the layout, so that the grain of
/// the material "wood" runs on from one plank to the next.
class WoodenUiElement final : public Component, public engine::IMeshModifier {
public:
    static void Describe(Fields<WoodenUiElement>& fields);

    void ModifyMesh(engine::Mesh& mesh) override;

private:
    Vec2 _offset{0};
};

/// Lets one half or quarter of a symmetric picture fill the image beside it, which needs the material "mirror".
class FlipImageEffect final : public Component, public engine::IMeshModifier {
public:
    static void Describe(Fields<FlipImageEffect>& fields);

    /// Throws for an image that is more than one quad.
    void ModifyMesh(engine::Mesh& mesh) override;

private:
    bool _flipHorizontal = false;
    bool _flipVertical = false;
};

/// A graphic of any shape, given in fractions of its rectangle's size and drawn with its material's picture.
class CustomUIElement final : public engine::MeshGraphic {
public:
    static void Describe(Fields<CustomUIElement>& fields);

private:
    void BuildMesh(const Rect& rect, engine::Mesh& mesh) const override;
    void CheckShape() const;

    std::vector<Vec2> _vertices;
    std::vector<Vec2> _uv;
    std::vector<std::uint32_t> _triangles;
};

} // namespace game
