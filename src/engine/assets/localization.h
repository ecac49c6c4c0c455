#pragma once

#include "engine/base/ambient.h"
#include "engine/base/signal.h"

#include <fmt/format.h>

#include <filesystem>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// The texts of the terms, in the current language. Languages go by their English names, and it starts in "English".
class Localization : public Ambient<Localization> {
public:
    /// `contentFolder` is that of `Assets`.
    explicit Localization(const std::filesystem::path& contentFolder);

    /// In alphabetical order.
    const std::vector<std::string>& Languages() const { return _languages; }
    const std::string& Language() const { return _language; }

    /// A language that there are no texts for is ignored, and the answer is false.
    bool SetLanguage(const std::string& language);

    /// Reads the texts of the current language again, for terms that were changed while the game runs.
    void Reload();

    bool Has(std::string_view term) const;

    /// A missing term is logged as an error, and stands for itself.
    std::string Text(std::string_view term) const;

    Signal<> LanguageChanged;

private:
    std::filesystem::path _folder;
    std::vector<std::string> _languages;
    std::string _language;
    std::unordered_map<std::string, std::string> _texts;
};

/// Puts the arguments in the place of {0}, {1} and so on. Other braces stay, and so do those inside an argument.
std::string FillMarks(std::string_view format, std::span<const std::string> arguments);

template <class... Args>
std::string FormatText(std::string_view format, const Args&... arguments)
{
    return FillMarks(format, std::vector<std::string>{fmt::to_string(arguments)...});
}

/// The text of a term in the current language, with the arguments in the place of its marks.
template <class... Args>
std::string Translate(std::string_view term, const Args&... arguments)
{
    return FormatText(Localization::Current().Text(term), arguments...);
}

} // namespace engine
