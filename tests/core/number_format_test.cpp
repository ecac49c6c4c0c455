/*
 * Checks how amounts and prices are written in each shipped language. One table maps a language to
 * its expected texts; the test switches the current localization to each language in turn and
 * compares the results of FormatAmount and FormatPrice with that table. The formatters take no
 * language argument, so the switch has to come before the comparisons.
 */
#include "core/number_format.h"
#include "engine/assets/localization.h"
#include "support/engine/engine_driver.h"

#include <gmock/gmock.h>

#include <map>

namespace game {
namespace {

/// What a language writes, from the shipped terms.
struct Written {
    std::map<std::int64_t, std::string> amounts;
    // The double keys are walked through and never looked up, so their exact binary value does not
    // matter.
    std::map<double, std::string> prices;
};

// One separator for every group, in the counters as in the shop, and the language's decimal mark in prices.
TEST(NumberTexts, EachLanguageGroupsEveryAmountOneWayAndWritesPricesItsOwnWay)
{
    const support::EngineDriver driver;
    // Prices keep at most two decimals and drop trailing zeros: 1.5 stays 1.5, while 2.999 rounds
    // to 3.00 and is written as 3.
    const std::map<std::string, Written> languages{
        {"English",
         {{{0, "0"}, {999, "999"}, {1000, "1,000"}, {1055, "1,055"}, {1'500'000, "1,500,000"}, {-2500, "-2,500"}},
          {{0.99, "0.99 USD"}, {1.5, "1.5 USD"}, {2, "2 USD"}, {2.999, "3 USD"}, {149'000, "149,000 USD"}}}},
        {"Russian",
         {{{0, "0"},
           {999, "999"},
           {1000, "1\u00a0000"},
           {1055, "1\u00a0055"},
           {1'500'000, "1\u00a0500\u00a0000"},
           {-2500, "-2\u00a0500"}},
          {{0.99, "0,99\u00a0USD"},
           {1.5, "1,5\u00a0USD"},
           {2, "2\u00a0USD"},
           {2.999, "3\u00a0USD"},
           {149'000, "149\u00a0000\u00a0USD"}}}}};

    engine::Localization& terms = engine::Localization::Current();
    // A newly shipped language fails here until its row is added to the table.
    ASSERT_EQ(terms.Languages().size(), languages.size()) << "every language is written down here";
    for (const auto& [language, written] : languages) {
        ASSERT_TRUE(terms.SetLanguage(language));
        for (const auto& [amount, text] : written.amounts)
            EXPECT_EQ(FormatAmount(amount), text) << language;
        for (const auto& [price, text] : written.prices)
            EXPECT_EQ(FormatPrice(price, "USD"), text) << language;
    }
    terms.SetLanguage("English");
}

} // namespace
} // namespace game
