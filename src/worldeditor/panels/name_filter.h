#pragma once

#include <string_view>

namespace editor {

/// Whether `text` contains `part`, comparing ASCII letters without regard to their case; an empty part is in every
/// text. How the panels' search fields and filters match names.
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

} // namespace editor
