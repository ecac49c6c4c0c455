#pragma once

#include "engine/scene/component.h"
#include "model/world/key_object_model.h"
#include "world/scene/have_collider.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider2D;
}

namespace game {

class UpgradeObject;

/// A construction of the resort on the map: a building, a statue or a patch of upgraded ground, one key object of the
/// world description. It knows its stages, the one it shows (an `UpgradeObject` below it), the one that comes next,
/// and the tap areas of the parts it shows.
class Building final : public engine::Component, public IHaveCollider {
public:
    /// Names the node after the key object and puts it at the key object's place. Once per building.
    void Init(std::shared_ptr<game::KeyObjectModel> keyObjectModel);

    /// The key object's id.
    const std::string& Name() const { return _name; }
    /// (0, 0, 0) once the building is gone.
    Vec3 Position() const;
    const Elements<KeyObjectUpgradeModel>& Upgrades() const { return _upgrades; }
    /// Null while it shows no stage.
    UpgradeObject* CurrentUpgradeObject() const { return _currentUpgradeObject.Get(); }
    /// Null until a stage is set. At the last stage it stays what it was.
    const std::shared_ptr<KeyObjectUpgradeModel>& NextUpgrade() const { return _nextUpgrade; }
    game::KeyObjectModel& KeyObjectModel() const { return *_keyObjectModel; }
    const std::shared_ptr<game::KeyObjectModel>& KeyObjectModelPtr() const { return _keyObjectModel; }
    bool IsUnderRoof() const { return _isUnderRoof; }

    /// Shows that stage, and finds the next one from it.
    void SetUpgradeObject(UpgradeObject& upgradeObject);
    void SetCurrentUpgradeObject(UpgradeObject* upgradeObject);

    /// An empty id means the stage that comes next, or the current one when there is none. Null for an unknown id.
    std::shared_ptr<KeyObjectUpgradeModel> GetKeyObjectUpgradeByName(std::string_view id) const;
    /// The looks to offer: those of the current stage when it has a real choice, else those of the next one. A scenario
    /// prefers the next stage's.
    const Elements<UpgradeVisualModel>& GetVisual(bool scenario) const;

    void AddPartCollider(engine::BoxCollider2D& collider);
    /// Forgets the colliders of parts that are gone, and switches the others.
    void SetActivePartColliders(bool active);
    /// The tap areas of the parts shown now.
    std::vector<engine::BoxCollider2D*> PartColliders() const;

    /// The world's rectangle around the building's collider, or else around its parts'; none when it has neither.
    std::optional<Rect> Bounds() const;
    /// The top right corner of `Bounds`, or the building's place.
    Vec2 Offset() const override;
    Node& ColliderTransform() const override { return GetNode(); }

private:
    std::string _name;
    bool _isUnderRoof = true;
    Elements<KeyObjectUpgradeModel> _upgrades;
    Ref<UpgradeObject> _currentUpgradeObject;
    std::shared_ptr<game::KeyObjectModel> _keyObjectModel;
    mutable std::vector<Ref<engine::BoxCollider2D>> _colliders;
    std::shared_ptr<KeyObjectUpgradeModel> _nextUpgrade;
};

} // namespace game
