/*
 * Offers a group's files through the same two functions whether they lie in a folder or in a pack.
 * A folder is read from disk at each call, while a pack is unpacked into memory once, within fixed
 * limits, and its functions share that memory.
 */
#include "engine/assets/group_files.h"

#include "engine/assets/asset_kind.h"
#include "engine/storage/byte_stream.h"
#include "engine/storage/file_system.h"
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

std::unique_ptr<ByteStream> OpenContentFile(const std::filesystem::path& file)
{
    // Callers of a group's files then have one type of error to catch for content, whichever
    // function they use.
    try {
        return std::make_unique<FileStream>(file);
    } catch (const FileError& error) {
        throw AssetError(error.what());
    }
}

} // namespace

std::string ReadContentFile(const std::filesystem::path& file)
{
    std::error_code missing;
    const std::uintmax_t size = file_size(file, missing);
    if (!missing && size > MaxContentFileBytes)
        throw AssetError(fmt::format("{} holds more than {} bytes", file.string(), MaxContentFileBytes));
    // On failure file_size returns the largest possible number, which must not become the length
    // of the string.
    std::string bytes(missing ? 0 : size, '\0');
    if (missing || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw AssetError("cannot read " + file.string());
    return bytes;
}

GroupFiles GroupFiles::InFolder(const std::filesystem::path& folder)
{
    // The label is the last part of the path, "ui" for "content/groups/ui", so the path must not
    // end in a slash.
    return {folder.filename(), [folder](const std::string& name) { return ReadContentFile(folder / name); },
            [folder](const std::string& name) { return OpenContentFile(folder / name); }};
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
        // Read must return no more than `left`, or this unsigned subtraction would wrap around.
        left -= entry.size();
        entries->emplace(archive.EntryName(index), std::move(entry));
    }

    // There is at least one entry, thanks to the check above. "ui/group.json" gives the label
    // "ui", and entries outside that folder are never found.
    const std::string& anyName = entries->begin()->first;
    const std::string label = anyName.substr(0, anyName.find('/'));
    // Returns a reference into the map, which the captured pointer keeps alive and nothing changes
    // from here on.
    const auto find = [entries, label](const std::string& name) -> const std::string& {
        const auto entry = entries->find(label + "/" + name);
        if (entry == entries->end())
            throw AssetError("the pack " + label + " lacks " + name);
        return entry->second;
    };
    return {label, find, [entries, find](const std::string& name) -> std::unique_ptr<ByteStream> {
                return std::make_unique<MemoryStream>(entries, find(name));
            }};
}

} // namespace engine
