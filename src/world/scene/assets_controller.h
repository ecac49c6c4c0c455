#pragma once

#include "core/base_controller.h"
#include "model/config/expansions_model.h"
#include "world/scene/world_sprites.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Sprite;
}

namespace game {

using SpritePtr = std::shared_ptr<const engine::Sprite>;

/// Where the sprites of downloaded packs come from. They arrive later, and are let go of again.
class SpriteBundles {
public:
    virtual ~SpriteBundles() = default;

    /// Whether a pack holds the sprite.
    virtual bool Holds(std::string_view name) const = 0;
    /// Answers once, with null when the sprite could not be had.
    virtual void Load(const std::string& name, std::function<void(SpritePtr)> done) = 0;
    virtual void Release(const std::string& name) = 0;
};

/// The sprites of the packs that the game has mounted.
class MountedPackSprites final : public SpriteBundles {
public:
    bool Holds(std::string_view name) const override;
    void Load(const std::string& name, std::function<void(SpritePtr)> done) override;
    /// A pack's pages are freed when its group is unloaded; dropping the cache's hold is all a sprite needs.
    void Release(const std::string&) override {}
};

/// The cache of building parts' sprites, which are many and large: each is loaded once, its users are counted, and a
/// pack's sprite is let go of when its last user gives it back. One lives for the whole run, across world scenes, as a
/// service of the hub.
///
/// Every delivery counts a user, and each user gives back what it received exactly once. Requests that come while a
/// sprite is on its way wait for it with the first.
class AssetsController final : public BaseController {
public:
    using Delivery = std::function<void(const SpritePtr&)>;

    explicit AssetsController(std::shared_ptr<SpriteBundles> bundles = std::make_shared<MountedPackSprites>());

    static AssetsController& Instance();

    /// The delivered sprite of that name, or null. Counts nobody.
    SpritePtr GetSprite(std::string_view name) const;
    /// Delivers the sprite to `callback`, which may be empty, and counts a user. A loaded sprite is delivered at once.
    void Load(const std::string& name, Delivery callback);
    /// A user gives the sprite back.
    void Unload(std::string_view name);
    /// Gives it back on the next `UnloadWaitingAssets`.
    void NeedUnload(std::string name) { _needUnload.push_back(std::move(name)); }
    void UnloadWaitingAssets();

    /// The users that hold a sprite: 0 for one that is not cached.
    int Count(std::string_view name) const;

private:
    struct SpriteAsset {
        bool Loaded = false;
        bool CanUnload = false; ///< It came from a pack.
        bool Failed = false;    ///< Nobody had it, and nobody will be asked again.
        int Count = 0;
        std::vector<Delivery> waiting;
    };

    void Fetch(const std::string& name);
    void Deliver(const std::string& name, SpritePtr sprite, bool fromPack);
    void Fail(const std::string& name);

    std::shared_ptr<SpriteBundles> _bundles;
    std::map<std::string, SpriteAsset, std::less<>> _assetsLoad;
    std::map<std::string, SpritePtr, std::less<>> _loadedSprites;
    std::vector<std::string> _needUnload;
};

/// What the player's downloaded packs add to the world: the measures of their sprites, which are known before a sprite
/// is loaded, and the sprites themselves. One is made with each world scene.
class ExpansionAssetController final : public BaseController, public WorldSprites {
public:
    /// `firstLoad` when the world is about to be built from scratch: the packs there now are noted as its start packs.
    explicit ExpansionAssetController(bool firstLoad);
    /// Knows the sprites of these packs only, and follows no downloads.
    explicit ExpansionAssetController(const std::vector<Expansions>& packs);

    /// Null for an empty id and for a sprite that no pack of the player lists.
    Task<SpritePtr> GetSpriteAsset(std::string id) const override;
    /// Null when no pack of the player lists it.
    const SpriteModel* GetSpriteModelAsset(std::string_view spriteName) const override;
    /// The hub's cache, which outlives the world scene.
    AssetsController& PartSprites() const override { return AssetsController::Instance(); }

    /// Whether an active quest needs a pack that the world was built without.
    bool NeedRestart() const;

private:
    void CheckPacks();
    void CheckPack(Expansions expansion);

    std::map<std::string, SpriteModel, std::less<>> _assets;
};

} // namespace game
