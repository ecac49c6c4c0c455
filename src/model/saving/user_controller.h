#pragma once

#include "core/base_controller.h"
#include "model/config/money_data.h"
#include "model/saving/state_saver.h"
#include "model/saving/state_uploader.h"
#include "model/state/life_controller.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// The one way to save the player's state. It saves by itself whenever money, stars, the language or the highest level
/// change, and reports changes of the counters to statistics.
class UserController : public BaseController {
public:
    /// For the hub's player and the platform's state server.
    UserController();
    UserController(UserData& user, const std::string& stateServer);

    /// Allows saving, and saves. Requests made before are dropped.
    void Init();

    /// Switches saving off for the rest of the run.
    void DeprecateSaveUser();
    bool CanSave() const { return _saver.IsOn(); }

    /// Saves in the background. Whoever needs to know awaits the task: true once the state as it is now is on disk.
    Task<bool> SaveUserData() { return _saver.Save(); }

    /// Holds saves back until the end of the scope, and then saves once:
    ///
    ///     const auto oneSave = Game().UserController().HoldSaves();
    StateSaver::Hold HoldSaves() { return StateSaver::Hold(_saver); }

    /// Lets all of `change` reach the disk in one save, and answers like `SaveUserData`.
    Task<bool> SaveTogether(const std::function<void()>& change);

    game::LifeController& LifeController() { return _lifeController; }

    /// For start-up: a level that the last run left open costs a life.
    void CheckLives() { _lifeController.ChargeForAbandonedLevel(); }

    /// Deletes the saves, the statistics outbox, the downloaded packs and the settings.
    void ClearState();

private:
    /// What only the clock moves in a saved state: the device time that the endless lives' time left is counted from,
    /// and when the time zone in use was last confirmed.
    struct ClockReadings {
        std::int64_t localTime = 0;
        std::optional<std::int64_t> zoneMark;
    };

    /// The text last written, and the clock readings it was written with.
    struct LastSave {
        std::string text;
        ClockReadings clock;
    };

    /// Takes the state on disk as the save last written, with the clock readings that it was written with: so that a
    /// start after which only the clock moves, as the game's back from the world editor, leaves the file as it stood.
    void KeepStoredState();
    std::string Serialize();
    ClockReadings ReadClock() const;
    void SetClock(const ClockReadings& clock);
    void HandleSaved(const std::string& text);
    void MoneyAmountChangeHandler(MoneyData::Types type, int before, int now);
    void StarsAmountChangeHandler(int before, int now);

    UserData& _user;
    game::LifeController _lifeController;
    StateSaver _saver;
    StateUploader _uploader;
    std::optional<LastSave> _lastSave;
    ClockReadings _serializedClock;
    bool _isDeprecated = false;
};

} // namespace game
