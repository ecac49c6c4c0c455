#pragma once

#include "engine/json/json.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {
struct WorldModel;
}

namespace editor {

/// Where the game's files name an id: each entry of content/config whose text is the id, and each of the world's
/// files as the document stands, but never an element's own `ID`. Renaming or deleting an element that others name
/// breaks them; the editor warns with the places, so that the designer can mend them.
class NameIndex {
public:
    NameIndex() = default;
    /// Reads each JSON file directly inside `configFolder` once; the world's files come from the document when asked.
    /// A file that does not parse is logged and left out.
    explicit NameIndex(const std::filesystem::path& configFolder, std::string worldFolderName = "world");

    /// Adds a file that is not the world's, named as the warnings show it.
    void AddFile(std::string name, engine::Json document);

    /// Each place that names `id`, "preWatchConfig.json /PreWatchModels/0/Kos/3/KoId": the configuration's files by
    /// name, then the world's, in the order of their entries.
    std::vector<std::string> PlacesNaming(std::string_view id, const game::WorldModel& world) const;
    /// "KO_hotel is still named by preWatchConfig.json /PreWatchModels/0/Kos/3/KoId, scenarios.json ...", or empty
    /// when nothing names it.
    std::string Warning(std::string_view id, const game::WorldModel& world) const;

private:
    struct File {
        std::string name;
        engine::Json document;
    };

    std::vector<File> _files;
    std::string _worldFolderName = "world";
};

} // namespace editor
