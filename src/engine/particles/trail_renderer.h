#pragma once

#include "engine/render/components/line_renderer.h"

#include <deque>

namespace engine {

/// A band along the way that its node has lately come. Its first point, and its `width`, are at the node.
class TrailRenderer final : public LineRenderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

private:
    void OnDisabled() override;
    void LateUpdate() override;

    /// How long a point lasts.
    float _seconds = 0.3f;
    /// When the node was at each of `points`.
    std::deque<double> _times;
};

} // namespace engine
