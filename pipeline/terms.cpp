/*
 * Checks the terms of all the files against the list of languages, and writes one table for each
 * language. The terms come grouped by key, and BuildTerms regroups them by language code, as
 * finished JSON entries. A term goes into the tables only after it has passed CheckTerm and
 * claimed its key, so a faulty one is missing from every language alike.
 */
#include "pipeline/base/json.h"
#include "pipeline/base/text.h"
#include "pipeline/steps.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace pipeline {
namespace {

/// The numbers of the {0} marks in a text.
std::set<std::string> Placeholders(const std::string& text)
{
    std::set<std::string> numbers;
    // Used only to visit the marks: each is handed back unchanged and the result is dropped. A
    // format after a colon is cut off, so "{0:N2}" counts as 0. As a set, the numbers may come in
    // another order or be repeated in a translation.
    ReplaceBetween(text, "{", '}', [&](const std::string& mark) {
        numbers.insert(mark.substr(0, mark.find(':')));
        return mark;
    });
    return numbers;
}

void CheckTerm(const std::string& key, const TextTable& texts, const TextTable& languages)
{
    for (const auto& [code, name] : languages)
        if (!texts.contains(code))
            throw std::runtime_error(fmt::format("\"{}\" has no \"{}\" text", key, code));
    for (const auto& [code, text] : texts) {
        if (!languages.contains(code))
            throw std::runtime_error(fmt::format("\"{}\" has a text in the unknown language \"{}\"", key, code));
        // Comparing with the first text is enough: if all match it, they match each other.
        if (Placeholders(text) != Placeholders(texts.begin()->second))
            throw std::runtime_error(fmt::format("the texts of \"{}\" differ in their {{0}} marks", key));
    }
}

} // namespace

void BuildTerms(Build& build)
{
    const Path list = build.options.source / "languages.json";
    TextTable languages;
    // Without the languages no term can be checked, so nothing is written.
    if (!build.problems.Attempt(list, [&] { languages = ParseTable(ReadFile(list)); }))
        return;

    UniqueNames keys;
    std::map<std::string, std::vector<std::string>> entriesByCode;
    for (const Path& file : FindFiles(build.options.source / "terms", ".json")) {
        std::map<std::string, TextTable> terms;
        build.problems.Attempt(file, [&] { terms = ParseTables(ReadFile(file)); });
        for (const auto& [key, texts] : terms) {
            // One attempt for each term, so that a bad one does not hide the problems of the rest.
            build.problems.Attempt(file, [&] {
                CheckTerm(key, texts, languages);
                keys.Claim(key, file);
                for (const auto& [code, text] : texts)
                    entriesByCode[code].push_back(Quote(key) + ":" + Quote(text));
            });
        }
    }
    // The table is named after the language's name, not its code. A language without entries still
    // gets a file, holding an empty object.
    for (const auto& [code, name] : languages)
        build.output.Write(Path("terms") / (name + ".json"),
                           fmt::format("{{{}}}", fmt::join(entriesByCode[code], ",\n")));
}

} // namespace pipeline
