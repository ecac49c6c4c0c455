/*
 * Each late update drops the points whose time is up, then puts the node's position in front if it
 * has moved far enough. `points` and `_times` run in parallel, newest first, so they must change
 * together.
 */
#include "engine/particles/trail_renderer.h"

#include "engine/scene/registry.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace {

/// Points closer together than this would make the band twist.
constexpr float ShortestStep = 4;

} // namespace

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields<TrailRenderer>& fields)
{
    fields.Include<LineRenderer>();
    fields.Add("seconds", &TrailRenderer::_seconds);
}

void TrailRenderer::OnDisabled()
{
    points.clear();
    _times.clear();
}

void TrailRenderer::LateUpdate()
{
    while (!_times.empty() && Now() - _times.back() > _seconds)
        _times.pop_back();
    // Times expire from the back, so cutting as many points off the end drops the matching ones.
    points.resize(_times.size());

    const Vec2 here = GetNode().Position();
    if (points.empty() || glm::distance(here, points.front()) >= ShortestStep) {
        points.insert(points.begin(), here);
        _times.push_front(Now());
    }
}

} // namespace engine
