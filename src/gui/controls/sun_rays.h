#pragma once

#include "core/vocabulary.h"
#include "engine/ui/mesh_graphic.h"

#include <vector>

namespace game {

/// Rays of light fanning out from the middle of the node's rectangle under a round glow, drawn from coloured
/// triangles rather than a picture. A picture of them costs a software renderer a texture read for every pixel it
/// covers, which for rays behind the whole screen is most of a frame.
class SunRays final : public engine::MeshGraphic {
public:
    /// A colour at a distance from the middle, in fractions of the radius that it belongs to.
    struct Stop {
        float at = 0;
        Color color;

        static void Describe(Fields<Stop>& fields);
    };

    static void Describe(Fields<SunRays>& fields);

private:
    void BuildMesh(const Rect& rect, engine::Mesh& mesh) const override;
    void CheckStops() const;

    /// Wide and narrow in turn, the first wide one pointing up; each reaches the edge of the rectangle.
    int _rays = 16;
    float _wideDegrees = 14;
    float _narrowDegrees = 7;
    std::vector<Stop> _rayStops;
    /// The glow's radius, in fractions of the rays'.
    float _haloRadius = 0.65f;
    std::vector<Stop> _haloStops;
    /// How far a ray's sides fade out, in fractions of its length: the soft edge that stops them flickering as they
    /// turn.
    float _feather = 0.008f;
};

} // namespace game
