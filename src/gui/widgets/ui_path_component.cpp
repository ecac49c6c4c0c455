/*
 * Starts a tween along the path points when the component starts, raises ActionOnCompleted at its
 * end and, in FaceForward mode, turns the node on each update to follow the step it has just made.
 */
#include "gui/widgets/ui_path_component.h"

#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER_COMPONENT(UiPathComponent);

void UiPathComponent::Describe(Fields<UiPathComponent>& fields)
{
    fields.Required("pathPoints", &UiPathComponent::_pathPoints);
    fields.Add("duration", &UiPathComponent::_duration);
    fields.Add("delay", &UiPathComponent::_delay);
    fields.Add("pathType", &UiPathComponent::_pathType);
    fields.Add("pathMode", &UiPathComponent::_pathMode);
}

void UiPathComponent::OnStarted()
{
    // Gives the first update a place to measure its step from.
    _lastPosition = GetNode().LocalPosition();
    const engine::Tween move = engine::tween::LocalMoveAlong(GetNode(), _pathPoints, _pathType, _duration);
    move.After(_delay).OnComplete([self = Ref(this)] { self->ActionOnCompleted.Raise(); });
    if (_pathMode == PathMode::FaceForward)
        move.OnUpdate([self = Ref(this)] { self->FaceForward(); });
}

void UiPathComponent::FaceForward()
{
    const Vec2 position = GetNode().LocalPosition();
    const Vec2 step = position - std::exchange(_lastPosition, position);
    // A zero step has no direction, so the angle stays. A step of (1, 1) gives 45 degrees.
    if (step != Vec2(0))
        GetNode().SetLocalAngle(glm::degrees(std::atan2(step.y, step.x)));
}

} // namespace game
