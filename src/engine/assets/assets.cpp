/*
 * Indexes what the groups' manifests list, by kind and name, and makes objects from it on demand.
 * Add fills the index; the getters go through Shared, which keeps one object per type in an
 * entry's `made` map, and LoadGroup fills the same map ahead of time with what workers have
 * prepared. Groups are held by shared pointers, since entries point into their manifests and
 * waiting jobs read from them. Textures belong to the group and read their pages later, at the
 * page height that is current by then.
 */
#include "engine/assets/assets.h"

#include "engine/assets/group_files.h"
#include "engine/assets/group_manifest.h"
#include "engine/assets/raster.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/json/fields.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/storage/byte_stream.h"
#include "engine/text/font.h"
#include "engine/workers/workers.h"

#include <optional>

namespace engine {
namespace {

constexpr int LayoutHeight = 1080;
constexpr const char* ManifestFile = "group.json";

/// What a worker has made of a file.
struct Prepared {
    // Has to match the type that a getter gives to Shared, or the prepared object is never found.
    // typeid ignores const, so Json here also answers a request for const Json.
    std::type_index type;
    std::shared_ptr<void> object;
};

std::shared_ptr<Json> ParseJson(std::string_view text, std::string_view name)
{
    return std::make_shared<Json>(Json::Parse(text, fmt::format("{}.json", name)));
}

std::optional<Prepared> Prepare(const GroupFiles& files, const GroupManifest::File& listed)
{
    switch (listed.kind) {
    case AssetKind::Template:
    case AssetKind::Clip: return Prepared{typeid(Json), ParseJson(files.read(listed.file), listed.name)};
    case AssetKind::Sound:
        return Prepared{typeid(AudioClip), std::make_shared<AudioClip>(listed.name, files.read(listed.file))};
    // Fonts, shaders and the other kinds are not prepared; they are read when somebody first asks
    // for them.
    default: return std::nullopt;
    }
}

/// Runs in the middle of drawing a frame, where a page that cannot be read must not stop the rest.
Bitmap ReadPage(const GroupFiles& files, const std::string& file)
{
    try {
        const Raster raster = Raster::Decode(files.read(file));
        return Bitmap({raster.width, raster.height}, raster.pixels);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", file, error.what());
        return Bitmap({1, 1});
    }
}

} // namespace

struct Assets::Group {
    GroupFiles files;
    // Entries keep pointers into its vectors, so it must not change once Add has listed it.
    GroupManifest manifest;
    /// Which of the manifest's screen heights is in use. Shared with the textures, which may outlive the group.
    std::shared_ptr<int> pageHeight;
    /// One for each page.
    std::vector<TexturePtr> textures;

    TexturePtr MakeTexture(const GroupManifest::Page& page) const
    {
        const auto load = [files = files, stem = page.fileStem, height = pageHeight] {
            return ReadPage(files, fmt::format("{}@{}.page", stem, *height));
        };
        // A backdrop is shown at about its own size, where smaller copies would only cost memory and time.
        const bool mipmaps = page.repeat || !page.IsOnePicture();
        return std::make_shared<Texture>(glm::ivec2(page.size), load,
                                         Sampling{.repeat = page.repeat, .mipmaps = mipmaps});
    }

    void UnloadTextures() const
    {
        for (const TexturePtr& texture : textures)
            texture->Unload();
    }
};

/// An asset's line in its group's manifest: a file, or else a picture on a page.
struct Assets::Entry {
    // Keeps the manifest alive that `file` and `picture` point into. Just one of those two is set,
    // and `pageIndex` means something only along with `picture`.
    std::shared_ptr<Group> group;
    const GroupManifest::File* file = nullptr;
    std::size_t pageIndex = 0;
    const GroupManifest::Picture* picture = nullptr;
    std::map<std::type_index, std::shared_ptr<void>> made;

    const GroupManifest::Page& Page() const { return group->manifest.pages[pageIndex]; }

