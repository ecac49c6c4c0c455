#pragma once

#include <string>

namespace game {

/// Previews what the design tool has sent: a tutorial (100), a scenario (200) or a dialogue (250). Other codes are
/// ignored. A text that cannot be read throws, and changes nothing.
void ExecuteLinkCommand(int code, const std::string& text);

} // namespace game
