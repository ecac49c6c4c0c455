#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/path.h"

namespace game {

/// Moves its node along a path, once, when it starts.
class UiPathComponent final : public Component {
public:
    /// Whether the node turns so that its right side leads.
    enum class PathMode { Ignore, FaceForward };

    static void Describe(Fields<UiPathComponent>& fields);

    Signal<> ActionOnCompleted;

private:
    void OnStarted() override;
    void FaceForward();

    /// In the parent's space.
    std::vector<Vec3> _pathPoints;
    float _duration = 1;
    float _delay = 0;
    engine::PathType _pathType = engine::PathType::CatmullRom;
    PathMode _pathMode = PathMode::Ignore;
    Vec2 _lastPosition{0};
};

} // namespace game
