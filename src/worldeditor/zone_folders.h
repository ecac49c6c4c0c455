#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace editor {

/// The folders of the builder zones, each named by its zone's id directly in the world folder. Every operation checks
/// the id first (`IdCheck::ZoneFolder`) and touches only a real folder directly under the world folder, never a link
/// or a file that stands in its place, so that no id reaches outside its own folder. Each answers why it refused, or
/// none when it did what was asked; a refusal is also logged once, naming the id.
class ZoneFolders {
public:
    explicit ZoneFolders(std::filesystem::path worldFolder);

    const std::filesystem::path& WorldFolder() const { return _world; }
    /// The zone's folder, or none for an id that cannot name one.
    std::optional<std::filesystem::path> FolderOf(std::string_view id) const;

    /// Makes the zone's folder when it is missing; a folder there already is kept as it is.
    std::optional<std::string> Create(std::string_view id) const;
    /// Deletes the zone's folder with everything in it; nothing to do when there is none.
    std::optional<std::string> Delete(std::string_view id) const;
    /// Moves the zone's folder to the new id's; refused when the new one exists. A zone without a folder gets one.
    std::optional<std::string> Rename(std::string_view from, std::string_view to) const;

private:
    /// The folder, or why the id cannot have one.
    std::optional<std::string> Check(std::string_view id, std::filesystem::path& folder) const;

    std::filesystem::path _world;
};

} // namespace editor
