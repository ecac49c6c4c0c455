/*
 * Reads and writes whole files, lists and names them, and makes scratch folders. Failed reads and
 * writes throw, while a missing folder just gives an empty list.
 */
#include "pipeline/base/files.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

namespace pipeline {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(stream ? fs::file_size(file) : 0, '\0');
    // Reading no bytes from an empty file succeeds, while a stream that never opened fails here,
    // so a missing file throws.
    if (!stream.read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    // The thread id keeps two writers of one file off each other's draft, and a draft in the same
    // folder can be renamed over the file in one step.
    const Path draft = fmt::format("{}.{}", file.string(), gettid());
    // Flushing brings out errors of buffered bytes before the rename replaces the old file.
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

std::vector<Path> FindFiles(const Path& folder, std::string_view extension)
{
    std::vector<Path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.') && name.ends_with(extension))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> FoldersBetween(const Path& root, const Path& file)
{
    // For the root `art`, `art/gui/a.svg` gives `gui`; a file right in the root gives nothing.
    const Path folders = file.lexically_relative(root).parent_path();
    return {folders.begin(), folders.end()};
}

std::string Hash(std::string_view bytes)
{
    constexpr std::size_t Digits = 24;
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, bytes.empty() ? "" : bytes.data(), std::ssize(bytes)), g_free);
    // Keeps 24 of the 64 hex digits of SHA-256, which is 96 bits.
    return {digest.get(), Digits};
}

ScratchFolder::ScratchFolder()
{
    std::string name = fs::temp_directory_path() / "brambleford-content-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    _path = name;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace pipeline
