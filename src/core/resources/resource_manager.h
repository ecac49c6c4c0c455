#pragma once

#include <filesystem>

#include "core/hub.h"

#include <optional>
#include <string>

namespace engine {
class AudioClip;
struct Sprite;
} // namespace engine

namespace game {

enum class Expansions;

/// The resource groups. Each name is the label of a group of the content.
enum class GroupTypes {
    core = 1,
    sound,
    configs,
    gamefield,
    DialogueLabel,
    gui,
    object_icons,
    Characters = 9,
    animation,
    keyObjects,
    default_keyObjects = 13,
    default_animation,
    default_sound,
    default_dialogue,
    expansion_3_keyObjects,
    expansion_4_keyObjects,
    expansion_5_keyObjects,
    expansion_6_keyObjects,
    expansion_7_th,
    expansion_8_sb,
    expansion_9_oneprod,
    expansion_10_ruler,
    expansion_2_dialogs,
    expansion_3_dialogs,
    /// The world editor's own art and templates.
    editor,
};

/// The game's way to its content. Names are unique across groups, so a look-up needs no group; templates are built by
/// name with `engine::Instantiate`.
class IResourceManager : public BaseController {
public:
    /// Loads the groups one after another, raising `progress` after each and `ResourcesLoaded` after the last.
    virtual Task<> LoadGroups(std::vector<GroupTypes> groups) = 0;

    /// The same for the groups of these packs, a frame apart rather than with the start's pauses.
    virtual Task<> LoadExpansion(std::vector<Expansions> expansions) = 0;

    /// The text of a configuration or level file such as "bank.json". That of a soft update comes first.
    virtual std::optional<std::string> getDataFile(std::string_view fileName) const = 0;

    /// The same, but a missing file is an error that names it.
    std::string RequireDataFile(std::string_view fileName) const;

    /// Null when there is none, and while no group of sounds is loaded.
    virtual std::shared_ptr<const engine::AudioClip> GetSoundByName(std::string_view name) const = 0;

    /// Null when there is none. For names that come from data; a name in code can use `Assets::GetSprite`.
    virtual std::shared_ptr<const engine::Sprite> GetSpriteByName(std::string_view name) const = 0;

    /// The picture of somebody who speaks, with the face at its origin; empty when there is none.
    Template GetDialogParticipantImage(std::string_view id) const;

    Signal<float> progress;
    Signal<> ResourcesLoaded;
};

class ResourceManager final : public IResourceManager {
public:
    /// With a world folder, the world's files and the animation presets are read from it, and the scenarios from its
    /// parent, in place of those that the game ships: the world editor's files, played with no rebuild.
    explicit ResourceManager(std::optional<std::filesystem::path> worldFolder = std::nullopt);

    Task<> LoadGroups(std::vector<GroupTypes> groups) override;
    Task<> LoadExpansion(std::vector<Expansions> expansions) override;
    std::optional<std::string> getDataFile(std::string_view fileName) const override;
    std::shared_ptr<const engine::AudioClip> GetSoundByName(std::string_view name) const override;
    std::shared_ptr<const engine::Sprite> GetSpriteByName(std::string_view name) const override;

private:
    /// One group after another, `pauseSeconds` between two of them, or a frame when it is 0.
    Task<> LoadInTurn(std::vector<GroupTypes> groups, double pauseSeconds);

    std::optional<std::filesystem::path> _worldFolder;
    bool _soundsLoaded = false;
};

} // namespace game
