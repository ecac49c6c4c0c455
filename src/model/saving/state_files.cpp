/*
 * Takes a file as written only when what comes back from the disk parses as a UserData; a throw
 * from writing, reading or parsing costs one attempt. The copy goes first, and if it uses up its
 * attempts the main file is not touched.
 */
#include "model/saving/state_files.h"

#include "engine/storage/data_folders.h"
#include "engine/storage/file_system.h"
#include "model/state/user_data.h"

namespace game {
namespace {

constexpr int AttemptsPerFile = 10;

} // namespace

StateFiles::StateFiles()
    : _files(engine::FileSystem::Current()),
      _main(engine::DataFolders::Current().Root() / "state.json"),
      _copy(engine::DataFolders::Current().Root() / "state_temp.json")
{
}

bool StateFiles::SaveUser(std::string_view text) const
{
    return WriteAndCheck(_copy, text) && WriteAndCheck(_main, text);
}

bool StateFiles::WriteAndCheck(const std::filesystem::path& file, std::string_view text) const
{
    for (int attempt = 0; attempt < AttemptsPerFile; ++attempt) {
        try {
            _files.WriteAtomically(file, text);
            // The parsed state is thrown away; what counts is that nothing threw.
            UserData::Parse(_files.Read(file, MaxBytes), file.filename().string());
            return true;
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
    return false;
}

} // namespace game
