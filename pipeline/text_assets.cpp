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
};

constexpr TextKind TextKinds[] = {
    {"Template", "templates"},
    {"Clip", "clips"},
    {"Shader", "shaders", DefaultGroup},
    {"Data", "config", "configs"},
};

std::string GroupOf(const TextKind& kind, const Path& root, const Path& file)
{
    if (kind.group)
        return kind.group;
    const std::vector<std::string> folders = FoldersBetween(root, file);
    return folders.empty() ? DefaultGroup : folders.front();
}

} // namespace

void CopyTextAssets(Build& build)
{
    for (const TextKind& kind : TextKinds) {
        const Path root = build.options.source / kind.folder;
        UniqueNames names;
        for (const Path& file : FindFiles(root)) {
            build.problems.Attempt(file, [&] {
                const std::string text = ReadFile(file);
                if (file.extension() == ".json")
                    CheckJson(text);
                names.Claim(file.stem(), file);
                build.AddFile(GroupOf(kind, root, file), {kind.name, file.stem(), kind.folder / file.filename()}, text);
            });
        }
    }
}

void CopyFonts(Build& build)
{
    const Path list = build.options.source / "fonts.json";
    build.problems.Attempt(list, [&] {
        for (const auto& [name, file] : ParseTable(ReadFile(list)))
            build.AddFile(DefaultGroup, {"Font", name, "fonts" / Path(file).filename()}, ReadFile(file));
    });
}

} // namespace pipeline
