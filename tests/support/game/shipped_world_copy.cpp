/*
 * Copies the .json files of the shipped world, and the scenarios next to it, into a folder of the
 * caller's.
 */
#include "support/game/shipped_world_copy.h"

#include "worldeditor/world_folder.h"

namespace support {

std::filesystem::path CopyShippedWorld(const std::filesystem::path& parent)
{
    namespace fs = std::filesystem;
    const fs::path shipped = editor::ShippedWorldFolder();
    const fs::path folder = parent / "world";
    fs::create_directories(folder);
    // copy_file throws when the target exists, so `parent` must not already hold a copy.
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().extension() == ".json")
            fs::copy_file(entry.path(), folder / entry.path().filename());
    fs::copy_file(shipped.parent_path() / "scenarios.json", parent / "scenarios.json");
    return folder;
}

} // namespace support
