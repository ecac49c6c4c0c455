#pragma once

#include "core/base_controller.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace game {

struct SoftUpdateJsonWrapper;

/// Replaces data files of the installed game with newer ones from the static server, without a store update.
class SoftUpdateController : public BaseController {
public:
    /// Installs the published update if it is new. Whatever goes wrong, the game goes on with what it had.
    Task<> Check();

    /// `filename` is a whole name, such as "main_config.json".
    bool Has(std::string_view filename) const { return _updateFiles.contains(filename); }
    std::string Get(std::string_view filename) const;

    /// Whether the game reads any file of an update.
    bool InUse() const { return !_updateFiles.empty(); }

    /// When an update is in use, puts it aside for good, so that this start and the next go on with the shipped data,
    /// and answers true. `reason` says what in it stops the game.
    bool SetAside(std::string_view reason);

    /// 0 when no update is installed.
    static int GetSoftUpdateVersion();

    /// Holds a folder for each version of the application.
    static std::filesystem::path UpdatesFolder();

private:
    Task<> Update();
    Task<> Install(SoftUpdateJsonWrapper descriptor, std::string archive);
    void DropStaleUpdates(bool isWithdrawn);
    static void Refuse(int version, std::string_view reason);
    void IndexFolder();

    std::map<std::string, std::filesystem::path, std::less<>> _updateFiles;
};

} // namespace game
