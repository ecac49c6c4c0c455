#pragma once

#include "engine/scene/component.h"
#include "model/world/key_object_model.h"

#include <memory>
#include <vector>

namespace game {

class AnimationGroupComponent;
class UpgradeObject;
class UpgradePartComponent;

/// A ground tile that a look of a building lays.
class UpgradeTileComponent final : public engine::Component {
public:
    void Init(std::shared_ptr<game::UpgradeTileModel> upgradeTile) { _upgradeTileModel = std::move(upgradeTile); }
    const std::shared_ptr<game::UpgradeTileModel>& UpgradeTileModel() const { return _upgradeTileModel; }

private:
    std::shared_ptr<game::UpgradeTileModel> _upgradeTileModel;
};

/// A lasting effect placed with a look, in its sorting layer.
class UpgradeEffectComponent final : public engine::Component {
public:
    void Init(const UpgradeEffectModel& effectModel);

    /// "sort" gives "Sort".
    static std::string UppercaseFirst(std::string_view text);
};

/// One look of a building's stage: its parts in their animation groups, its tiles and its effects, shown or hidden as
/// a whole.
class UpgradeVisualComponent final : public engine::Component {
public:
    void Init(UpgradeObject& upgradeObject, std::shared_ptr<game::UpgradeVisualModel> upgradeVisualModel);

    UpgradeObject* UpgradeObject() const { return _upgradeObject.Get(); }
    const std::shared_ptr<game::UpgradeVisualModel>& UpgradeVisualModel() const { return _upgradeVisualModel; }
    /// In the order they were built.
    std::vector<UpgradePartComponent*> UpgradePartComponents() const;
    std::vector<UpgradeTileComponent*> UpgradeTileComponents() const;
    std::vector<UpgradeEffectComponent*> UpgradeEffectComponents() const;
    std::vector<AnimationGroupComponent*> AnimationGroupComponents() const;

    void AddUpgradePart(UpgradePartComponent& upgradePartComponent);
    /// Once; a tile that is laid again stays where it was in the list.
    void AddUpgradeTile(UpgradeTileComponent& upgradeTileComponent);
    void AddUpgradeEffect(UpgradeEffectComponent& upgradeEffectComponent);
    void SetAnimationGroups(std::vector<AnimationGroupComponent*> groups);

    /// Every part's sprite takes the material it was made with again, after a highlight.
    void SetDefaultMaterials();

    void Disable() { SetActive(false); }
    void Enabled() { SetActive(true); }

    /// Destroys what the look is made of, at the end of the frame, so that it can be built again. The parts give their
    /// sprites back; the tiles stay, since the ground holds them.
    void Clear();

private:
    std::vector<Ref<UpgradePartComponent>> _upgradePartComponents;
    std::vector<Ref<UpgradeTileComponent>> _upgradeTileComponents;
    std::vector<Ref<UpgradeEffectComponent>> _upgradeEffectComponents;
    std::vector<Ref<AnimationGroupComponent>> _animationGroupComponents;
    Ref<game::UpgradeObject> _upgradeObject;
    std::shared_ptr<game::UpgradeVisualModel> _upgradeVisualModel;
};

} // namespace game
