#pragma once

#include "engine/assets/asset_kind.h"
#include "engine/base/ambient.h"
#include "engine/base/task.h"
#include "engine/render/art_source.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class AudioClip;
class ByteStream;
class Json;
struct GroupFiles;

/// Everything that the content pipeline has built, by name.
///
/// Any asset can be asked for at any time, and is made on the first asking; loading its group beforehand only moves
/// that work off the main thread. An atlas page takes no memory until it is drawn. `Get` throws an `AssetError` for a
/// name that it does not know, where `Find` answers null.
class Assets final : public Ambient<Assets>, public ArtSource, public Object {
public:
    using Ambient<Assets>::Current;
    using Ambient<Assets>::Exists;

    explicit Assets(std::filesystem::path folder = InstalledFolder());
    ~Assets() override;

    /// "content", beside the executable.
    static std::filesystem::path InstalledFolder();
    const std::filesystem::path& Folder() const { return _folder; }

    /// Makes a group's templates, clips and sounds on a worker thread, and reports the fraction done. A label that no
    /// content carries is an empty group.
    Task<> LoadGroup(std::string label, std::function<void(float)> progress = {});

    /// Lets go of all that was made of a group, and frees its textures. What others still hold keeps working.
    void UnloadGroup(std::string_view label);

    /// Adds the group in a downloaded pack, in the place of any with its label, and answers that label. A damaged pack
    /// throws and changes nothing.
    std::string MountPack(const std::filesystem::path& file);

    /// Chooses the pictures that are sharp on a screen with this many rows.
    void SetScreenHeight(int pixels);

    bool Has(AssetKind kind, std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> Names(AssetKind kind) const;
    /// The label of the group that holds an asset.
    const std::string& GroupOf(AssetKind kind, std::string_view name) const;

    SpritePtr GetSprite(std::string_view name) override;
    SpritePtr FindSprite(std::string_view name);
    SpritePtr FindInAtlas(std::string_view atlas, std::string_view name);
    /// The texture of a picture that has a page of its own.
    TexturePtr GetTexture(std::string_view name);
    /// The material that all users of a shader share.
    MaterialPtr GetMaterial(std::string_view shader) override;
    FontPtr GetFont(std::string_view name) override;
    std::shared_ptr<const AudioClip> FindSound(std::string_view name);
    /// A template or a clip, parsed.
    std::shared_ptr<const Json> GetJson(AssetKind kind, std::string_view name);

    /// The bytes of any asset but a sprite, read afresh.
    std::string Read(AssetKind kind, std::string_view name) const;
    /// The same, to be read a piece at a time, as a film is while it plays.
    std::unique_ptr<ByteStream> Open(AssetKind kind, std::string_view name) const;

    /// The one `T` that is made of an asset. `make` is called when there is none yet, and returns a `shared_ptr`.
    template <class T, class Make>
    std::shared_ptr<T> Shared(AssetKind kind, std::string_view name, Make make)
    {
        if (const auto& made = Made(kind, name, typeid(T)))
            return std::static_pointer_cast<T>(made);
        const std::shared_ptr<T> fresh = make();
        Made(kind, name, typeid(T)) = std::const_pointer_cast<std::remove_const_t<T>>(fresh);
        return fresh;
    }

private:
    struct Group;
    struct Entry;
    using Entries = std::map<std::string, std::unique_ptr<Entry>, std::less<>>;

    void Add(GroupFiles files);
    Entry* FindEntry(AssetKind kind, std::string_view name) const;
    Entry& GetEntry(AssetKind kind, std::string_view name) const;
    std::shared_ptr<void>& Made(AssetKind kind, std::string_view name, std::type_index type);

    std::filesystem::path _folder;
    std::map<std::string, std::shared_ptr<Group>, std::less<>> _groups;
    std::map<AssetKind, Entries> _entries;
    int _screenHeight;
};

} // namespace engine
