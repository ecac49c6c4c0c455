#include "world/constructions/world_object_animation_controller.h"

#include "engine/json/fields.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "world/constructions/building.h"

namespace game {
namespace {

/// How much a tapped piece shrinks, and an inspected one grows, in units of its own scale.
constexpr float ShrinkBy = 0.03f;
constexpr float GrowBy = 0.1f;

} // namespace

void WorldObjectAnimationCondition::Describe(Fields<WorldObjectAnimationCondition>& fields)
{
    fields.ByName("WorldObjectAnimateType", &WorldObjectAnimationCondition::WorldObjectAnimateType);
    fields.Add("StartValue", &WorldObjectAnimationCondition::StartValue);
    fields.Add("EndValue", &WorldObjectAnimationCondition::EndValue);
    fields.Add("StartTime", &WorldObjectAnimationCondition::StartTime);
    fields.Add("EndTime", &WorldObjectAnimationCondition::EndTime);
}

void WorldObjectAnimationConfig::Describe(Fields<WorldObjectAnimationConfig>& fields)
{
    fields.Add("WorldObjectAnimationCondition", &WorldObjectAnimationConfig::Conditions);
}

WorldObjectAnimationCondition
WorldObjectAnimationConfig::GetAnimationCondition(WorldObjectAnimateType animateType) const
{
    for (const WorldObjectAnimationCondition& condition : Conditions)
        if (condition.WorldObjectAnimateType == animateType)
            return condition;
    return {};
}

WorldObjectAnimationController::~WorldObjectAnimationController()
{
    for (const engine::Sequence& sequence : _sequences)
        sequence.Kill();
}

void WorldObjectAnimationController::Animate(Building& animatedWorldObject,
                                             WorldObjectAnimateType worldObjectAnimateType,
                                             std::optional<WorldObjectAnimationCondition> worldObjectAnimationCondition)
{
    if (worldObjectAnimateType != WorldObjectAnimateType::Flash && IsBusy())
        return;
    const WorldObjectAnimationCondition condition =
        worldObjectAnimationCondition.value_or(_config.GetAnimationCondition(worldObjectAnimateType));
    if (condition.WorldObjectAnimateType != WorldObjectAnimateType::ScaleDown &&
        condition.WorldObjectAnimateType != WorldObjectAnimateType::ScaleUp)
        return;

    // Every drawn piece of the shown stage shrinks about its own pivot, where it stands on its tile.
    for (SpriteRenderer* piece : animatedWorldObject.GetNode().GetAllInChildren<SpriteRenderer>())
        Scale(piece->GetNode(), condition);
}

void WorldObjectAnimationController::Scale(Node& piece, const WorldObjectAnimationCondition& condition)
{
    const Vec3 original = piece.LocalScale();
    const float change = condition.WorldObjectAnimateType == WorldObjectAnimateType::ScaleDown ? -ShrinkBy : GrowBy;
    const Vec3 changed = original + Vec3(change, change, 0);
    const Ref<Node> target = piece;

    auto sequence = engine::Sequence(*this);
    sequence.Append(engine::tween::Scale(target, changed, condition.StartTime))
        .Append(engine::tween::Scale(target, original, condition.EndTime))
        .AppendCallback([this] {
            // The oldest one is the one that ends first.
            if (!_sequences.empty())
                _sequences.erase(_sequences.begin());
        });
    _sequences.push_back(sequence);
}

void WorldObjectAnimationController::StopAnimation() {}

} // namespace game
