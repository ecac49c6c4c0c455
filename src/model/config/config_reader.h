#pragma once

#include "engine/json/json.h"
#include "model/config/system_model.h"

#include <functional>

namespace game {

/// Reads the data files into the configuration, in their order. What is wrong with one is thrown as a `JsonError` that
/// names the file and the place.
class ConfigReader {
public:
    /// Gives the text of a data file, such as "bank.json".
    using FileSource = std::function<std::string(const std::string& name)>;

    /// A strict reader refuses keys and kinds that it does not know. The game is lenient, since a soft update may have
    /// been written for a later version too.
    explicit ConfigReader(FileSource source, bool strict = false);

    /// Gives a data file already parsed, as a worker can do while the main thread goes on.
    using ParsedSource = std::function<engine::Json(const std::string& name)>;
    static ConfigReader OfParsedFiles(ParsedSource source);

    /// The names of the files that are the same for every player, in their order.
    static std::vector<std::string> CommonFileNames();

    /// A new root, filled from the files that are the same for every player.
    std::unique_ptr<SystemModel> ReadCommonFiles() const;

    /// Adds the boosters, tutorials and sales of the player's A/B group.
    void ReadGroupFiles(SystemModel& root, const std::function<std::string(CONFIG)>& suffixOf) const;

private:
    void Populate(auto& target, const std::string& file) const;

    ConfigReader(ParsedSource source, bool strict) : _source(std::move(source)), _strict(strict) {}

    ParsedSource _source;
    bool _strict;
};

} // namespace game
