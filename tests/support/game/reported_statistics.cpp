/*
 * Reads values out of the statistics the local server has recorded, by searching each request's
 * body with a regular expression.
 */
#include "support/game/reported_statistics.h"

#include "sandbox/local_server.h"
#include "support/game/game_driver.h"

#include <regex>

namespace support {

std::vector<std::string> Reported(GameDriver& game, std::string_view type, const std::string& pattern)
{
    game.Advance(30, 0.25);
    std::vector<std::string> found;
    const std::regex expression(pattern);
    for (const sandbox::ServerRequest& request : game.Sandbox().Server().Requests(type))
        if (std::smatch match; std::regex_search(request.body, match, expression))
            found.push_back(match[1]);
    return found;
}

std::vector<std::string> ActionsOf(GameDriver& game, const std::string& name)
{
    // The field order is part of the pattern, and the closing & keeps a name from matching a
    // longer one.
    return Reported(game, "actions", "&action=(\\w+)&attempts=\\d+&name=" + name + "&");
}

} // namespace support
