#pragma once

#include <filesystem>
#include <string_view>

namespace engine {
class FileSystem;
}

namespace game {

/// The two files of the player's state. The main one is replaced only once the copy is known to be good, and each is
/// replaced in one step, so whatever happens during a save, the next start finds the old state or the new one.
class StateFiles {
public:
    /// In the current data folder.
    StateFiles();

    /// What a state may hold: the save of somebody who has played for years takes about 70 kB.
    static constexpr std::size_t MaxBytes = 16 << 20;

    /// A file past `MaxBytes` may still be a state with one runaway value, so repairing reads this much of it.
    static constexpr std::size_t MaxRepairedBytes = 4 * MaxBytes;

    /// No text that the game stores comes near this; a longer one is damage.
    static constexpr std::size_t MaxStringBytes = 1 << 20;

    const std::filesystem::path& StateFilePath() const { return _main; }
    const std::filesystem::path& TempStateFilePath() const { return _copy; }

    /// Writes both files and reads them back, with up to ten attempts at each. Answers whether the main file holds the
    /// text. It blocks, and may run on any thread.
    bool SaveUser(std::string_view text) const;

private:
    bool WriteAndCheck(const std::filesystem::path& file, std::string_view text) const;

    engine::FileSystem& _files;
    std::filesystem::path _main;
    std::filesystem::path _copy;
};

} // namespace game
