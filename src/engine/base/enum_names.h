#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The names of an `enum class` are taken from the compiler, so they are written down once, in the enumeration. They
/// are looked for among the values from -8 up to this one; specialise it for an enumeration that goes higher.
template <class Enum>
inline constexpr int LargestEnumValue = 255;

/// The names and values of one enumeration, in the order of the values.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    /// Reads the signature of a function template that was given every value from `first` on.
    EnumTable(std::string_view signature, int first);

    const std::vector<Entry>& Entries() const { return _entries; }
    std::string Name(int value) const;
    std::optional<int> Value(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

namespace detail {

template <auto... Values>
const char* Signature()
{
    return __PRETTY_FUNCTION__;
}

template <class Enum, int First, int... Offsets>
const char* SignatureFrom(std::integer_sequence<int, Offsets...>)
{
    return Signature<static_cast<Enum>(First + Offsets)...>();
}

} // namespace detail

template <class Enum>
const EnumTable& EnumTableOf()
{
    constexpr int First = std::is_signed_v<std::underlying_type_t<Enum>> ? -8 : 0;
    using Offsets = std::make_integer_sequence<int, LargestEnumValue<Enum> - First + 1>;
    static const EnumTable table(detail::SignatureFrom<Enum, First>(Offsets()), First);
    return table;
}

/// The name of `value`, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value)
{
    return EnumTableOf<Enum>().Name(static_cast<int>(value));
}

/// The value of that name; letter case counts only where it tells two names apart.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name)
{
    const std::optional<int> value = EnumTableOf<Enum>().Value(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <class Enum>
std::vector<Enum> EnumValues()
{
    std::vector<Enum> values;
    for (const EnumTable::Entry& entry : EnumTableOf<Enum>().Entries())
        values.push_back(static_cast<Enum>(entry.value));
    return values;
}

} // namespace engine
