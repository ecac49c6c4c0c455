#pragma once

#include <string>

namespace game {

/// Opens an http or https address in the browser, and nothing else. A path such as "/terms" means that page of the
/// game's own.
void OpenLink(const std::string& address);

} // namespace game
