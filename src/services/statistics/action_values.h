#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>

namespace game {

template <class T>
concept ActionText = std::convertible_to<T, std::string_view>;

/// The numbers and texts that a caller adds to an action event.
struct ActionValues {
    static constexpr size_t MaxInts = 8;
    static constexpr size_t MaxTexts = 5;

    /// Integers fill int1, int2 and so on, and texts str1, str2 and so on, each in the order given.
    template <class... Values>
    static ActionValues Of(const Values&... values)
    {
        static_assert(((std::integral<Values> || ActionText<Values>) && ...), "An action takes integers and texts");
        static_assert((0 + ... + std::integral<Values>) <= MaxInts && (0 + ... + ActionText<Values>) <= MaxTexts);

        ActionValues result;
        size_t intCount = 0;
        size_t textCount = 0;
        [[maybe_unused]] const auto add = [&]<class Value>(const Value& value) {
            if constexpr (std::integral<Value>)
                result.ints[intCount++] = static_cast<int>(value);
            else
                result.texts[textCount++] = value;
        };
        (add(values), ...);
        return result;
    }

    std::array<int, MaxInts> ints{};
    std::array<std::string, MaxTexts> texts;
};

} // namespace game
