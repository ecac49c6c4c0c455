#pragma once

#include "core/base_controller.h"

#include <string>

namespace game {

enum class CONFIG;

/// Puts the player into one of 256 groups by their id, and tells which variant of a data file that group gets.
class ABTestController : public BaseController {
public:
    ABTestController();

    int GetUserGroup() const { return _userGroup; }

    /// What goes between a file's base name and ".json": the id of the first test that applies, or nothing.
    std::string GetConfigPrefix(CONFIG target) const;

private:
    int _userGroup;
};

} // namespace game
