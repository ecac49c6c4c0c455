#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The argument that opens the world editor in place of the game.
inline constexpr std::string_view WorldEditorFlag = "-worldeditor";
/// The argument before the world folder that the game plays and the editor edits.
inline constexpr std::string_view WorldFolderFlag = "-worldfolder";

/// Ends this run, once its last frame and the saves of its quitting are done, and has `main` start the program again
/// in the same process with these arguments: so the game and the world editor hand over to each other.
void RequestRestart(std::vector<std::string> arguments);

/// The folder, absolute and without a separator at its end, so that its parent is the folder above it.
std::filesystem::path FolderPath(const std::filesystem::path& folder);

/// The folder that "-worldfolder DIR" names among the arguments, made absolute; none without one.
std::optional<std::filesystem::path> WorldFolderArgument(const std::vector<std::string>& arguments);

/// Restarts into the world editor with this run's arguments, as the cheat window does.
void RestartIntoEditor();

/// The arguments of the restart asked for, once; the run that they start is told that it was handed over.
std::optional<std::vector<std::string>> TakeRestart();

/// Whether the run before this one, in the same process, started it: the game and the editor handing over to each
/// other are one sitting of the player's.
bool StartedByHandOver();

} // namespace game
