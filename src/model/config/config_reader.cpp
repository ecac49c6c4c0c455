#include "model/config/config_reader.h"

#include "engine/json/fields.h"
#include "model/world/world_model.h"

namespace game {
namespace {

enum class Into { Root, World };

constexpr std::pair<const char*, Into> CommonFiles[] = {
    {"main_config.json", Into::Root},
    {"ab_test.json", Into::Root},
    {"world.json", Into::Root},
    {"keyObjects.json", Into::World},
    {"light.json", Into::World},
    {"lockZones.json", Into::World},
    {"path.json", Into::World},
    {"roofs.json", Into::World},
    {"sortObjects.json", Into::World},
    {"sound.json", Into::World},
    {"tiles.json", Into::World},
    {"prefabs.json", Into::World},
    {"quests.json", Into::Root},
    {"scenarios.json", Into::Root},
    {"dialogs.json", Into::Root},
    {"animationsPreset.json", Into::Root},
    {"expansions.json", Into::Root},
    {"preWatchConfig.json", Into::World},
    {"hidden_minigames.json", Into::Root},
    {"bank.json", Into::Root},
    {"events.json", Into::Root},
    {"sales.json", Into::Root},
    {"investigations.json", Into::Root},
    {"rotateMinigames.json", Into::Root},
    {"diary.json", Into::Root},
    {"personages.json", Into::Root},
    {"expansionsAssets.json", Into::Root},
    {"charactersAnimationEmotion.json", Into::Root},
};

} // namespace

ConfigReader::ConfigReader(FileSource source, bool strict)
    : ConfigReader(ParsedSource([source = std::move(source)](const std::string& name) {
                       return engine::Json::Parse(source(name), name);
                   }),
                   strict)
{
}

ConfigReader ConfigReader::OfParsedFiles(ParsedSource source)
{
    return ConfigReader(std::move(source), false);
}

void ConfigReader::Populate(auto& target, const std::string& file) const
{
    engine::PopulateJson(target, _source(file), {.file = file, .strict = _strict});
}

std::vector<std::string> ConfigReader::CommonFileNames()
{
    std::vector<std::string> names;
    for (const auto& [file, into] : CommonFiles)
        names.emplace_back(file);
    return names;
}

std::unique_ptr<SystemModel> ConfigReader::ReadCommonFiles() const
{
    auto root = std::make_unique<SystemModel>();
    for (const auto& [file, into] : CommonFiles) {
        if (into == Into::World)
            Populate(*root->WorldModel, file);
        else
            Populate(*root, file);
    }
    return root;
}

void ConfigReader::ReadGroupFiles(SystemModel& root, const std::function<std::string(CONFIG)>& suffixOf) const
{
    for (const CONFIG kind : {CONFIG::boosters, CONFIG::tutorials, CONFIG::sales})
        Populate(root, EnumName(kind) + suffixOf(kind) + ".json");
}

} // namespace game
