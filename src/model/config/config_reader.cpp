/*
 * Turns the data files into one SystemModel. Both ways of making a reader end in a source of
 * parsed JSON, so the reading itself does not care where parsing happened. The common files are
 * read first into a new root, and the files of the player's group are then added to that same
 * root.
 */
#include "model/config/config_reader.h"

#include "engine/json/fields.h"
#include "model/world/world_files.h"
#include "model/world/world_model.h"

namespace game {
namespace {

/// The files that are the same for every player, less the world's own (`AllWorldFiles`), which follow "world.json".
constexpr const char* RootFiles[] = {
    "main_config.json",
    "ab_test.json",
    "world.json",
    "quests.json",
    "scenarios.json",
    "dialogs.json",
    "animationsPreset.json",
    "expansions.json",
    "preWatchConfig.json",
    "hidden_minigames.json",
    "bank.json",
    "events.json",
    "sales.json",
    "investigations.json",
    "rotateMinigames.json",
    "diary.json",
    "personages.json",
    "expansionsAssets.json",
    "charactersAnimationEmotion.json",
};

/// Where the world's files come in the order of reading.
constexpr std::string_view BeforeTheWorldFiles = "world.json";

/// The tours over locked zones, which the world description holds but no world file.
constexpr std::string_view PreWatchFile = "preWatchConfig.json";

} // namespace

// Wraps the text source in one that parses, passing the file's name along so that a parse error
// can tell it.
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
    for (const char* file : RootFiles) {
        names.emplace_back(file);
        // The world's files are put directly after "world.json", and only those that the game
        // reads.
        if (file == BeforeTheWorldFiles)
            for (const WorldFile world : AllWorldFiles)
                if (GameReads(world))
                    names.push_back(FileNameOf(world));
    }
    return names;
}

std::unique_ptr<SystemModel> ConfigReader::ReadCommonFiles() const
{
    auto root = std::make_unique<SystemModel>();
    for (const std::string& file : CommonFileNames()) {
        // A world file goes through its own reader into the world model; the tours also belong to
        // the world but are populated like an ordinary file; the rest fill the root.
        if (WorldFileNamed(file))
            ReadWorldFile(*root->WorldModel, _source(file), file, _strict);
        else if (file == PreWatchFile)
            Populate(*root->WorldModel, file);
        else
            Populate(*root, file);
    }
    return root;
}

void ConfigReader::ReadGroupFiles(SystemModel& root, const std::function<std::string(CONFIG)>& suffixOf) const
{
    // The name is the kind, its suffix and ".json": a suffix "_b" for boosters gives
    // "boosters_b.json".
    for (const CONFIG kind : {CONFIG::boosters, CONFIG::tutorials, CONFIG::sales})
        Populate(root, EnumName(kind) + suffixOf(kind) + ".json");
}

} // namespace game
