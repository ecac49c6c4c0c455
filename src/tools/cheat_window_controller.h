#pragma once

#include <string>

namespace game {

/// The cheat window of test builds.
class CheatWindowController {
public:
    /// The host of the tester's proxy for statistics: "no" for none, and empty until they have chosen.
    static std::string ProxyAddress();
};

} // namespace game
