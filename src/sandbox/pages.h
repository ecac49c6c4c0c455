#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

inline constexpr auto PagesPath = "/pages";

/// The HTML of the terms, the privacy policy or the store's page, which the game's links open in the browser.
std::optional<std::string> FindPage(std::string_view path);

} // namespace sandbox
