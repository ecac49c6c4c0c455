/*
 * Turns the text of a template signature into a table of enumerator names and values, then
 * searches it in either direction. The constructor fills the entries in the order of the values,
 * and both lookups scan them from the front.
 */
#include "engine/base/enum_names.h"

#include "engine/base/strings.h"

namespace engine {

EnumTable::EnumTable(std::string_view signature, int first)
{
    // "... [Values = <(Fruit)-1, Fruit::Lime, (Fruit)1>]": a value without a name is printed as a cast.
    const auto begin = signature.find("= <") + 3;
    // Counts along with the items. With `first` at -1, the example skips `(Fruit)-1`, records
    // `Lime` as 0 and skips `(Fruit)1`.
    int value = first;
    for (const std::string_view item : Split(signature.substr(begin, signature.rfind('>') - begin), ',')) {
        const std::string_view last = item.substr(item.rfind(':') + 1);
        if (last.find(')') == last.npos)
            _entries.push_back({Trim(last), value});
        ++value;
    }
}

std::string EnumTable::Name(int value) const
{
    for (const Entry& entry : _entries)
        if (entry.value == value)
            return std::string(entry.name);
    return std::to_string(value);
}

std::optional<int> EnumTable::Value(std::string_view name) const
{
    for (const Entry& entry : _entries)
        if (entry.name == name)
            return entry.value;
    // Runs after the exact pass, so a name that differs from another by case alone still finds its
    // own value.
    for (const Entry& entry : _entries)
        if (EqualsIgnoringCase(entry.name, name))
            return entry.value;
    return std::nullopt;
}

} // namespace engine
