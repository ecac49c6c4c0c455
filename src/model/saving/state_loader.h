#pragma once

#include "engine/json/json.h"
#include "model/saving/state_files.h"
#include "model/saving/state_valid_controller.h"

namespace game {

/// Finds the player's state at start-up: in the main file, else in the copy, and when neither is wholly valid, in what
/// can be kept of the main file, else of the copy, value by value. Only when neither is JSON at all is it a new
/// player's.
class StateLoader {
public:
    /// `defaultState` is the text of the data file "state.json". A run that only plays one level from the command line
    /// may not rebuild.
    StateLoader(std::string_view defaultState, int appVersion, bool mayRebuild = true);

    /// A state of an older version, or one that a soft update distrusts, comes back half rebuilt; a repaired one does
    /// not. The file that a state is repaired from is copied aside first, and when there are files but none can be read
    /// at all, they are kept under other names; should either fail it throws, rather than risk them.
    std::unique_ptr<UserData> LoadState();

    /// Finishes a rebuild, if one is under way.
    void ContinueValidate(UserData& user, const SystemModel& system, const ZoomLimit& worldZoom) const;

private:
    std::unique_ptr<UserData> TryRead(const std::filesystem::path& file) const;
    std::unique_ptr<UserData> TryRepair(const std::filesystem::path& file) const;
    void CompleteFromDefault(engine::Json& saved) const;
    std::unique_ptr<UserData> ReadDefault() const;
    std::unique_ptr<UserData> NewPlayer() const;
    std::unique_ptr<UserData> Validate(std::unique_ptr<UserData> state);

    engine::Json _default;
    int _appVersion;
    bool _mayRebuild;
    StateValidController _validator;
};

} // namespace game
