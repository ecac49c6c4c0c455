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

class IResourceManager;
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
/// pack's sprite is let go of when its last user gives it back. The game's lives for the whole run, across world
/// scenes, as a service of the hub; the editor and the tests make their own.
///
/// Every delivery counts a user, and each user gives back what it received exactly once. Requests that come while a
/// sprite is on its way wait for it with the first.
class AssetsController final : public BaseController {
public:
    using Delivery = std::function<void(const SpritePtr&)>;
    /// Where a sprite that no pack holds is found, null when nowhere: one of the groups that are loaded, or the
    /// resources given.
    using ShippedSprites = std::function<SpritePtr(std::string_view name)>;

    explicit AssetsController(std::shared_ptr<SpriteBundles> bundles = std::make_shared<MountedPackSprites>(),
                              ShippedSprites shipped = LoadedSprite);
    AssetsController(std::shared_ptr<SpriteBundles> bundles, const IResourceManager& resources);

    /// The sprite of that name in the groups that are loaded.
    static SpritePtr LoadedSprite(std::string_view name);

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
    ShippedSprites _shipped;
    std::map<std::string, SpriteAsset, std::less<>> _assetsLoad;
    std::map<std::string, SpritePtr, std::less<>> _loadedSprites;
    std::vector<std::string> _needUnload;
};

/// What packs add to the world: the measures of their sprites, which are known before a sprite is loaded, and the
/// sprites themselves, from the resources given; the building parts load through the cache given. It needs no hub, save
/// or scene, so that the world editor and the tests show the world with the player's packs, or any others.
class PackSprites : public WorldSprites {
public:
    PackSprites(const IResourceManager& resources, AssetsController& parts) : _resources(resources), _parts(parts) {}

    /// Lists the sprites of a pack as the configuration gives them.
    void AddPack(const ExpansionsModel& configuration, Expansions pack);

    /// Null for an empty id and for a sprite that no pack added lists.
    Task<SpritePtr> GetSpriteAsset(std::string id) const override;
    /// Null when no pack added lists it.
    const SpriteModel* GetSpriteModelAsset(std::string_view spriteName) const override;
    AssetsController& PartSprites() const override { return _parts; }

private:
    const IResourceManager& _resources;
    AssetsController& _parts;
    std::map<std::string, SpriteModel, std::less<>> _assets;
};

/// The sprites of the player's packs, as the hub's configuration, resources and cache give them, and of those the
/// player downloads while it lives. One is made with each world scene.
class ExpansionAssetController final : public BaseController, public PackSprites {
public:
    /// `firstLoad` when the world is about to be built from scratch: the packs there now are noted as its start packs.
    explicit ExpansionAssetController(bool firstLoad);
    /// Knows the sprites of these packs only, and follows no downloads.
    explicit ExpansionAssetController(const std::vector<Expansions>& packs);

    /// Whether an active quest needs a pack that the world was built without.
    bool NeedRestart() const;
};

} // namespace game
