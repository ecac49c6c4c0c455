#include "gui/controls/sun_rays.h"

#include "engine/scene/registry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace game {
namespace {

using engine::Mesh;
using Stops = std::vector<SunRays::Stop>;

/// Rings between two stops. The triangles blend colours multiplied by their alpha, where the art's gradients blend
/// colour and alpha apart: a few rings in between keep the colour where the alpha falls.
constexpr int RingsPerStop = 3;
/// The widest piece of glow between two rays: its rim is a straight line.
constexpr float MostGlowDegrees = 12;

/// The colour `distance` from the middle, where the stops reach `length`; clear where there are none.
Color ColorAt(const Stops& stops, float length, float distance)
{
    if (stops.empty())
        return {};
    const float at = distance / length;
    const auto next = std::ranges::find_if(stops, [at](const SunRays::Stop& stop) { return stop.at > at; });
    if (next == stops.begin())
        return stops.front().color;
    if (next == stops.end())
        return stops.back().color;
    const SunRays::Stop& from = *(next - 1);
    return from.color + (next->color - from.color) * ((at - from.at) / (next->at - from.at));
}

/// `top` drawn over `bottom`, as one colour not multiplied by its alpha.
Color Over(Color top, Color bottom)
{
    const float alpha = top.a + bottom.a * (1 - top.a);
    if (alpha <= 0)
        return top;
    const auto channel = [&](float up, float down) { return (up * top.a + down * bottom.a * (1 - top.a)) / alpha; };
    return {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b), alpha};
}

/// The distances of the rings that a gradient needs, `RingsPerStop` between each two of its stops.
void AddRings(std::vector<float>& rings, const Stops& stops, float length)
{
    for (std::size_t i = 0; i + 1 < stops.size(); ++i)
        for (int ring = 0; ring < RingsPerStop; ++ring)
            rings.push_back((stops[i].at + (stops[i + 1].at - stops[i].at) * float(ring) / RingsPerStop) * length);
    if (!stops.empty())
        rings.push_back(stops.back().at * length);
}

Vec2 Direction(float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::sin(radians), std::cos(radians)};
}

void AddQuad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c, a, c, d});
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
    const auto inOrder = [](const Stops& stops) {
        return std::ranges::is_sorted(stops, {}, &Stop::at) &&
               std::ranges::all_of(stops, [](const Stop& stop) { return stop.at >= 0 && stop.at <= 1; });
    };
    if (_rays < 2 || _rayStops.empty() || !inOrder(_rayStops) || !inOrder(_haloStops))
        throw std::runtime_error("the rays need two or more, with stops from the middle outwards, each within 0 and 1");
}

// Every pixel is drawn once: within the glow a ray takes the colour of the glow over it, and the glow fills only what
// lies between the rays. Both are round, so each ring of vertices has one colour for the rays and one for the glow.
void SunRays::BuildMesh(const Rect& rect, Mesh& mesh) const
{
    const Vec2 middle = rect.Center();
    const float radius = std::min(rect.Size().x, rect.Size().y) / 2;
    const float haloRadius = _haloRadius * radius;
    std::vector<float> rings;
    AddRings(rings, _rayStops, radius);
    AddRings(rings, _haloStops, haloRadius);
    std::ranges::sort(rings);
    rings.erase(std::ranges::unique(rings).begin(), rings.end());
    const auto ringCount = std::uint32_t(rings.size());
    const auto vertex = [&](Vec2 offset, Color color) {
        mesh.vertices.push_back({.position = middle + offset, .color = engine::ToPixel(color)});
        return std::uint32_t(mesh.vertices.size() - 1);
    };

    // Each ray is a ring of four vertices at every distance: the outer side of its soft edge, its two sides and the
    // other soft edge. The soft edge lies across the side, as far within as without, but never past the ray's middle
    // or the middle of the gap beside it.
    const float soft = _feather * radius / 2;
    const auto halfOf = [this](int ray) { return (ray % 2 == 0 ? _wideDegrees : _narrowDegrees) / 2; };
    const auto headingOf = [this](int ray) { return 360.f * float(ray) / float(_rays); };
    const auto firstOf = [&](int ray) { return std::uint32_t(ray) * ringCount * 4; };
    const auto sineOf = [](float degrees) {
        return std::sin(std::max(0.f, degrees) * std::numbers::pi_v<float> / 180);
    };
    for (int ray = 0; ray < _rays; ++ray) {
        const float heading = headingOf(ray), half = halfOf(ray);
        const Vec2 left = Direction(heading - half), right = Direction(heading + half);
        const Vec2 leftOut = Direction(heading - half - 90), rightOut = Direction(heading + half + 90);
        const float sine = sineOf(half);
        const float gap = 360.f / float(_rays) - half;
        const float leftGap = sineOf((gap - halfOf((ray + _rays - 1) % _rays)) / 2);
        const float rightGap = sineOf((gap - halfOf((ray + 1) % _rays)) / 2);
        for (const float distance : rings) {
            const Color glow = ColorAt(_haloStops, haloRadius, distance);
            const Color lit = Over(glow, ColorAt(_rayStops, radius, distance));
            const float within = std::min(soft, distance * sine);
            vertex(left * distance + leftOut * std::min(soft, distance * leftGap), glow);
            vertex(left * distance - leftOut * within, lit);
            vertex(right * distance - rightOut * within, lit);
            vertex(right * distance + rightOut * std::min(soft, distance * rightGap), glow);
        }
        for (std::uint32_t ring = 0; ring + 1 < ringCount; ++ring) {
            const std::uint32_t inner = firstOf(ray) + ring * 4, outer = inner + 4;
            for (std::uint32_t side = 0; side < 3; ++side)
                AddQuad(mesh, inner + side, outer + side, outer + side + 1, inner + side + 1);
        }
    }

    // The glow between each ray and the next, from the outer side of one's soft edge to the other's, split where it
    // is wide so that its rim stays round.
    for (int ray = 0; ray < _rays; ++ray) {
        const int next = (ray + 1) % _rays;
        const float from = headingOf(ray) + halfOf(ray);
        const float to = headingOf(ray) + 360.f / float(_rays) - halfOf(next);
        const int pieces = std::max(1, int(std::ceil((to - from) / MostGlowDegrees)));
        std::vector<std::uint32_t> previous;
        for (std::uint32_t ring = 0; ring < ringCount && (ring == 0 || rings[ring - 1] < haloRadius); ++ring) {
            const float distance = rings[ring];
            const Color glow = ColorAt(_haloStops, haloRadius, distance);
            std::vector<std::uint32_t> current{firstOf(ray) + ring * 4 + 3};
            for (int piece = 1; piece < pieces; ++piece)
                current.push_back(
                    vertex(Direction(from + (to - from) * float(piece) / float(pieces)) * distance, glow));
            current.push_back(firstOf(next) + ring * 4);
            for (std::size_t i = 0; ring > 0 && i + 1 < current.size(); ++i)
                AddQuad(mesh, previous[i], current[i], current[i + 1], previous[i + 1]);
            previous = std::move(current);
        }
    }
}

} // namespace game
