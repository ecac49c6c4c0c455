#include "engine/assets/group_files.h"

#include "engine/assets/asset_kind.h"
#include "engine/storage/zip_archive.h"

#include <fmt/format.h>

#include <fstream>
#include <map>

namespace engine {

namespace {

/// The largest built file, a pack or a page of pictures, holds a few megabytes.
constexpr std::uintmax_t MaxContentFileBytes = std::uintmax_t(512) << 20;

/// What all the entries of one pack may unpack to together.
constexpr std::size_t MaxUnpackedPackBytes = std::size_t(1) << 30;

} // namespace

std::string ReadContentFile(const std::filesystem::path& file)
{
    std::error_code missing;
    const std::uintmax_t size = file_size(file, missing);
    if (!missing && size > MaxContentFileBytes)
        throw AssetError(fmt::format("{} holds more than {} bytes", file.string(), MaxContentFileBytes));
    std::string bytes(missing ? 0 : size, '\0');
    if (missing || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw AssetError("cannot read " + file.string());
    return bytes;
}

GroupFiles GroupFiles::InFolder(const std::filesystem::path& folder)
{
    return {folder.filename(), [folder](const std::string& name) { return ReadContentFile(folder / name); }};
}

GroupFiles GroupFiles::InPack(const std::filesystem::path& file)
{
    const std::string bytes = ReadContentFile(file);
    const ZipArchive archive(bytes);
    if (archive.EntryCount() == 0)
        throw AssetError(file.string() + " is empty");

    // Entry by entry, each within what the others have left.
    const auto entries = std::make_shared<std::map<std::string, std::string>>();
    for (std::size_t index = 0, left = MaxUnpackedPackBytes; index < archive.EntryCount(); ++index) {
        std::string entry = archive.Read(index, left);
        left -= entry.size();
        entries->emplace(archive.EntryName(index), std::move(entry));
    }

    const std::string& anyName = entries->begin()->first;
    const std::string label = anyName.substr(0, anyName.find('/'));
    return {label, [entries, label](const std::string& name) {
                const auto entry = entries->find(label + "/" + name);
                if (entry == entries->end())
                    throw AssetError("the pack " + label + " lacks " + name);
                return entry->second;
            }};
}

} // namespace engine
