/*
 * Gathers animated objects into a group, centres the group on them and takes its animation models
 * from the upgrade parts behind them. Objects are initialised and added first, since CalcPosition
 * and InitAnimation work on what the group holds when they are called.
 */
#include "world/constructions/animation_group_component.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "world/constructions/upgrade_part_component.h"

namespace game {

REGISTER_COMPONENT(AnimationObjectComponent);
REGISTER_COMPONENT(AnimationGroupComponent);

// Without a model the node keeps the position and scale it has.
void AnimationObjectComponent::Init(game::UpgradePartComponent& upgradePartComponent,
                                    const AnimationUpgradeModel* animationUpgradeModel)
{
    _upgradePartComponent = upgradePartComponent;
    if (animationUpgradeModel) {
        GetNode().SetLocalPosition(animationUpgradeModel->Pos);
        GetNode().SetLocalScale({animationUpgradeModel->Scale, 1});
    }
}

void AnimationGroupComponent::Init(int index)
{
    _index = index;
    GetNode().SetName(GetNode().Name() + "_" + std::to_string(index));
}

void AnimationGroupComponent::AddAnimationObject(AnimationObjectComponent& animationObjectComponent)
{
    _animationObjectComponents.emplace_back(animationObjectComponent);
}

// Objects that have gone since they were added are left out, so the result can be shorter than the
// stored list.
std::vector<AnimationObjectComponent*> AnimationGroupComponent::AnimationObjects() const
{
    std::vector<AnimationObjectComponent*> objects;
    for (const auto& object : _animationObjectComponents)
        if (object)
            objects.push_back(object.Get());
    return objects;
}

std::vector<UpgradePartComponent*> AnimationGroupComponent::UpgradePartComponents() const
{
    std::vector<UpgradePartComponent*> parts;
    for (const auto* object : AnimationObjects())
        if (auto* part = object->UpgradePartComponent())
            parts.push_back(part);
    return parts;
}

// Objects at x 2 and 6 put the group at 4 and become -2 and 2. A second call would find a mean of
// 0 and move the group to the origin.
void AnimationGroupComponent::CalcPosition()
{
    const auto objects = AnimationObjects();
    if (objects.empty())
        return;
    Vec3 mean(0);
    for (const auto* object : objects)
        mean += object->GetNode().LocalPosition();
    mean /= float(objects.size());
    GetNode().SetLocalPosition(mean);
    for (auto* object : objects)
        object->GetNode().SetLocalPosition(object->GetNode().LocalPosition() - mean);
}

void AnimationGroupComponent::InitAnimation()
{
    const auto parts = UpgradePartComponents();
    // Only the first part is asked; if it has no model, both lists stay as they were.
    if (parts.empty() || !parts.front()->UpgradeComponentModel())
        return;
    const auto& model = *parts.front()->UpgradeComponentModel();
    _animationUpgradeModels = model.AnimationUpgradeModels;
    _disappearingAnimationUpgradeModels = model.DisappearingAnimationUpgradeModels;
}

} // namespace game
