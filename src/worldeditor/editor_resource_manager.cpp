/*
 * Looks up sprites by name for the editor's panels and the world's layers, over the loaded
 * resources and a small cache. Lookups share one search, and names that it cannot find go into one
 * set, so a name is logged once whether a lookup or the document check met it first. Measures are
 * copied from the packs at construction, so they can be read without the art.
 */
#include "worldeditor/editor_resource_manager.h"

#include "core/resources/resource_manager.h"
#include "engine/json/fields.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/vocabulary.h"

#include <fmt/format.h>

namespace editor {

EditorResourceManager::EditorResourceManager(const game::IResourceManager& resources,
                                             const std::vector<game::ExpansionAssetsModel>& packs)
    : _resources(resources),
      _partSprites(std::make_unique<game::AssetsController>()),
      _missing(resources.GetSpriteByName(MissingTextureName))
{
    // Where two packs list the same sprite name, the first pack's measures stay.
    for (const game::ExpansionAssetsModel& pack : packs)
        for (const game::SpriteModel& sprite : pack.Assets)
            _measures.try_emplace(sprite.Name, sprite);
}

EditorResourceManager::~EditorResourceManager() = default;

std::shared_ptr<const engine::Sprite> EditorResourceManager::Find(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    // Only hits are ever cached, so a name that failed is asked of the resources again next time.
    if (const auto cached = _sprites.find(name); cached != _sprites.end())
        return cached->second;
    return _resources.GetSpriteByName(name);
}

namespace {

struct SpriteFoldersFile {
    static void Describe(engine::Fields<SpriteFoldersFile>& fields)
    {
        fields.Add("SpriteFolders", &SpriteFoldersFile::SpriteFolders);
    }

    std::map<std::string, std::vector<std::string>> SpriteFolders;
};

} // namespace

void BaseAsset::Describe(engine::Fields<BaseAsset>& fields)
{
    fields.Add("Name", &BaseAsset::Name);
}

void SkeletonAsset::Describe(engine::Fields<SkeletonAsset>& fields)
{
    // Takes in the base's fields, so that a clip set's name is read beside its clips.
    fields.Include<BaseAsset>();
    fields.Add("AnimationClip", &SkeletonAsset::AnimationClip);
}

void AssetConfig::Describe(engine::Fields<AssetConfig>& fields)
{
    fields.Add("_assets", &AssetConfig::_assets);
    fields.Add("_skeletonAssets", &AssetConfig::_skeletonAssets);
}

void EditorResourceManager::ReadAssetConfig(std::string_view assetConfig)
{
    AssetConfig = engine::ReadJson<editor::AssetConfig>(assetConfig, "assetConfig.json");
}

void EditorResourceManager::ReadFolderSprites(std::string_view spriteFolders)
{
    FolderSprites.clear();
    for (const auto& [folder, names] :
         engine::ReadJson<SpriteFoldersFile>(spriteFolders, "spriteFolders.json").SpriteFolders) {
        // Made before its names are looked up: a folder whose sprites are all missing still
        // stands, with an empty list.
        std::vector<std::shared_ptr<const engine::Sprite>>& sprites = FolderSprites[folder];
        for (const std::string& name : names)
            if (std::shared_ptr<const engine::Sprite> sprite = Find(name))
                sprites.push_back(std::move(sprite));
    }
}

bool EditorResourceManager::HasSprite(std::string_view name) const
{
    return Find(name) != nullptr;
}

std::shared_ptr<const engine::Sprite> EditorResourceManager::GetAtlasSprite(const std::string& name, SpriteTypes type)
{
    // The kind is only checked; it does not change which sprite is found. A name that is not found
    // gives null here, without a log line.
    if (type != SpriteTypes::Tile && type != SpriteTypes::Clouds && type != SpriteTypes::Light)
        throw std::out_of_range("spriteTypes");
    auto sprite = Find(name);
    if (sprite)
        _sprites.try_emplace(name, sprite);
    return sprite;
}

std::shared_ptr<const engine::Sprite> EditorResourceManager::LoadSprite(const std::string& spriteId)
{
    if (auto sprite = Find(spriteId)) {
        _sprites.try_emplace(spriteId, sprite);
        return sprite;
    }
    Missing(spriteId, "");
    return _missing;
}

void EditorResourceManager::Missing(std::string_view name, std::string_view place) const
{
    if (_told.emplace(name).second)
        Log::Error("No sprite {}{}", name, place);
}

// Counts only names not reported before, by this check or by a lookup. A name missing at tiles 3
// and 9 is logged once, with "(tiles.json [3])", and adds 1; checking the same document again adds
// nothing for it.
int EditorResourceManager::CheckDocument(const EditorModel& document)
{
    const game::WorldModel& world = document.WorldModel();
    int missing = 0;
    const auto check = [&](std::string_view file, const auto& list, const auto& nameOf) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string& name = nameOf(*list[i]);
            if (name.empty() || HasSprite(name) || _told.contains(name))
                continue;
            Missing(name, fmt::format(" ({} [{}])", file, i));
            ++missing;
        }
    };
    check("tiles.json", world.Tiles, [](const auto& tile) -> const std::string& { return tile.Name; });
    check("sortObjects.json", world.SortObjects, [](const auto& object) -> const std::string& { return object.Name; });
    check("roofs.json", world.DisappearanceObjectModels,
          [](const auto& roof) -> const std::string& { return roof.Name; });
    return missing;
}

// The id is taken by value so that the coroutine's frame owns it. An empty id means no sprite and
// gives null, not the missing texture, and logs nothing.
engine::Task<std::shared_ptr<const engine::Sprite>> EditorResourceManager::GetSpriteAsset(std::string id) const
{
    if (id.empty())
        co_return nullptr;
    if (auto sprite = Find(id))
        co_return sprite;
    Missing(id, "");
    co_return _missing;
}

const game::SpriteModel* EditorResourceManager::GetSpriteModelAsset(std::string_view spriteName) const
{
    // The table is filled only in the constructor, so the pointer given out stays good as long as
    // this manager lives.
    const auto found = _measures.find(spriteName);
    return found == _measures.end() ? nullptr : &found->second;
}

} // namespace editor
