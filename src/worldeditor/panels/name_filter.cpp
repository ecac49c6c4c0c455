/*
 * Looks for the part at each start position in turn, comparing pieces of the part's own length
 * without regard to case.
 */
#include "worldeditor/panels/name_filter.h"

#include "engine/base/strings.h"

namespace editor {

bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    if (part.size() > text.size())
        return false;
    // For "Roads" and "ad" the starts 0 to 3 are possible, and start 2 matches.
    for (std::size_t start = 0; start + part.size() <= text.size(); ++start)
        if (engine::EqualsIgnoringCase(text.substr(start, part.size()), part))
            return true;
    return false;
}

} // namespace editor
