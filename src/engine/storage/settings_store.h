#pragma once

#include "engine/base/ambient.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class FileSystem;

/// A few named values that outlast the run. Main thread only.
///
/// Every change is on disk when its call returns, so there is nothing to save. When the disk refuses, an error is
/// logged and the value holds for this run.
class SettingsStore : public Ambient<SettingsStore> {
public:
    SettingsStore(FileSystem& files, std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    void Load();
    void Save();

    FileSystem& _files;
    std::filesystem::path _file;
    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace engine
