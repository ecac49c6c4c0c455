#include "engine/assets/group_files.h"

#include "engine/assets/asset_kind.h"
#include "engine/storage/zip_archive.h"

#include <fstream>
#include <map>

namespace engine {

std::string ReadContentFile(const std::filesystem::path& file)
{
    std::error_code missing;
    const std::uintmax_t size = file_size(file, missing);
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

    const auto entries = std::make_shared<std::map<std::string, std::string>>();
    for (std::size_t index = 0; index < archive.EntryCount(); ++index)
        entries->emplace(archive.EntryName(index), archive.Read(index));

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
