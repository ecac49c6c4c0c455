#include "pipeline/build.h"

#include "pipeline/steps.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace pipeline {
namespace {

/// A new kind of source is one more step here. Packs come last, as they hold finished groups.
constexpr std::array Steps{CutRotatePuzzles, CutJigsawPuzzles, BuildArt,       BuildWorldAssets,
                           BuildSounds,      BuildFilms,       CopyTextAssets, CopyFonts,
                           BuildTerms,       BuildLevels,      WriteManifests, BuildPacks};

/// Changes whenever a source, the options or this program do, and costs no more than listing the files.
std::string Fingerprint(const BuildOptions& options)
{
    std::vector<Path> files = FindFiles(options.source);
    files.emplace_back("/proc/self/exe");
    std::string listing = fmt::to_string(fmt::join(options.screenHeights, " "));
    for (const Path& file : files)
        listing +=
            fmt::format("\n{} {} {}", file.string(), file_size(file), last_write_time(file).time_since_epoch().count());
    return Hash(listing);
}

} // namespace

void Build::AddFile(const std::string& label, ListedFile listed, std::string_view bytes)
{
    output.Write(GroupFolder(label) / listed.file, bytes);
    groups[label].files.push_back(std::move(listed));
}

void WriteManifests(Build& build)
{
    for (const auto& [label, manifest] : build.groups)
        build.output.Write(Build::GroupFolder(label) / "group.json", manifest.ToJson(build.options.screenHeights));
    build.output.RemoveStale("groups");
}

std::set<std::string> BuildContent(const BuildOptions& options)
{
    const Path stamp = options.output / ".built-from";
    const std::string fingerprint = Fingerprint(options);
    if (exists(stamp) && ReadFile(stamp) == fingerprint)
        return {};
    remove(stamp);

    Build build{options};
    for (const auto step : Steps)
        step(build);
    build.output.RemoveStale();
    build.cache.Prune();

    if (build.problems.Lines().empty())
        WriteFile(stamp, fingerprint);
    return build.problems.Lines();
}

} // namespace pipeline
