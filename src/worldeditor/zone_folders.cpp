/*
 * Makes, deletes and moves the folders of builder zones on disk. Create, Delete and Rename first
 * pass the id through Check, which builds the path, then look at what stands there without
 * following links, and only then change anything. Failures of these steps come back as text rather
 * than as filesystem exceptions.
 */
#include "worldeditor/zone_folders.h"

#include "engine/base/log.h"
#include "worldeditor/panels/id_check.h"

#include <fmt/format.h>

#include <system_error>

namespace editor {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> Refused(std::string text)
{
    // The text goes in as an argument, not as the format, so braces in an id are printed as they
    // are.
    engine::Log::Error("{}", text);
    return text;
}

} // namespace

ZoneFolders::ZoneFolders(fs::path worldFolder) : _world(std::move(worldFolder)) {}

std::optional<std::string> ZoneFolders::Check(std::string_view id, fs::path& folder) const
{
    // The id must pass before it is joined: the path operator drops the world folder when its
    // right side is absolute. The output path is set only on success.
    if (const auto why = IdCheck::ZoneFolder(id))
        return Refused(fmt::format("No folder operation for the zone \"{}\": {}", id, *why));
    folder = _world / fs::path(std::string(id));
    return std::nullopt;
}

std::optional<fs::path> ZoneFolders::FolderOf(std::string_view id) const
{
    // Unlike Check, this logs nothing; the caller decides what to report.
    if (IdCheck::ZoneFolder(id))
        return std::nullopt;
    return _world / fs::path(std::string(id));
}

std::optional<std::string> ZoneFolders::Create(std::string_view id) const
{
    fs::path folder;
    if (auto why = Check(id, folder))
        return why;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (fs::is_directory(status))
        return std::nullopt;
    if (fs::exists(status))
        return Refused(fmt::format("The zone \"{}\" has no folder of its own: something else has its name", id));
    // create_directory also answers false without an error when the folder has appeared since the
    // look above, which counts as success.
    if (!fs::create_directory(folder, error) && error)
        return Refused(fmt::format("The folder of the zone \"{}\" cannot be made: {}", id, error.message()));
    return std::nullopt;
}

std::optional<std::string> ZoneFolders::Delete(std::string_view id) const
{
    fs::path folder;
    if (auto why = Check(id, folder))
        return why;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (!fs::exists(status))
        return std::nullopt;
    // A link is not followed, and a file is not the zone's: only a real folder goes.
    if (!fs::is_directory(status))
        return Refused(fmt::format("The zone \"{}\" has no folder of its own to delete", id));
    fs::remove_all(folder, error);
    if (error)
        return Refused(fmt::format("The folder of the zone \"{}\" cannot be deleted: {}", id, error.message()));
    return std::nullopt;
}

std::optional<std::string> ZoneFolders::Rename(std::string_view from, std::string_view to) const
{
    fs::path source, target;
    if (auto why = Check(from, source))
        return why;
    // Both ids are checked before the disk is touched, so a bad new id leaves the old folder in
    // place.
    if (auto why = Check(to, target))
        return why;
    std::error_code error;
    // Anything under the new name refuses the move, even a link or an empty folder, which a POSIX
    // rename would silently replace. Renaming an existing folder to its own id is refused too.
    if (fs::exists(fs::symlink_status(target, error)))
        return Refused(fmt::format("The zone \"{}\" cannot be renamed \"{}\": that folder exists", from, to));
    const fs::file_status status = fs::symlink_status(source, error);
    if (!fs::exists(status))
        return Create(to);
    if (!fs::is_directory(status))
        return Refused(fmt::format("The zone \"{}\" has no folder of its own to move", from));
    fs::rename(source, target, error);
    if (error)
        return Refused(fmt::format("The folder of the zone \"{}\" cannot be moved: {}", from, error.message()));
    return std::nullopt;
}

} // namespace editor
