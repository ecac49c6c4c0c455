#pragma once

#include "engine/scene/component.h"
#include "model/world/key_object_model.h"

#include <vector>

namespace game {

class UpgradePartComponent;

/// The parent of one part, and the transform that the part's animations move.
class AnimationObjectComponent final : public engine::Component {
public:
    /// With an animation, takes its place and scale.
    void Init(UpgradePartComponent& upgradePartComponent, const AnimationUpgradeModel* animationUpgradeModel);
    UpgradePartComponent* UpgradePartComponent() const { return _upgradePartComponent.Get(); }

private:
    Ref<game::UpgradePartComponent> _upgradePartComponent;
};

/// Parts of a look that move together. Group 0 holds those that animate one by one; any other group moves as one
/// piece about the middle of its parts.
class AnimationGroupComponent final : public engine::Component {
public:
    /// Names the node after the group.
    void Init(int index);
    int Index() const { return _index; }

    void AddAnimationObject(AnimationObjectComponent& animationObjectComponent);
    std::vector<AnimationObjectComponent*> AnimationObjects() const;
    std::vector<UpgradePartComponent*> UpgradePartComponents() const;

    /// Moves the group to the middle of its animation objects, leaving them where they are in the world.
    void CalcPosition();
    /// Takes the animations of its first part.
    void InitAnimation();
    const Elements<AnimationUpgradeModel>& AnimationUpgradeModels() const { return _animationUpgradeModels; }
    const Elements<AnimationUpgradeModel>& DisappearingAnimationUpgradeModels() const
    {
        return _disappearingAnimationUpgradeModels;
    }

private:
    int _index = 0;
    Elements<AnimationUpgradeModel> _animationUpgradeModels;
    Elements<AnimationUpgradeModel> _disappearingAnimationUpgradeModels;
    std::vector<Ref<AnimationObjectComponent>> _animationObjectComponents;
};

} // namespace game
