#pragma once

#include "core/vocabulary.h"

#include <unordered_map>

namespace game {

class UpgradePartComponent;

/// The registry of the building parts that show a sprite, with the point at which each is tested against the view.
/// A part takes its sprite when it is registered, and hands it back for release when it leaves.
class OptimizationController final {
public:
    /// The depth at which every point is registered: that of the world's camera.
    static constexpr float CameraDepth = -10000;

    OptimizationController();

    void AddUpgradeComponent(UpgradePartComponent& upgradePartComponent);
    /// Its sprite goes back with the sprite cache's next release of waiting sprites.
    void RemoveUpgradeComponent(UpgradePartComponent& upgradePartComponent);
    /// Leaves its sprite with it, for a part that is about to be destroyed.
    void Forget(const UpgradePartComponent& upgradePartComponent) { _dictionary.erase(&upgradePartComponent); }

    bool IsRegistered(const UpgradePartComponent& upgradePartComponent) const;
    int Count() const { return int(_dictionary.size()); }

private:
    struct Entry {
        Ref<UpgradePartComponent> part;
        Vec3 point;
    };

    std::unordered_map<const UpgradePartComponent*, Entry> _dictionary;
};

} // namespace game
