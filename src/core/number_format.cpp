/*
 * Turns amounts and prices into text by the rules of the current language. Whole digits are split
 * recursively into groups of three, and a price sends its whole units the same way before it adds
 * decimals and currency. A label receives a function rather than finished text, so that the text
 * can be composed anew.
 */
#include "core/number_format.h"

#include "engine/ui/label.h"
#include "gui/script_localization.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

constexpr std::int64_t GroupSize = 1000;
constexpr int Cents = 100;

std::string Grouped(std::int64_t amount)
{
    if (amount < GroupSize)
        return std::to_string(amount);
    // 1234567 splits into 1234 and "567", then 1234 into "1" and "234". The padding keeps the zero
    // of "055" in 1055.
    return ScriptLocalization::General_Number_Groups(Grouped(amount / GroupSize),
                                                     fmt::format("{:03}", amount % GroupSize));
}

} // namespace

std::string FormatAmount(std::int64_t amount)
{
    const std::string digits = Grouped(amount < 0 ? -amount : amount);
    return amount < 0 ? "-" + digits : digits;
}

void ShowAmount(engine::Label& label, std::int64_t amount, std::string before, std::string after)
{
    label.SetComposedText([amount, before = std::move(before), after = std::move(after)] {
        return before + FormatAmount(amount) + after;
    });
}

std::string FormatPrice(double price, std::string_view currency)
{
    // Rounded, not cut: a product a hair under 99 still makes 99 cents.
    const auto cents = std::llround(price * Cents);
    std::string number = FormatAmount(cents / Cents);
    if (const auto fraction = cents % Cents; fraction != 0) {
        std::string decimals = fmt::format("{:02}", fraction);
        // 2.50 gives "50", then "5".
        if (decimals.back() == '0')
            decimals.pop_back();
        number = ScriptLocalization::General_Number_Decimals(number, decimals);
    }
    return ScriptLocalization::General_Price(number, currency);
}

} // namespace game
