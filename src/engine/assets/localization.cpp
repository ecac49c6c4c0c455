/*
 * Holds the terms of one language at a time and replaces the whole table when the language
 * changes. The file names in the terms folder decide which languages exist, and SetLanguage
 * accepts only names from that list. Lookups then read the loaded table alone. FillMarks depends
 * on none of this state and works on any format string.
 */
#include "engine/assets/localization.h"

#include "engine/assets/group_files.h"
#include "engine/base/log.h"
#include "engine/json/fields.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* FirstLanguage = "English";

std::unordered_map<std::string, std::string> ReadTexts(const std::filesystem::path& folder, const std::string& language)
{
    const std::string file = language + ".json";
    return ReadJson<std::unordered_map<std::string, std::string>>(ReadContentFile(folder / file), file);
}

} // namespace

Localization::Localization(const std::filesystem::path& contentFolder) : _folder(contentFolder / "terms")
{
    for (const auto& table : std::filesystem::directory_iterator(_folder))
        _languages.push_back(table.path().stem());
    // SetLanguage looks names up by binary search, which needs this order.
    std::ranges::sort(_languages);
    SetLanguage(FirstLanguage);
}

bool Localization::SetLanguage(const std::string& language)
{
    if (!std::ranges::binary_search(_languages, language))
        return false;
    if (language != _language) {
        // If reading throws, the old language and its texts both stay in place. Listeners are told
        // once the two agree again.
        _texts = ReadTexts(_folder, language);
        _language = language;
        LanguageChanged.Raise();
    }
    return true;
}

void Localization::Reload()
{
    _texts = ReadTexts(_folder, _language);
    LanguageChanged.Raise();
}

bool Localization::Has(std::string_view term) const
{
    return _texts.contains(std::string(term));
}

std::string Localization::Text(std::string_view term) const
{
    if (const auto found = _texts.find(std::string(term)); found != _texts.end())
        return found->second;
    Log::Error("there is no term \"{}\"", term);
    return std::string(term);
}

std::string FillMarks(std::string_view format, std::span<const std::string> arguments)
{
    std::string text;
    // Each '}' is paired with the nearest '{' before it. For "a{b{0}" and the argument "x", close
    // is 5 and open is 3, so the result is "a{bx".
    for (std::size_t close; (close = format.find('}')) != format.npos; format.remove_prefix(close + 1)) {
        const std::size_t open = format.rfind('{', close);
        const auto index =
            open == format.npos ? std::nullopt : ParseNumber<std::size_t>(format.substr(open + 1, close - open - 1));
        if (index && *index < arguments.size())
            text.append(format.substr(0, open)).append(arguments[*index]);
        else
            text.append(format.substr(0, close + 1));
    }
    return text.append(format);
}

} // namespace engine
