#pragma once

#include "engine/json/fields_fwd.h"
#include "model/config/expansions_model.h"
#include "world/scene/assets_controller.h"
#include "world/scene/world_sprites.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Sprite;
}

namespace game {
class IResourceManager;
}

namespace editor {

class EditorModel;

/// An animation asset of the world by its name.
struct BaseAsset {
    static void Describe(engine::Fields<BaseAsset>& fields);

    std::string Name;
};

/// A clip set of the world's, with the names of its clips in their order.
struct SkeletonAsset : BaseAsset {
    static void Describe(engine::Fields<SkeletonAsset>& fields);

    std::vector<std::string> AnimationClip;
};

/// The animation assets that the animation panels offer; the content build lists the world's clip sets.
struct AssetConfig {
    static void Describe(engine::Fields<AssetConfig>& fields);

    const std::vector<BaseAsset>& Assets() const { return _assets; }
    const std::vector<SkeletonAsset>& SkeletonAssets() const { return _skeletonAssets; }

private:
    std::vector<BaseAsset> _assets;
    std::vector<SkeletonAsset> _skeletonAssets;
};

/// The kinds of sprites that the editor asks for by name.
enum class SpriteTypes { Tile = 1, Clouds, Light, Other };

/// The editor's access to art: sprites by name, and the sprite source that the world's layers draw the document with.
/// A name that nothing holds shows the magenta checker, and is said once in the log, not on each use.
class EditorResourceManager final : public game::WorldSprites {
public:
    /// The name of the sprite shown where a sprite cannot be found.
    static constexpr std::string_view MissingTextureName = "editor_missing_sprite";

    /// `resources` holds the loaded groups; `packs` the measures of the packs' sprites, known before they load.
    EditorResourceManager(const game::IResourceManager& resources,
                          const std::vector<game::ExpansionAssetsModel>& packs);
    ~EditorResourceManager() override;

    /// The sprite shown for one that cannot be found.
    const std::shared_ptr<const engine::Sprite>& MissingTexture() const { return _missing; }

    /// The sprite of that name at once, or null. `Other` is no kind of sprite: throws `std::out_of_range`.
    std::shared_ptr<const engine::Sprite> GetAtlasSprite(const std::string& name, SpriteTypes type);
    /// The sprite of that name, else the missing texture.
    std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& spriteId);
    /// Whether any source holds a sprite of that name.
    bool HasSprite(std::string_view name) const;

    /// The sorted art by its folders, as the content build lists it in `spriteFolders` (a table from folder to
    /// sprite names); a name that no source holds is left out.
    void ReadFolderSprites(std::string_view spriteFolders);
    /// The world's animation assets, from `assetConfig` as the content build writes it.
    void ReadAssetConfig(std::string_view assetConfig);
    editor::AssetConfig AssetConfig;
    /// The palette's folder tabs: each folder of the world's sorted art, with its sprites.
    std::map<std::string, std::vector<std::shared_ptr<const engine::Sprite>>> FolderSprites;

    /// Logs each sprite that the document names and no source holds, once each, with its file and place: "No sprite "
    /// and the name. Answers how many names were missing.
    int CheckDocument(const EditorModel& document);

    // The world's layers' source: a name that nothing holds gives the missing texture.
    engine::Task<std::shared_ptr<const engine::Sprite>> GetSpriteAsset(std::string id) const override;
    const game::SpriteModel* GetSpriteModelAsset(std::string_view spriteName) const override;
    game::AssetsController& PartSprites() const override { return *_partSprites; }

private:
    std::shared_ptr<const engine::Sprite> Find(std::string_view name) const;
    void Missing(std::string_view name, std::string_view place) const;

    const game::IResourceManager& _resources;
    std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> _sprites;
    std::map<std::string, game::SpriteModel, std::less<>> _measures;
    std::unique_ptr<game::AssetsController> _partSprites;
    std::shared_ptr<const engine::Sprite> _missing;
    mutable std::set<std::string, std::less<>> _told;
};

} // namespace editor
