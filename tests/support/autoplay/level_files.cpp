/*
 * Turns level files and texts into level data that is ready to play. Each way in ends in
 * `ParseLevel`, which parses the text and then sets the goal priorities from the main
 * configuration. The folder functions only supply paths, which can be handed to `LoadLevel`.
 */
#include "support/autoplay/level_files.h"

#include "engine/json/fields.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace support {
namespace {

const std::filesystem::path ProjectFolder = PROJECT_FOLDER;

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    // On some platforms a folder opens as a stream without an error and fails only when read, so
    // it is refused explicitly rather than taken for an empty file.
    if (!stream || std::filesystem::is_directory(file))
        throw std::runtime_error(file.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

game::GoalsPriorityTable ReadGoalsPriority()
{
    const auto file = ProjectFolder / "content/config/main_config.json";
    const engine::ReadOptions options{"main_config.json"};
    const auto document = engine::Json::Parse(ReadText(file), options.file);
    const engine::JsonReader config(document, options);
    const engine::JsonReader levels = config.Find("Match3Levels").value();
    return levels.Find("GoalsPriority").value().As<game::GoalsPriorityTable>();
}

} // namespace

std::shared_ptr<game::LevelData> ParseLevel(std::string_view text, std::string_view fileName)
{
    // Read once, on the first call, and copied into each level. If reading throws, the next call
    // tries again.
    static const game::GoalsPriorityTable goalsPriority = ReadGoalsPriority();
    auto level = game::LevelData::Parse(text, fileName);
    level->GoalsPriority = goalsPriority;
    return level;
}

std::shared_ptr<game::LevelData> LoadLevel(const std::filesystem::path& file)
{
    return ParseLevel(ReadText(file), file.string());
}

std::shared_ptr<game::LevelData> PlainLevel()
{
    return ParseLevel(R"({
        "fieldWidth": 9, "fieldHeight": 9, "MovesCount": 30, "colorsWeights": [1, 1, 1, 1, 1],
        "cells": [33, 33, 33, 33, 33, 33, 33, 33, 33], "chips": [], "runes": [], "exits": [], "generatorsData": []
    })",
                      "the plain level");
}

std::filesystem::path MechanicsLevelsFolder()
{
    return ProjectFolder / "tests/levels";
}

std::vector<std::filesystem::path> LevelFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code noFolder;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps the order the same from run to run.
    std::ranges::sort(files);
    return files;
}

} // namespace support
