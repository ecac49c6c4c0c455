#pragma once

#include "engine/base/task.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
struct Sprite;
}

namespace game {

class AssetsController;
struct SpriteModel;

/// Where the world's layers take the sprites of decorations and building parts from: what a sprite measures, known
/// before it is loaded; the sprite itself; and the counted cache that holds the parts' large sprites while they are
/// shown. The game answers from the player's packs and the hub's cache; a test or the editor from what it has.
class WorldSprites {
public:
    virtual ~WorldSprites() = default;

    /// Null for an empty name and for a sprite that no source lists.
    virtual engine::Task<std::shared_ptr<const engine::Sprite>> GetSpriteAsset(std::string id) const = 0;
    /// Null when no source lists it.
    virtual const SpriteModel* GetSpriteModelAsset(std::string_view spriteName) const = 0;
    /// The cache that building parts load their sprites through, and give them back to.
    virtual AssetsController& PartSprites() const = 0;
};

} // namespace game
