#include "core/resources/resource_manager.h"

#include "engine/assets/assets.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "model/config/expansions.h"
#include "model/world/world_files.h"
#include "services/updates/soft_update_controller.h"

#include <fstream>
#include <map>
#include <sstream>

namespace game {
namespace {

using engine::Assets;

/// Lets the loader draw its progress between the groups of the start.
constexpr double PauseBetweenGroupsSeconds = 0.1;

const std::map<Expansions, std::vector<GroupTypes>> GroupsOfPacks = {
    {Expansions::expansion_2, {GroupTypes::keyObjects, GroupTypes::sound, GroupTypes::expansion_2_dialogs}},
    {Expansions::expansion_3, {GroupTypes::expansion_3_keyObjects, GroupTypes::expansion_3_dialogs}},
    {Expansions::expansion_7_th, {GroupTypes::expansion_7_th}},
    {Expansions::expansion_8_sb, {GroupTypes::expansion_8_sb}},
    {Expansions::expansion_9_oneprod, {GroupTypes::expansion_9_oneprod}},
    {Expansions::expansion_10_ruler, {GroupTypes::expansion_10_ruler}},
};

} // namespace

std::string IResourceManager::RequireDataFile(std::string_view fileName) const
{
    std::optional<std::string> text = getDataFile(fileName);
    if (!text)
        throw std::runtime_error(fmt::format("{}: the file is missing", fileName));
    return std::move(*text);
}

Task<> ResourceManager::LoadGroups(std::vector<GroupTypes> groups)
{
    return LoadInTurn(std::move(groups), PauseBetweenGroupsSeconds);
}

Task<> ResourceManager::LoadInTurn(std::vector<GroupTypes> groups, double pauseSeconds)
{
    // Every group's files are handed to the workers at once and taken in turn, so that they are read and decoded
    // while the loader shows the progress of those before them.
    std::vector<Task<>> loads;
    for (const GroupTypes group : groups)
        loads.push_back(Assets::Current().LoadGroup(EnumName(group)));

    for (std::size_t loaded = 0; loaded < groups.size();) {
        if (loaded > 0)
            co_await Delay(pauseSeconds);
        // Frames go on while a group is still being prepared.
        co_await loads[loaded];
        _soundsLoaded |= groups[loaded] == GroupTypes::sound || groups[loaded] == GroupTypes::default_sound;
        progress.Raise(float(++loaded) / float(groups.size()));
    }
    ResourcesLoaded.Raise();
}

Task<> ResourceManager::LoadExpansion(std::vector<Expansions> expansions)
{
    std::vector<GroupTypes> groups;
    for (const Expansions expansion : expansions)
        if (const auto pack = GroupsOfPacks.find(expansion); pack != GroupsOfPacks.end())
            groups.insert(groups.end(), pack->second.begin(), pack->second.end());
    // No progress is drawn for the packs: the pause of the start's groups would only hold the first scene back, by a
    // tenth of a second for each group.
    return LoadInTurn(std::move(groups), 0);
}

ResourceManager::ResourceManager(std::optional<std::filesystem::path> worldFolder)
    : _worldFolder(std::move(worldFolder))
{
}

std::optional<std::string> ResourceManager::getDataFile(std::string_view fileName) const
{
    if (_worldFolder) {
        const bool inFolder = WorldFileNamed(fileName) || fileName == "animationsPreset.json";
        if (inFolder || fileName == "scenarios.json") {
            const std::filesystem::path file = (inFolder ? *_worldFolder : _worldFolder->parent_path()) / fileName;
            std::ifstream in(file, std::ios::binary);
            if (!in)
                throw std::runtime_error(fmt::format("{}: the file cannot be read", file.string()));
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
    }
    if (const auto* update = FindService<SoftUpdateController>(); update && update->Has(fileName)) {
        Log::Info("Return config from soft update! ( {} )", fileName);
        return update->Get(fileName);
    }

    const std::string_view name = fileName.substr(0, fileName.rfind(".json"));
    if (!Assets::Current().Has(engine::AssetKind::Data, name))
        return std::nullopt;
    return Assets::Current().Read(engine::AssetKind::Data, name);
}

std::shared_ptr<const engine::AudioClip> ResourceManager::GetSoundByName(std::string_view name) const
{
    return _soundsLoaded ? Assets::Current().FindSound(name) : nullptr;
}

std::shared_ptr<const engine::Sprite> ResourceManager::GetSpriteByName(std::string_view name) const
{
    return Assets::Current().FindSprite(name);
}

Template IResourceManager::GetDialogParticipantImage(std::string_view id) const
{
    const std::string name = fmt::format("Participant_{}", id);
    return engine::Stage::Current().Templates().Contains(name) ? Template(name) : Template();
}

} // namespace game
