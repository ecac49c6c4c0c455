/*
 * Lets only http and https addresses through to `Launch`, which each kind of desktop carries out
 * in its own way, and passes the clipboard to and from SDL.
 */
#include "engine/platform/desktop.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

#include <SDL_clipboard.h>
#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

bool IsWebAddress(std::string_view url)
{
    constexpr std::string_view Separator = "://";
    const std::string_view scheme = url.substr(0, url.find(Separator));
    // Spaces and control characters are refused anywhere; as unsigned values, bytes above 127 are
    // not taken for negative ones.
    return (EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https")) &&
           url.size() > scheme.size() + Separator.size() &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
}

} // namespace

bool Desktop::OpenUrl(const std::string& url)
{
    if (IsWebAddress(url))
        return Launch(url);
    Log::Warning("Not opened, since it is no web address: {}", url);
    return false;
}

std::string SystemDesktop::Clipboard() const
{
    // SDL hands over a copy that the caller must release with `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SystemDesktop::SetClipboard(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

/// SDL hands the address to xdg-open as one argument, with no shell between.
bool SystemDesktop::Launch(const std::string& url)
{
    const bool launched = SDL_OpenURL(url.c_str()) == 0;
    if (!launched)
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    return launched;
}

bool DetachedDesktop::Launch(const std::string& url)
{
    _openedUrls.push_back(url);
    return true;
}

} // namespace engine