    std::shared_ptr<Sprite> MakeSprite() const
    {
        const Vec2 size{picture->rect.z, picture->rect.w};
        // The manifest measures from the top of the page and the sprite from the bottom. On a page
        // 1024 high, a picture 50 high at y = 100 gets its lower edge at 1024 - 100 - 50 = 874.
        const Vec2 bottomLeft{picture->rect.x, Page().size.y - picture->rect.y - size.y};
        const Vec4& border = picture->border;
        std::vector<Vec2> outline;
        for (std::size_t i = 0; i + 1 < picture->outline.size(); i += 2)
            outline.push_back({picture->outline[i], picture->outline[i + 1]});
        return std::make_shared<Sprite>(Sprite{.name = picture->name,
                                               .texture = group->textures[pageIndex],
                                               .rect = {bottomLeft, bottomLeft + size},
                                               .pivot = picture->pivot,
                                               .border = {border.x, border.y, border.z, border.w},
                                               .pixelsPerUnit = picture->pixelsPerUnit,
                                               .outline = std::move(outline)});
    }
};

Assets::Assets(std::filesystem::path folder) : _folder(std::move(folder)), _screenHeight(LayoutHeight)
{
    // `_screenHeight` already has its starting value here, which Add needs to choose each group's
    // page height. An error in any one group leaves the constructor.
    if (!is_directory(_folder / "groups"))
        throw AssetError("the game's content is missing from " + _folder.string());
    for (const auto& group : std::filesystem::directory_iterator(_folder / "groups"))
        Add(GroupFiles::InFolder(group));
}

// Defined here because destroying the map of entries needs the complete Entry type.
Assets::~Assets() = default;

std::filesystem::path Assets::InstalledFolder()
{
    // On Linux this link leads to the running executable, so the working directory does not
    // matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

void Assets::Add(GroupFiles files)
{
    // Reading and parsing come before any change to the maps, so a manifest that throws leaves the
    // present groups as they were.
    auto manifest = ReadJson<GroupManifest>(files.read(ManifestFile), files.label + "/" + ManifestFile);
    const auto pageHeight = std::make_shared<int>(manifest.BestHeightFor(_screenHeight));
    const auto group = std::make_shared<Group>(Group{std::move(files), std::move(manifest), pageHeight});

    std::shared_ptr<Group>& place = _groups[group->files.label];
    // The old group's entries have to go while `place` still names it, and before the new ones are
    // listed, because emplace would not replace them. Objects that others hold live on.
    if (place)
        for (auto& [kind, entries] : _entries)
            std::erase_if(entries, [&](const auto& entry) { return entry.second->group == place; });
    place = group;

    const auto list = [&](AssetKind kind, const std::string& name, Entry entry) {
        // emplace keeps an entry that is already there, so of two groups that list the same kind
        // and name, the one added first is found.
        _entries[kind].emplace(name, std::make_unique<Entry>(std::move(entry)));
    };
    for (const GroupManifest::File& file : group->manifest.files)
        list(file.kind, file.name, {.group = group, .file = &file});
    for (const GroupManifest::Page& page : group->manifest.pages) {
        // The page's texture is pushed only after its pictures are listed, so the number of
        // textures so far is this page's index. Pushing first would tie each picture to the
        // following page.
        for (const GroupManifest::Picture& picture : page.sprites)
            list(AssetKind::Sprite, picture.name,
                 {.group = group, .pageIndex = group->textures.size(), .picture = &picture});
        group->textures.push_back(group->MakeTexture(page));
    }
}

Task<> Assets::LoadGroup(std::string label, std::function<void(float)> progress)
{
    const std::shared_ptr<Group> group = _groups.contains(label) ? _groups.at(label) : std::make_shared<Group>();
    const std::vector<GroupManifest::File>& files = group->manifest.files;
    std::vector<Task<std::optional<Prepared>>> jobs;
    // All jobs are handed over before the first is awaited. Each holds the group, which keeps
    // `file` valid even if a pack takes the group's place meanwhile.
    for (const GroupManifest::File& file : files)
        jobs.push_back(Workers::Current().RunInOrder(this, [group, &file] { return Prepare(group->files, file); }));

    for (std::size_t index = 0; index < jobs.size(); ++index) {
        // Reports the share that is finished before this file: four files give 0, 0.25, 0.5 and
        // 0.75, and the 1 follows after the loop. An empty group reports just the 1.
        if (progress)
            progress(static_cast<float>(index) / static_cast<float>(jobs.size()));
        const std::optional<Prepared> prepared = co_await jobs[index];
        // Meanwhile a pack may have replaced the group, or somebody may have asked for the asset.
        Entry* entry = FindEntry(files[index].kind, files[index].name);
        // The entry is looked up after the wait because a pointer from before it could dangle.
        // emplace leaves an object that a getter has made in the meantime, so its users go on
        // sharing that one.
        if (prepared && entry && entry->group == group)
            entry->made.emplace(prepared->type, prepared->object);
    }
    if (progress)
        progress(1);
}

void Assets::UnloadGroup(std::string_view label)
{
    const auto group = _groups.find(label);
    if (group == _groups.end())
        return;
    // The Texture objects stay with the group, and the entries stay in the index. A sprite that is
    // asked for later is made anew but uses the same texture.
    group->second->UnloadTextures();
    for (const auto& [kind, entries] : _entries)
        for (const auto& [name, entry] : entries)
            if (entry->group == group->second)
                entry->made.clear();
}

std::string Assets::MountPack(const std::filesystem::path& file)
{
    // The pack is read and unpacked in full before Add touches the index. Add gets a copy, as the
    // label is still needed for the answer.
    const GroupFiles files = GroupFiles::InPack(file);
    Add(files);
    return files.label;
}

void Assets::SetScreenHeight(int pixels)
{
    // With 0 rows BestHeightFor would answer 0, and pages would be looked for under "@0".
    _screenHeight = std::max(pixels, 1);
    for (const auto& [label, group] : _groups) {
        const int height = group->manifest.BestHeightFor(_screenHeight);
        // The new height is stored before the textures are unloaded, so that a reload finds it.
        // Where the choice stays the same, nothing is unloaded.
        if (std::exchange(*group->pageHeight, height) != height)
            group->UnloadTextures();
    }
}

bool Assets::Has(AssetKind kind, std::string_view name) const
{
    return FindEntry(kind, name) != nullptr;
}

std::vector<std::string> Assets::Names(AssetKind kind) const
{
    std::vector<std::string> names;
    if (_entries.contains(kind))
        for (const auto& [name, entry] : _entries.at(kind))
            names.push_back(name);
    return names;
}

const std::string& Assets::GroupOf(AssetKind kind, std::string_view name) const
{
    return GetEntry(kind, name).group->files.label;
}

SpritePtr Assets::GetSprite(std::string_view name)
{
    return Shared<const Sprite>(AssetKind::Sprite, name,
                                [&] { return GetEntry(AssetKind::Sprite, name).MakeSprite(); });
}

SpritePtr Assets::FindSprite(std::string_view name)
{
    return Has(AssetKind::Sprite, name) ? GetSprite(name) : nullptr;
}

SpritePtr Assets::FindInAtlas(std::string_view atlas, std::string_view name)
{
    const Entry* entry = FindEntry(AssetKind::Sprite, name);
    // A picture that exists, but in another atlas, also gives null.
    return entry && entry->Page().atlas == atlas ? GetSprite(name) : nullptr;
}

TexturePtr Assets::GetTexture(std::string_view name)
{
    // A texture is a whole page, so for a picture in an atlas it would show the neighbours too.
    if (!GetEntry(AssetKind::Sprite, name).Page().IsOnePicture())
        throw AssetError(fmt::format("the picture \"{}\" is part of an atlas; give it a data-texture", name));
    return GetSprite(name)->texture;
}

MaterialPtr Assets::GetMaterial(std::string_view shader)
{
    return Shared<Material>(AssetKind::Shader, shader,
                            [&] { return Material::FromSource(std::string(shader), Read(AssetKind::Shader, shader)); });
}

FontPtr Assets::GetFont(std::string_view name)
{
    return Shared<Font>(AssetKind::Font, name, [&] { return std::make_shared<Font>(Read(AssetKind::Font, name)); });
}

std::shared_ptr<const AudioClip> Assets::FindSound(std::string_view name)
{
    if (!Has(AssetKind::Sound, name))
        return nullptr;
    return Shared<const AudioClip>(AssetKind::Sound, name, [&] {
        return std::make_shared<AudioClip>(std::string(name), Read(AssetKind::Sound, name));
    });
}

std::shared_ptr<const Json> Assets::GetJson(AssetKind kind, std::string_view name)
{
    return Shared<const Json>(kind, name, [&] { return ParseJson(Read(kind, name), name); });
}

std::string Assets::Read(AssetKind kind, std::string_view name) const
{
    const Entry& entry = GetEntry(kind, name);
    // Add sets `file` for everything but pictures, so null here means that the caller asked for a
    // sprite.
    if (!entry.file)
        throw std::logic_error("a sprite has no file of its own");
    return entry.group->files.read(entry.file->file);
}

std::unique_ptr<ByteStream> Assets::Open(AssetKind kind, std::string_view name) const
{
    const Entry& entry = GetEntry(kind, name);
    if (!entry.file)
        throw std::logic_error("a sprite has no file of its own");
    return entry.group->files.open(entry.file->file);
}

Assets::Entry* Assets::FindEntry(AssetKind kind, std::string_view name) const
{
    const auto entries = _entries.find(kind);
    if (entries == _entries.end())
        return nullptr;
    // The map's transparent std::less<> lets a string_view be looked up without building a string.
    const auto entry = entries->second.find(name);
    return entry == entries->second.end() ? nullptr : entry->second.get();
}

Assets::Entry& Assets::GetEntry(AssetKind kind, std::string_view name) const
{
    if (Entry* entry = FindEntry(kind, name))
        return *entry;
    throw AssetError(fmt::format("there is no {} \"{}\"", EnumName(kind), name));
}

std::shared_ptr<void>& Assets::Made(AssetKind kind, std::string_view name, std::type_index type)
{
    // The brackets insert a null pointer where nothing of this type exists yet. Shared takes that
    // as the sign to call `make`, then stores the result in the same slot.
    return GetEntry(kind, name).made[type];
}

} // namespace engine
