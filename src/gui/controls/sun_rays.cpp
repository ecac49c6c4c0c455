#include "gui/controls/sun_rays.h"

#include "engine/scene/registry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace game {
namespace {

using engine::Mesh;
using engine::Vertex;

/// Enough corners for the glow's rim to look round at the size of a screen.
constexpr int HaloCorners = 32;
/// Rings between two stops. The triangles blend colours multiplied by their alpha, where the art's gradients blend
/// colour and alpha apart: a few rings in between keep the colour where the alpha falls.
constexpr int RingsPerStop = 3;

/// The rings' distances with their colours, from the middle outwards.
std::vector<SunRays::Stop> Rings(const std::vector<SunRays::Stop>& stops)
{
    std::vector<SunRays::Stop> rings;
    for (std::size_t i = 0; i + 1 < stops.size(); ++i)
        for (int ring = 0; ring < RingsPerStop; ++ring) {
            const float k = float(ring) / RingsPerStop;
            const SunRays::Stop& from = stops[i];
            const SunRays::Stop& to = stops[i + 1];
            rings.push_back({from.at + (to.at - from.at) * k, from.color + (to.color - from.color) * k});
        }
    rings.push_back(stops.back());
    return rings;
}

Vec2 Direction(float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::sin(radians), std::cos(radians)};
}

/// Two rings of vertices, `count` each, that follow one another in `mesh`, joined into quads.
void JoinRings(Mesh& mesh, std::uint32_t inner, std::uint32_t outer, std::uint32_t count, bool closed)
{
    for (std::uint32_t i = 0; i + (closed ? 0 : 1) < count; ++i) {
        const std::uint32_t next = (i + 1) % count;
        mesh.triangles.insert(mesh.triangles.end(),
                              {inner + i, outer + i, outer + next, inner + i, outer + next, inner + next});
    }
}

} // namespace

REGISTER_COMPONENT(SunRays);

void SunRays::Stop::Describe(Fields<Stop>& fields)
{
    fields.Required("at", &Stop::at);
    fields.Required("color", &Stop::color);
}

void SunRays::Describe(Fields<SunRays>& fields)
{
    fields.Include<Graphic>();
    fields.Add("rays", &SunRays::_rays);
    fields.Add("wideDegrees", &SunRays::_wideDegrees);
    fields.Add("narrowDegrees", &SunRays::_narrowDegrees);
    fields.Required("rayStops", &SunRays::_rayStops);
    fields.Add("haloRadius", &SunRays::_haloRadius);
    fields.Add("haloStops", &SunRays::_haloStops);
    fields.Add("feather", &SunRays::_feather);
    fields.AfterRead(&SunRays::CheckStops);
}

void SunRays::CheckStops() const
{
    const auto inOrder = [](const std::vector<Stop>& stops) {
        return std::ranges::is_sorted(stops, {}, &Stop::at) &&
               std::ranges::all_of(stops, [](const Stop& stop) { return stop.at >= 0 && stop.at <= 1; });
    };
    if (_rays < 0 || _rayStops.empty() || !inOrder(_rayStops) || !inOrder(_haloStops))
        throw std::runtime_error("the rays need stops from the middle outwards, each within 0 and 1");
}

void SunRays::BuildMesh(const Rect& rect, Mesh& mesh) const
{
    const Vec2 middle = rect.Center();
    const float radius = std::min(rect.Size().x, rect.Size().y) / 2;
    const auto vertex = [&](Vec2 offset, Color color) {
        mesh.vertices.push_back({.position = middle + offset, .color = engine::ToPixel(color)});
    };

    // Each ray is a ring of four vertices at every stop: the faded edge, the two sides and the other faded edge.
    const std::vector<Stop> rayRings = Rings(_rayStops);
    const auto rings = std::uint32_t(rayRings.size());
    for (int ray = 0; ray < _rays; ++ray) {
        const float heading = 360.f * float(ray) / float(_rays);
        const float half = (ray % 2 == 0 ? _wideDegrees : _narrowDegrees) / 2;
        const Vec2 left = Direction(heading - half), right = Direction(heading + half);
        const Vec2 leftOut = Direction(heading - half - 90), rightOut = Direction(heading + half + 90);
        const float soft = _feather * radius / 2;
        const float sine = std::sin(half * std::numbers::pi_v<float> / 180);
        const auto first = std::uint32_t(mesh.vertices.size());
        for (const Stop& stop : rayRings) {
            // The soft edge lies across the side, as far within as without, but never past the ray's middle.
            const float distance = stop.at * radius;
            const float within = std::min(soft, distance * sine);
            vertex(left * distance + leftOut * soft, stop.color.WithAlpha(0));
            vertex(left * distance - leftOut * within, stop.color);
            vertex(right * distance - rightOut * within, stop.color);
            vertex(right * distance + rightOut * soft, stop.color.WithAlpha(0));
        }
        for (std::uint32_t ring = 0; ring + 1 < rings; ++ring)
            JoinRings(mesh, first + ring * 4, first + (ring + 1) * 4, 4, false);
    }

    if (_haloStops.empty())
        return;
    const std::vector<Stop> haloRings = Rings(_haloStops);
    const auto first = std::uint32_t(mesh.vertices.size());
    for (const Stop& stop : haloRings)
        for (int corner = 0; corner < HaloCorners; ++corner)
            vertex(Direction(360.f * float(corner) / HaloCorners) * (stop.at * _haloRadius * radius), stop.color);
    for (std::uint32_t ring = 0; ring + 1 < haloRings.size(); ++ring)
        JoinRings(mesh, first + ring * HaloCorners, first + (ring + 1) * HaloCorners, HaloCorners, true);
}

} // namespace game
