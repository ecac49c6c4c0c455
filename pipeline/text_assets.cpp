/*
 * Copies text files and fonts from the sources into groups of the build. CopyTextAssets walks the
 * table of kinds, and each row says where the files of a kind lie and how their group is chosen. A
 * file that fails is noted as a problem and the others go on. CopyFonts takes its files from a
 * list instead, all of them into the default group.
 */
#include "pipeline/base/json.h"
#include "pipeline/steps.h"

namespace pipeline {
namespace {

constexpr const char* DefaultGroup = "core";

struct TextKind {
    const char* name;
    const char* folder;
    /// Without one, the first sub-folder names the group.
    const char* group = nullptr;
    /// A folder whose own sub-folders are left out.
    const char* shallowFolder = nullptr;
};

constexpr TextKind TextKinds[] = {
    {"Template", "templates"},
    {"Clip", "clips"},
    {"Shader", "shaders", DefaultGroup},
    // The world editor keeps the zones and automatic saves of the world in folders beside its files.
    {"Data", "config", "configs", "world"},
};

std::string GroupOf(const TextKind& kind, const Path& root, const Path& file)
{
    if (kind.group)
        return kind.group;
    // "templates/gui/shop/Offer.json" goes to "gui", and "templates/Offer.json" to the default
    // group.
    const std::vector<std::string> folders = FoldersBetween(root, file);
    return folders.empty() ? DefaultGroup : folders.front();
}

bool IsLeftOut(const TextKind& kind, const Path& root, const Path& file)
{
    const std::vector<std::string> folders = FoldersBetween(root, file);
    // "config/world/map.json" is kept, and "config/world/zones/a.json" is left out.
    return kind.shallowFolder && folders.size() > 1 && folders.front() == kind.shallowFolder;
}

} // namespace

void CopyTextAssets(Build& build)
{
    for (const TextKind& kind : TextKinds) {
        const Path root = build.options.source / kind.folder;
        // Names are unique within a kind, so a template and a clip may share one.
        UniqueNames names;
        for (const Path& file : FindFiles(root)) {
            if (IsLeftOut(kind, root, file))
                continue;
            build.problems.Attempt(file, [&] {
                const std::string text = ReadFile(file);
                if (file.extension() == ".json")
                    CheckJson(text);
                names.Claim(file.stem(), file);
                // The sub-folders are dropped from the path in the group. The claim on the stem
                // above therefore also keeps two files from landing in the same place.
                build.AddFile(GroupOf(kind, root, file), {kind.name, file.stem(), kind.folder / file.filename()}, text);
            });
        }
    }
}

void CopyFonts(Build& build)
{
    const Path list = build.options.source / "fonts.json";
    build.problems.Attempt(list, [&] {
        // The path is read as the list gives it, not below the source folder. A font that cannot
        // be read ends the list there.
        for (const auto& [name, file] : ParseTable(ReadFile(list)))
            build.AddFile(DefaultGroup, {"Font", name, "fonts" / Path(file).filename()}, ReadFile(file));
    });
}

} // namespace pipeline
