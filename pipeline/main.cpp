/*
 * Runs one of two commands, building the content or drawing a contact sheet, and reports how it
 * went. Run returns a set of problems, which main prints to stderr; an empty set means success and
 * exit code 0.
 */
#include "pipeline/art/contact_sheet.h"
#include "pipeline/build.h"

#include <fmt/format.h>

namespace {

using namespace pipeline;

constexpr const char* Usage = "usage: content_pipeline build SOURCE OUTPUT SCREEN_HEIGHT...\n"
                              "       content_pipeline sheet SOURCE OUTPUT.png PART_OF_PATH...";

std::set<std::string> Run(const std::vector<std::string>& arguments)
{
    // Both commands need a command word, two paths and at least one more argument. The usage text
    // is returned as a problem, so it leads to exit code 1.
    if (arguments.size() < 4)
        return {Usage};
    const Path source = arguments[1];
    const Path output = arguments[2];
    const std::vector rest(arguments.begin() + 3, arguments.end());

    if (arguments[0] == "sheet")
        return SaveContactSheet(source, rest, output, Cache(Cache::DefaultFolder()));
    if (arguments[0] != "build")
        return {Usage};

    BuildOptions options{source, output, Cache::DefaultFolder()};
    for (const std::string& height : rest)
        options.screenHeights.push_back(std::stoi(height));
    return BuildContent(options);
}

} // namespace

int main(int count, char** arguments)
{
    std::set<std::string> problems;
    try {
        problems = Run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        problems = {error.what()};
    }
    for (const std::string& problem : problems)
        fmt::print(stderr, "{}\n", problem);
    return problems.empty() ? 0 : 1;
}
