#pragma once

#include <string>

namespace game {

/// Opens an http or https address in the browser, and nothing else. A path alone means that page of the game's own.
void OpenLink(const std::string& address);

/// The order of the keys in the address of the store's page.
enum class StoreQuery { IdFirst, LanguageFirst };

/// Opens the game's page in the store.
void OpenStorePage(StoreQuery order);

} // namespace game
