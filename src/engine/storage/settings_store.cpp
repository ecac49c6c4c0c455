/*
 * Keeps text values by key in a map and mirrors them to one file. The constructor reads the file
 * once; after that the getters look only at the map, and a call that changes the map rewrites the
 * whole file through `Save`. Integers are stored as decimal text, so both kinds share one map.
 */
#include "engine/storage/settings_store.h"

#include "engine/base/log.h"
#include "engine/storage/file_system.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace engine {
namespace {

/// A few hundred bytes in use.
constexpr std::size_t MaxSettingsBytes = 1 << 20;

} // namespace

SettingsStore::SettingsStore(FileSystem& files, std::filesystem::path file) : _files(files), _file(std::move(file))
{
    Load();
}

bool SettingsStore::HasKey(std::string_view key) const
{
    return _values.contains(key);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const
{
    const std::string text = GetString(key);
    // A missing key gives empty text here, and `from_chars` leaves `value` alone when it finds no
    // number or one that does not fit an int, so the fallback holds. Text after the number is
    // ignored: "12px" gives 12.
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const
{
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, int value)
{
    SetString(key, std::to_string(value));
}

void SettingsStore::SetString(std::string_view key, std::string_view value)
{
    // Without `HasKey`, an empty value for a new key would look unchanged and never be stored.
    if (HasKey(key) && GetString(key) == value)
        return;
    _values[std::string(key)] = value;
    Save();
}

void SettingsStore::DeleteKey(std::string_view key)
{
    if (_values.erase(std::string(key)) > 0)
        Save();
}

void SettingsStore::DeleteAll()
{
    _values.clear();
    Save();
}

// The file holds a quoted key and a quoted value on each line.

void SettingsStore::Load()
{
    if (!_files.Exists(_file))
        return;
    try {
        std::istringstream text(_files.Read(_file, MaxSettingsBytes));
        // `std::quoted` undoes the escapes that `Save` writes, so quotes and line breaks survive.
        // Of duplicate keys the last wins.
        for (std::string key, value; text >> std::quoted(key) >> std::quoted(value);)
            _values[key] = value;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

void SettingsStore::Save()
{
    std::ostringstream text;
    for (const auto& [key, value] : _values)
        text << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    try {
        _files.WriteAtomically(_file, text.view());
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

} // namespace engine
