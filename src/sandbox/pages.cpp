/*
 * Builds small HTML pages from a fixed table and one shared layout. FindPage compares the whole
 * request path with each entry's and fills the layout for the one that matches, or returns
 * nothing, which lets the caller try other answers.
 */
#include "sandbox/pages.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

struct Page {
    std::string_view name;
    std::string_view title;
    std::string_view text;
};

// Names are relative to PagesPath and hold no leading slash. Texts are HTML and go into the page
// unescaped, so a literal < or & must be written as an entity.
constexpr Page Pages[] = {
    {"terms-of-service.html", "Terms of use",
     "<p>Brambleford is free to play, and comes as it is, with no warranty.</p>"
     "<p>Its store is a sandbox: it shows prices, but takes no real money and asks for no payment details. Coins, "
     "lives and boosters have no value outside the game. Its adverts advertise nothing.</p>"},
    {"privacy-policy.html", "Privacy",
     "<p>Your progress is saved on this computer, in <code>~/.local/share/brambleford</code> unless "
     "<code>XDG_DATA_HOME</code> says otherwise.</p>"
     "<p>The game reports how it is played, its errors, your saved progress, any feedback that you type, and a "
     "description of this computer with its name and an identifier. By default all of that goes to a server inside the "
     "game itself, which drops it: nothing leaves this computer. It goes elsewhere only when the game is started with "
     "<code>BRAMBLEFORD_STATS_URL</code> or <code>BRAMBLEFORD_STATE_URL</code> set.</p>"
     "<p>You can delete your data in the game's settings.</p>"},
    {"store/apps/details", "Brambleford in the store",
     "<p>This copy of the game did not come from a store, so there is nowhere to rate it or to update it from. Thank "
     "you for wanting to!</p>"},
};

// A format string: {0} is the title, used twice, and {1} the text. A literal brace added here, as
// in a style rule, must be doubled.
constexpr auto Layout = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><title>{0}</title>
<body style="max-width: 36em; margin: 4em auto; font: 1.1em/1.6 sans-serif; color: #4a2f1b; background: #fff6e0">
<h1>{0}</h1>
{1}
</body></html>
)";

} // namespace

std::optional<std::string> FindPage(std::string_view path)
{
    for (const Page& page : Pages) {
        // The match is exact: "privacy-policy.html" answers only to "/pages/privacy-policy.html",
        // and a path with a query or a trailing slash finds nothing.
        if (path == fmt::format("{}/{}", PagesPath, page.name))
            return fmt::format(Layout, page.title, page.text);
    }
    return std::nullopt;
}

} // namespace sandbox
