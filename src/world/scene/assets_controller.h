#pragma once

#include "core/base_controller.h"
#include "engine/render/sprite.h"

#include <string>

namespace game {

class WorldController;

/// The world's part sprites, loaded on demand and counted, released when nobody shows them.
class AssetsController final : public BaseController {
public:
    explicit AssetsController(WorldController& worldController);

    void LocalUpdate();
};

/// Finds the world's sprites in the packs that the player owns.
class ExpansionAssetController final : public BaseController {
public:
    explicit ExpansionAssetController(bool isFirstBuild);

    /// Null when no pack has it.
    Task<engine::SpritePtr> GetSpriteAsset(std::string name);
};

} // namespace game
