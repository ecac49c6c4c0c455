#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pipeline {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

/// Replaces the file in one step, making its folder: a running game or another build never sees half of it.
void WriteFile(const Path& file, std::string_view bytes);

/// The files below a folder, sorted, without hidden ones. Empty when there is no such folder.
std::vector<Path> FindFiles(const Path& folder, std::string_view extension = {});

/// The names of the folders that lie between `root` and a file below it.
std::vector<std::string> FoldersBetween(const Path& root, const Path& file);

/// A digest that is fit for a file name.
std::string Hash(std::string_view bytes);

/// A fresh folder that is removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    Path operator/(const Path& name) const { return _path / name; }

private:
    Path _path;
};

} // namespace pipeline
