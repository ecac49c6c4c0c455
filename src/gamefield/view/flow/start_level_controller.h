#pragma once

#include "core/base_controller.h"

#include <string>

namespace game {

/// Loads the next level and starts it.
class StartLevelController final : public BaseController {
public:
    /// Puts the next level into the state of the player, and answers whether there was one that could be read.
    bool LoadNextLevel();

    /// Why the last `LoadNextLevel` answered false.
    const std::string& LoadError() const { return _loadError; }

    void StartMatch3();

private:
    std::string _loadError;
};

} // namespace game
