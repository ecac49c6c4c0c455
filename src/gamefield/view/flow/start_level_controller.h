#pragma once

#include "core/base_controller.h"
#include "gamefield/rules/model/booster_types.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class LevelData;

/// Turns the wish to play into a loaded level and a shown level screen.
class StartLevelController final : public BaseController {
public:
    /// Puts the next level into the state of the player, and answers whether there was one that could be read. If not,
    /// nothing has changed.
    bool LoadNextLevel();
    /// Why the last `LoadNextLevel` answered false.
    const std::string& LoadError() const { return _loadError; }

    /// Starts the loaded level without start boosters.
    void StartMatch3();
    /// For the caller to start on itself: closes the curtains and shows the level, or replays it in place.
    Routine StartMatch3(std::shared_ptr<LevelData> levelData, std::vector<StartBoosterType> boosters);

    /// When not empty, a file "<pack>_<number>.json" comes before the level's own.
    std::string pack;

private:
    void LoadTestLevel(const std::string& path);
    void LoadLevel(int number);
    void Adopt(std::shared_ptr<LevelData> level);

    std::shared_ptr<LevelData> _levelData;
    /// The data file that `_levelData` was read from.
    std::string _loadedLevel;
    std::string _loadError;
};

} // namespace game
