/*
 * Reads the JSON files of a world folder into the editor's document and keeps a lock on that
 * folder. A whole world goes through OpenWorldFolder, which checks that the needed files exist
 * before it reads one; chosen builder zones go through OpenZoneFolders, which takes what it finds.
 * Both end with the animation presets and the scenarios. Text passes from ReadWhole to Parse and
 * then to a reader run inside Read, so syntax errors and misfit values alike surface as
 * WorldFolderError. The readers write straight into the document, so a throw midway leaves it
 * partly filled.
 */
#include "worldeditor/world_folder.h"

#include "engine/base/log.h"
#include "engine/json/fields.h"
#include "model/world/world_files.h"
#include "model/world/world_model.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/panels/id_check.h"
#include "worldeditor/save_controller.h"
#include "worldeditor/zone_folders.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#ifndef BRAMBLEFORD_SOURCE_FOLDER
// Without a definition from the build, the shipped folder is looked for relative to the working
// directory.
#define BRAMBLEFORD_SOURCE_FOLDER "."
#endif

namespace editor {
namespace {

namespace fs = std::filesystem;
using engine::Log;

constexpr std::string_view PresetsFile = "animationsPreset.json";
constexpr std::string_view ScenariosFile = "scenarios.json";

std::string ReadWhole(const fs::path& file)
{
    // Binary mode keeps the bytes untranslated, so an offset in a parse error counts the same
    // bytes as PlaceOf does.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw WorldFolderError(fmt::format("{} cannot be read", file.filename().string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The line and column of a byte of the text, both from 1.
std::pair<int, int> PlaceOf(std::string_view text, std::size_t byte)
{
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

/// The parsed text; a file that does not parse is a `WorldFileError` that names the file and the place alone.
engine::Json Parse(std::string_view file, std::string_view text)
{
    try {
        return engine::Json::Parse(text, file);
    } catch (const engine::JsonError& error) {
        // The match keeps iterators into the message, so it needs a named string that outlives the
        // search.
        const std::string message = error.what();
        std::smatch match;
        if (std::regex_search(message, match, std::regex(R"(line (\d+), column (\d+))")))
            throw WorldFileError(std::string(file), std::stoi(match[1]), std::stoi(match[2]));
        // Some messages give only a byte offset, which is turned into a line and column here.
        if (std::regex_search(message, match, std::regex(R"(at byte (\d+))"))) {
            const auto [line, column] = PlaceOf(text, std::stoul(match[1]));
            throw WorldFileError(std::string(file), line, column);
        }
        // A message with neither form still names the file, at its start.
        throw WorldFileError(std::string(file), 1, 1);
    }
}

/// Runs `read`; a value that does not fit its field is a `WorldFolderError` that says where, as the reader does.
template <class Reading>
auto Read(Reading reading)
{
    // Only JsonError is translated. A WorldFileError thrown inside the reading passes through
    // unchanged and keeps its line and column.
    try {
        return reading();
    } catch (const engine::JsonError& error) {
        throw WorldFolderError(error.what());
    }
}

/// The scenario file, as the game reads it.
struct ScenarioFile {
    static void Describe(engine::Fields<ScenarioFile>& fields)
    {
        fields.Add("ScenariosModel", &ScenarioFile::scenarios);
    }

    game::ScenariosModel scenarios;
};

/// The animation presets beside the world files and the scenarios in the folder's parent, into `document`.
void ReadPresetsAndScenarios(const fs::path& folder, EditorModel& document)
{
    const std::string presets = ReadWhole(folder / PresetsFile);
    // The result is dropped: this parse is there to report a syntax error with its place, before
    // the preset reader gets the raw text.
    Parse(PresetsFile, presets);
    Read([&] {
        game::ReadAnimationPresetFile(document.AnimationPresetModel(), presets, PresetsFile);
        return 0;
    });
    const engine::Json scenarios = Parse(ScenariosFile, ReadWhole(folder.parent_path() / ScenariosFile));
    Read([&] {
        // Filled apart and moved in at the end, so a value that does not fit leaves the document's
        // scenarios as they were.
        ScenarioFile file;
        engine::PopulateJson(file, scenarios, {.file = ScenariosFile});
        document.ScenariosModel() = std::move(file.scenarios);
        return 0;
    });
}

} // namespace

fs::path ShippedWorldFolder()
{
    return fs::path(BRAMBLEFORD_SOURCE_FOLDER) / "content" / "config" / "world";
}

// The base is built first, while the parameter still holds the name; only afterwards is it moved
// into the member.
WorldFileError::WorldFileError(std::string file, int line, int column)
    : WorldFolderError(fmt::format("{}: line {}, column {}", file, line, column)),
      file(std::move(file)),
      line(line),
      column(column)
{
}

WorldFolderLock::WorldFolderLock(const fs::path& folder)
{
    const fs::path file = folder / FileName;
    // Closed on exec, so that a restart into the game lets go of it, and one into the editor takes it again.
    _descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0)
        throw WorldFolderError(fmt::format("{} cannot be opened for editing", folder.string()));
    // The kernel ties this lock to the open descriptor, so it goes when the process ends, however
    // it ends. LOCK_NB makes a held lock fail at once instead of waiting for the other editor. The
    // descriptor is closed by hand on failure, because the destructor does not run for a
    // constructor that throws.
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(_descriptor);
        throw WorldFolderError(fmt::format("Another editor has {} open", folder.string()));
    }
}

// Closing the descriptor drops the lock. The lock file stays in the folder; its presence alone
// does not mean that an editor is running.
WorldFolderLock::~WorldFolderLock()
{
    if (_descriptor >= 0)
        ::close(_descriptor);
}

std::vector<std::string> OpenWorldFolder(const fs::path& folder, EditorModel& document)
{
    // Every file is there, or nothing is read: an editor opened on half a world would save the rest away.
    std::vector<fs::path> missing;
    // Only files the game reads are required; the others may be absent and are skipped in the loop
    // below.
    for (const game::WorldFile file : game::AllWorldFiles)
        if (game::GameReads(file) && !fs::is_regular_file(folder / game::FileNameOf(file)))
            missing.push_back(game::FileNameOf(file));
    if (!fs::is_regular_file(folder / PresetsFile))
        missing.emplace_back(PresetsFile);
    if (!fs::is_regular_file(folder.parent_path() / ScenariosFile))
        missing.push_back(fs::path("..") / ScenariosFile);
    // All the missing files are gathered first, so that one message names them together.
    if (!missing.empty()) {
        std::string names;
        for (const fs::path& name : missing)
            names += (names.empty() ? "" : ", ") + name.string();
        throw WorldFolderError(fmt::format("{} lacks {}", folder.string(), names));
    }

    std::vector<std::string> passedOver;
    for (const game::WorldFile file : game::AllWorldFiles) {
        const std::string name = game::FileNameOf(file);
        // The builder zones are the editor's alone: a folder without them has none.
        if (!fs::is_regular_file(folder / name))
            continue;
        const engine::Json parsed = Parse(name, ReadWhole(folder / name));
        const auto keys = Read([&] { return game::ReadWorldFile(document.WorldModel(), parsed, name); });
        passedOver.insert(passedOver.end(), keys.begin(), keys.end());
    }
    ReadPresetsAndScenarios(folder, document);
    return passedOver;
}

void ReadZoneFiles(const fs::path& zoneFolder, game::WorldModel& zone)
{
    // A link or a file in the zone folder's place is not the zone's: it reads as no folder.
    std::error_code error;
    // symlink_status looks at the link itself, not at its target, so a link to a folder is not
    // taken for a folder.
    const fs::file_status status = fs::symlink_status(zoneFolder, error);
    // A missing folder is an ordinary empty zone and returns silently; only something else in its
    // place is logged.
    if (!fs::is_directory(status)) {
        if (fs::exists(status))
            Log::Error("{} is no folder of its own: the zone is read as empty", zoneFolder.filename().string());
        return;
    }
    for (const game::WorldFile file : SaveController::ZoneFiles) {
        const std::string name = game::FileNameOf(file);
        // The same rule for each file: a missing one or a link is skipped, and the zone's other
        // files are still read.
        if (!fs::is_regular_file(fs::symlink_status(zoneFolder / name)))
            continue;
        const engine::Json parsed = Parse(name, ReadWhole(zoneFolder / name));
        Read([&] { return game::ReadWorldFile(zone, parsed, name); });
    }
}

void OpenZoneFolders(const fs::path& folder, const std::vector<std::string>& zones, EditorModel& document)
{
    game::WorldModel& world = document.WorldModel();
    {
        constexpr game::WorldFile List = game::WorldFile::BuilderZoneModels;
        const std::string name = game::FileNameOf(List);
        // The list of zones may be missing, unlike in OpenWorldFolder, where a missing file that
        // the game reads stops the opening.
        if (fs::is_regular_file(folder / name))
            Read([&] { return game::ReadWorldFile(world, Parse(name, ReadWhole(folder / name)), name); });
    }
    const ZoneFolders folders(folder);
    for (const std::string& id : zones) {
        const auto zoneFolder = folders.FolderOf(id);
        if (!zoneFolder) {
            // FolderOf answers none only when this same check gives a reason, so the reason can be
            // dereferenced.
            Log::Error("The zone \"{}\" is read from no folder: {}", id, *IdCheck::ZoneFolder(id));
            continue;
        }
        // Each zone is read into an empty model and then appended, which keeps the zones read
        // before it. An id named twice is appended twice.
        game::WorldModel zone;
        ReadZoneFiles(*zoneFolder, zone);
        ForEachZoneList(world, zone,
                        [](auto& into, const auto& from) { into.insert(into.end(), from.begin(), from.end()); });
    }
    ReadPresetsAndScenarios(folder, document);
}

std::vector<std::string> RepeatedIds(const game::WorldModel& world)
{
    std::vector<std::string> lines;
    const auto check = [&](std::string_view file, const auto& list) {
        // The keys are views of the ids inside the world's own objects, valid because the world
        // does not change during the check.
        std::map<std::string_view, std::vector<std::size_t>> places;
        // Empty ids are left out, so several objects without an id do not count as a repetition.
        // Places count from 0.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!list[i]->ID.empty())
                places[list[i]->ID].push_back(i);
        for (const auto& [id, at] : places)
            if (at.size() > 1)
                lines.push_back(
                    fmt::format("{}: {} is used {} times, at [{}]", file, id, at.size(), fmt::join(at, "], [")));
    };
    // Each list is checked by itself: an id shared by two files gives no line.
    check("path.json", world.Path);
    check("sound.json", world.Sounds);
    check("light.json", world.Lights);
    if (world.LockZones)
        check("lockZones.json", *world.LockZones);
    check("sortObjects.json", world.SortObjects);
    check("prefabs.json", world.Prefabs);
    check("keyObjects.json", world.KeyObjects);
    check("roofs.json", world.DisappearanceObjectModels);
    check("builderZone.json", world.BuilderZoneModels);
    return lines;
}

} // namespace editor
