/*
 * Rebuilds a curved, rippling ribbon of points on each update. Shoot fixes the two ends, a random
 * bulge and time zero, and Shape then reads from two curves how far the head and the tail have
 * come. PointAt turns such a share of the way into a position, for the lines and the sparks alike.
 */
#include "gamefield/view/effects/beam_effect.h"

#include "engine/base/random.h"
#include "engine/scene/registry.h"

namespace game {
namespace {

constexpr int Segments = 20;
/// As a share of the beam's length.
constexpr float LargestBulge = 0.14f;
constexpr float RippleHeight = 16;
constexpr float RippleRadiansPerUnit = 0.014f;
constexpr float RippleRadiansPerSecond = 34;

} // namespace

REGISTER_COMPONENT(BeamEffect);

void BeamEffect::Describe(Fields<BeamEffect>& fields)
{
    fields.Required("lines", &BeamEffect::_lines);
    fields.Required("sparks", &BeamEffect::_sparks);
    fields.Add("color", &BeamEffect::_color);
    fields.Required("head", &BeamEffect::_head);
    fields.Required("tail", &BeamEffect::_tail);
}

void BeamEffect::Shoot(Vec2 from, Vec2 to)
{
    _from = from;
    _to = to;
    // The way turned by 90 degrees and scaled by up to 0.14 to either side.
    _bulge = Vec2(from.y - to.y, to.x - from.x) * engine::Chance().Range(-LargestBulge, LargestBulge);
    _time = 0;
    _lines.at(0)->SetColor(_color);
    _sparks->SetColor(_color);
    Shape();
}

void BeamEffect::Update()
{
    _time += engine::DeltaTime();
    Shape();
}

void BeamEffect::Shape()
{
    const float head = _head.At(_time);
    const float tail = _tail.At(_time);
    _sparks->GetNode().SetLocalPosition({PointAt(head), 0});
    for (const auto& line : _lines) {
        line->points.clear();
        // Once the tail has caught up with the head, the line stays without points.
        for (int i = 0; i <= Segments && tail < head; ++i)
            line->points.push_back(PointAt(engine::Lerp(tail, head, float(i) / Segments)));
    }
}

Vec2 BeamEffect::PointAt(float share) const
{
    const Vec2 way = _to - _from;
    // At least 1, because the ripple divides by it and both ends may coincide.
    const float length = std::max(glm::length(way), 1.f);
    const float wave = std::sin(share * length * RippleRadiansPerUnit - _time * RippleRadiansPerSecond);
    const Vec2 ripple = Vec2(-way.y, way.x) * (RippleHeight * wave / length);
    // The factor is 0 at both ends and 1 halfway (4 * 0.5 * 0.5), so the bulge and the ripple
    // leave the ends in place.
    return _from + way * share + (_bulge + ripple) * (4 * share * (1 - share));
}

} // namespace game
