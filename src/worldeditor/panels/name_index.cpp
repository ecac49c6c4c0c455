/*
 * Searches JSON documents for strings equal to an id and reports where they stand. The
 * configuration's files are parsed once, in the constructor, and kept in _files; the world's files
 * are made from the model at each query, so they show its present state. Both go through the
 * recursive Collect, whose places PlacesNaming returns and Warning joins into one sentence.
 */
#include "worldeditor/panels/name_index.h"

#include "engine/base/log.h"
#include "model/world/world_files.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace editor {
namespace {

/// The member that holds an element's own id, which names nothing else.
constexpr std::string_view OwnIdKey = "ID";

/// A key as a step of a JSON pointer, with "~" and "/" escaped.
std::string PointerStep(std::string_view key)
{
    // One pass over the key, so the "~" of an escape is not escaped again: "a/b~c" becomes
    // "a~1b~0c".
    std::string step;
    for (const char c : key) {
        if (c == '~')
            step += "~0";
        else if (c == '/')
            step += "~1";
        else
            step += c;
    }
    return step;
}

// Walks the value depth first. `pointer` is one buffer shared by the whole walk: each step appends
// to it, descends, and cuts it back to its former length, so it leaves as it came. A string counts
// only when the whole of it is the id, case included; numbers, booleans and nulls are passed over.
// With the id "KO_a", {"Kos": ["KO_b", "KO_a"]} gives the place "/Kos/1".
void Collect(const engine::Json& value, std::string_view id, std::string& pointer, const std::string& file,
             std::vector<std::string>& places)
{
    if (const auto* text = value.If<std::string>()) {
        if (*text == id)
            places.push_back(fmt::format("{} {}", file, pointer));
    } else if (const auto* array = value.If<engine::Json::Array>()) {
        for (std::size_t i = 0; i < array->size(); ++i) {
            const std::size_t length = pointer.size();
            pointer += fmt::format("/{}", i);
            Collect((*array)[i], id, pointer, file, places);
            pointer.resize(length);
        }
    } else if (const auto* members = value.If<engine::Json::Members>()) {
        for (const engine::Json::Member& member : *members) {
            // This holds at every depth, and skips whatever the member contains.
            if (member.key == OwnIdKey)
                continue;
            const std::size_t length = pointer.size();
            pointer += "/" + PointerStep(member.key);
            Collect(member.value, id, pointer, file, places);
            pointer.resize(length);
        }
    }
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty text rather
// than an exception.
std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

NameIndex::NameIndex(const std::filesystem::path& configFolder, std::string worldFolderName)
    : _worldFolderName(std::move(worldFolderName))
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(configFolder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // A directory is listed in no particular order; sorting keeps the order of the places the same
    // from run to run.
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
        const std::string name = file.filename().string();
        // The try is inside the loop, so one unreadable document does not keep the others from
        // being indexed.
        try {
            AddFile(name, engine::Json::Parse(ReadText(file), name));
        } catch (const engine::JsonError& error) {
            engine::Log::Warning("The names in {} are not known: {}", name, error.what());
        }
    }
}

void NameIndex::AddFile(std::string name, engine::Json document)
{
    _files.push_back({std::move(name), std::move(document)});
}

std::vector<std::string> NameIndex::PlacesNaming(std::string_view id, const game::WorldModel& world) const
{
    std::vector<std::string> places;
    // Empty at the start of every document, since Collect restores it.
    std::string pointer;
    for (const File& file : _files)
        Collect(file.document, id, pointer, file.name, places);
    for (const game::WorldFile worldFile : game::AllWorldFiles) {
        const std::string name = game::FileNameOf(worldFile);
        // Each query writes out and parses every world file again, which costs time but includes
        // edits not yet saved. A parse error here is not caught.
        const engine::Json document = engine::Json::Parse(game::WorldFileText(world, worldFile), name);
        Collect(document, id, pointer, fmt::format("{}/{}", _worldFolderName, name), places);
    }
    return places;
}

std::string NameIndex::Warning(std::string_view id, const game::WorldModel& world) const
{
    const std::vector<std::string> places = PlacesNaming(id, world);
    if (places.empty())
        return {};
    return fmt::format("{} is still named by {}", id, fmt::join(places, ", "));
}

} // namespace editor
