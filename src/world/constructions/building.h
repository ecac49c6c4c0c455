#pragma once

#include "engine/scene/component.h"
#include "world/constructions/upgrade_object.h"

namespace game {

struct KeyObjectModel;

/// A construction on the map, with its upgrades.
class Building final : public engine::Component {
public:
    /// Takes the key object's id as its name, and its stage as the player reached it.
    void Init(std::shared_ptr<const game::KeyObjectModel> keyObjectModel);

    const std::string& Name() const { return _name; }
    const UpgradeObject& CurrentUpgradeObject() const { return _currentUpgrade; }
    UpgradeObject& CurrentUpgradeObject() { return _currentUpgrade; }
    /// Whether it takes taps.
    void SetActivePartColliders(bool active);
    const game::KeyObjectModel& KeyObjectModel() const { return *_model; }

private:
    std::shared_ptr<const game::KeyObjectModel> _model;
    std::string _name;
    UpgradeObject _currentUpgrade;
};

} // namespace game
