#pragma once

#include <string>
#include <string_view>

namespace game {

/// An address on the static content server. Versions above 1.0.0 take `productionPath` below the game's folder, and
/// earlier ones `testPath` below the test folder.
std::string StaticServerUrl(std::string_view productionPath, std::string_view testPath);

} // namespace game
