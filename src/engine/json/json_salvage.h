#pragma once

#include "engine/json/json_reader.h"

namespace engine {

/// What a salvaging reading keeps at most.
struct SalvageLimits {
    std::size_t stringBytes; ///< Of one string: a longer one is damage.
    std::size_t values;      ///< In all: past them, the document is no longer worth keeping.
};

/// Reads what can be kept of a document that is damaged in places, such as a save that a broken disk or a hand has
/// spoilt. A value that cannot stand in a `Json` is left out, with a line in `repairs` naming its path: a number too
/// large for any number, a string that is too long, no UTF-8 or holds a broken escape, and a value nested more than
/// `MaxJsonDepth` deep, for which the whole member of the innermost object holding it goes. The rest is kept as
/// `Json::Parse` would read it. Only text that is no JSON at all, such as a cut-off file or a stray character, or that
/// holds more values than the limit, throws a `JsonError` naming `file`, line and column.
Json SalvageJson(std::string_view text, std::string_view file, SalvageLimits limits, JsonRepairs& repairs);

} // namespace engine
