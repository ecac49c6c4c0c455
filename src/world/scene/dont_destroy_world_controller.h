#pragma once

#include "engine/scene/component.h"
#include "world/scene/kept_world.h"

#include <map>
#include <string>

namespace game {

class WorldController;

/// The kept holder of the world. Its node lies beside the world scene's, under the parent of scenes, so it outlives
/// the scene: every layer of the world lies under it, and it owns the collections that the layer controllers fill.
/// While the world is hidden it is inactive; the next world scene finds it, activates it and takes the collections
/// back instead of building the world again.
class DontDestroyWorldController final : public Component {
public:
    /// Remembers the world scene that shows it.
    void Init(WorldController& worldController);
    /// The same, with the table of kept layers by name.
    void Init(WorldController& worldController, std::map<std::string, Ref<Node>> containers);

    /// Hands each layer controller of the current world scene its part of the kept collections. A first build fills
    /// them through it; a rebuild gets back what the last showing left.
    void Load();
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

private:
    void OnCreated() override;

    Ref<WorldController> _worldController;
    std::map<std::string, Ref<Node>> _containers;
    bool _isFirstBuild = true;
    KeptWorld _kept;
};

} // namespace game
