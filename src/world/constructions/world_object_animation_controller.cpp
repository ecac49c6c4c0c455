#include "world/constructions/world_object_animation_controller.h"

#include "engine/json/fields.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "world/constructions/animation_group_component.h"
#include "world/constructions/building.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"

namespace game {
namespace {

/// How much a tapped piece shrinks, and a found one swells, on each axis.
constexpr float ShrinkBy = 0.03f;
constexpr float SwellBy = 0.1f;

/// The transforms that a feedback moves: the animation object of each part of group 0, and each other group whole.
/// Pieces that draw nothing are left out.
std::vector<Node*> AnimatedPieces(const UpgradeVisualComponent& visual)
{
    std::vector<Node*> pieces;
    const auto draws = [](const UpgradePartComponent& part) { return part.CurrentSpriteRenderer() != nullptr; };
    const auto groups = visual.AnimationGroupComponents();
    if (const auto first = std::ranges::find(groups, 0, &AnimationGroupComponent::Index); first != groups.end())
        for (const UpgradePartComponent* part : (*first)->UpgradePartComponents())
            if (draws(*part))
                pieces.push_back(&part->AnimationObject()->GetNode());
    for (AnimationGroupComponent* group : groups)
        if (group->Index() != 0 &&
            std::ranges::any_of(group->UpgradePartComponents(), [&](auto* p) { return draws(*p); }))
            pieces.push_back(&group->GetNode());
    return pieces;
}

} // namespace

void WorldObjectAnimationCondition::Describe(Fields<WorldObjectAnimationCondition>& fields)
{
    fields.Add("WorldObjectAnimateType", &WorldObjectAnimationCondition::WorldObjectAnimateType);
    fields.Add("StartValue", &WorldObjectAnimationCondition::StartValue);
    fields.Add("EndValue", &WorldObjectAnimationCondition::EndValue);
    fields.Add("StartTime", &WorldObjectAnimationCondition::StartTime);
    fields.Add("EndTime", &WorldObjectAnimationCondition::EndTime);
}

void WorldObjectAnimationConfig::Describe(Fields<WorldObjectAnimationConfig>& fields)
{
    fields.Add("WorldObjectAnimationCondition", &WorldObjectAnimationConfig::WorldObjectAnimationCondition);
}

WorldObjectAnimationCondition
WorldObjectAnimationConfig::GetAnimationCondition(WorldObjectAnimateType animateType) const
{
    const auto found = std::ranges::find(WorldObjectAnimationCondition, animateType,
                                         &WorldObjectAnimationCondition::WorldObjectAnimateType);
    return found == WorldObjectAnimationCondition.end() ? game::WorldObjectAnimationCondition{} : *found;
}

WorldObjectAnimationController::WorldObjectAnimationController(WorldObjectAnimationConfig config)
    : _config(std::move(config))
{
}

bool WorldObjectAnimationController::IsBusy()
{
    // A sequence whose pieces were destroyed dies without completing, and must not hold up the next tap.
    std::erase_if(_sequences, [](const engine::Sequence& sequence) { return !sequence.IsAlive(); });
    return !_sequences.empty();
}

void WorldObjectAnimationController::Animate(const Building& construction, WorldObjectAnimateType animateType,
                                             std::optional<WorldObjectAnimationCondition> condition)
{
    if (animateType != WorldObjectAnimateType::Flash && IsBusy())
        return;
    const UpgradeObject* upgrade = construction.CurrentUpgradeObject();
    const UpgradeVisualComponent* visual = upgrade ? upgrade->CurrentUpgradeVisual() : nullptr;
    if (!visual)
        return;
    const WorldObjectAnimationCondition chosen = condition.value_or(_config.GetAnimationCondition(animateType));
    if (chosen.WorldObjectAnimateType != WorldObjectAnimateType::ScaleDown &&
        chosen.WorldObjectAnimateType != WorldObjectAnimateType::ScaleUp)
        return;
    for (Node* piece : AnimatedPieces(*visual))
        Scale(*piece, chosen);
}

void WorldObjectAnimationController::Scale(Node& piece, const WorldObjectAnimationCondition& condition)
{
    const Vec3 scale0 = piece.LocalScale();
    const float change = condition.WorldObjectAnimateType == WorldObjectAnimateType::ScaleDown ? -ShrinkBy : SwellBy;
    const Ref<Node> target = piece;
    engine::Sequence sequence =
        engine::Sequence(this)
            .Append(engine::tween::Scale(target, scale0 + Vec3(change, change, 0), condition.StartTime))
            .Append(engine::tween::Scale(target, scale0, condition.EndTime));
    sequence.OnComplete([this] {
        if (!_sequences.empty())
            _sequences.erase(_sequences.begin());
    });
    _sequences.push_back(sequence);
}

} // namespace game
