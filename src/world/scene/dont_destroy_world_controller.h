#pragma once

#include "engine/scene/component.h"
#include "world/scene/kept_world.h"

#include <map>
#include <string>

namespace game {

/// The kept holder of the world. Its node lies beside the world scene's, under the parent of scenes, so it outlives
/// the scene: every layer of the world lies under it, and it owns the collections that the layer controllers fill.
/// While the world is hidden it is inactive; the next world scene finds it, activates it and takes the collections
/// back instead of building the world again.
class DontDestroyWorldController final : public Component {
public:
    /// Takes the table of kept layers by name.
    void Init(std::map<std::string, Ref<Node>> containers) { _containers = std::move(containers); }

    /// Deactivates itself, and with it every layer and world object, keeping the collections.
    void Hide();
    /// Empties the collections (all but the sorted objects and the brushes of the tiles, which go with the holder).
    void Clear();
    /// `Clear`, then destroys its node with everything under it.
    void SelfDestroy();

    bool IsFirstBuild() const { return _isFirstBuild; }
    /// True makes the next showing build the world from scratch.
    void SetInit(bool value) { _isFirstBuild = value; }
    const std::map<std::string, Ref<Node>>& Containers() const { return _containers; }
    KeptWorld& Kept() { return _kept; }
    const KeptWorld& Kept() const { return _kept; }

private:
    void OnCreated() override;

    std::map<std::string, Ref<Node>> _containers;
    bool _isFirstBuild = true;
    KeptWorld _kept;
};

} // namespace game
