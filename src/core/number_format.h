#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Label;
}

namespace game {

/// An amount as the current language writes it, its digits in groups of three from 1000 on: "1,055" in English,
/// "1 055" in Russian. Every amount the player reads goes through here, so that a language groups them one way.
std::string FormatAmount(std::int64_t amount);

/// Shows `amount` in `label` between `before` and `after`, and writes it anew when the language changes.
void ShowAmount(engine::Label& label, std::int64_t amount, std::string before = {}, std::string after = {});

/// A store's price, with no more decimals than it takes, up to two, and the currency where the language puts it:
/// "0.99 USD" and "2 USD" in English, "0,99 USD" in Russian.
std::string FormatPrice(double price, std::string_view currency);

} // namespace game
