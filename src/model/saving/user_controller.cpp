/*
 * Ties the player's state to its save on disk and its upload: change signals ask the saver for a
 * save, the saver calls `Serialize` for the text, and `HandleSaved` remembers that text and
 * uploads it. `_lastSave` joins these steps, since it lets a state that differs only in its clock
 * be written again unchanged. `Init` has to run before saves are accepted.
 */
#include "model/saving/user_controller.h"

#include "core/core_application.h"
#include "core/hub.h"
#include "engine/json/json.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/file_system.h"
#include "engine/storage/settings_store.h"
#include "model/config/system_model.h"
#include "model/saving/force_validate.h"
#include "model/saving/state_files.h"
#include "model/state/user_data.h"
#include "services/platform.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

void ReportBalance(std::string_view kind, std::string_view subtype, int before, int now)
{
    if (auto* statistics = FindService<StatisticController>())
        statistics->SendBalanceEvent(kind, subtype, before, now);
}

} // namespace

UserController::UserController() : UserController(User(), CoreApplication::GetPlatform().stateUrl) {}

UserController::UserController(UserData& user, const std::string& stateServer)
    : _user(user), _lifeController(user), _saver([this] { return Serialize(); }), _uploader(stateServer)
{
    _saver.Saved.Connect(this, &UserController::HandleSaved);
    user.Change.Connect(this, &UserController::SaveUserData);
    user.money.MoneyAmountChanged.Connect(this, &UserController::MoneyAmountChangeHandler);
    user.stars.StarsAmountChanged.Connect(this, &UserController::StarsAmountChangeHandler);

    // Boosters tell of a change before it is made, so whoever changes them saves.
    const auto reportChanges = [this](auto& counters, std::string_view kind) {
        for (auto& counter : counters)
            counter.ValueChanged.Connect(
                this, [kind](auto type, int before, int now) { ReportBalance(kind, EnumName(type), before, now); });
    };
    reportChanges(user.boosters, "booster");
    reportChanges(user.start_boosters, "startBooster");
}

void UserController::Init()
{
    // A `DeprecateSaveUser` from before this call stays in force. The stored state is read ahead
    // of the first save, which would otherwise overwrite it with no `_lastSave` to compare with.
    _saver.SetOn(!_isDeprecated);
    KeepStoredState();
    SaveUserData();
}

void UserController::KeepStoredState()
{
    if (_lastSave)
        return;
    std::string text;
    std::optional<engine::Json> stored;
    try {
        text = engine::FileSystem::Current().Read(StateFiles().StateFilePath(), StateFiles::MaxBytes);
        stored = engine::Json::Parse(text, "state.json");
    } catch (const std::exception&) {
        // A file that can't be read or parsed leaves `_lastSave` empty, and the next save is
        // serialized with the present clock.
        return;
    }
    // The device time that the file counted the endless lives' time left from, and its time zone's confirmation.
    const auto number = [&](std::string_view object, std::string_view key) -> std::optional<std::int64_t> {
        const engine::Json* member = stored->Find(object);
        const engine::Json* value = member ? member->Find(key) : nullptr;
        const std::int64_t* read = value ? value->If<std::int64_t>() : nullptr;
        return read ? std::optional(*read) : std::nullopt;
    };
    const std::optional<std::int64_t> endlessTime = number("life", "EndlessTime");
    if (!endlessTime)
        return;
    // The end time less the time left gives back the clock: an `EndlessTimer` of 105000 and a
    // stored 5000 mean 100000. This holds only while `EndlessTimer` is still what that file gave.
    _lastSave = LastSave{.text = std::move(text),
                         .clock = {.localTime = _user.life.EndlessTimer - *endlessTime,
                                   .zoneMark = number("userTimeOffset", "TimeCheckMark")}};
}

void UserController::DeprecateSaveUser()
{
    _isDeprecated = true;
    _saver.SetOn(false);
}

Task<bool> UserController::SaveTogether(const std::function<void()>& change)
{
    // `oneSave` ends after the return value is built, so the requests from `change` and the one
    // below share a save.
    const auto oneSave = HoldSaves();
    change();
    return SaveUserData();
}

void UserController::ClearState()
{
    // Pending saves and uploads go first, or one of them could bring the state back after the
    // deletion.
    _saver.Abandon();
    _uploader.DropWaiting();

    auto& files = engine::FileSystem::Current();
    const auto& folders = engine::DataFolders::Current();
    std::vector<std::filesystem::path> doomed;
    engine::Guarded("clearing the state", [&] { doomed = files.ListFiles(folders.Root()); });
    doomed.push_back(folders.PersistentData() / "Expansions");
    for (const auto& path : doomed)
        engine::Guarded("clearing the state", [&] { files.Remove(path); });
    engine::SettingsStore::Current().DeleteAll();
    _lastSave.reset();
}

std::string UserController::Serialize()
{
    // Where only the clock has moved since the last save, that save is written again as it was: a quit after play that
    // changed nothing, as before a restart into the world editor, leaves the file as it stood.
    const ClockReadings now = ReadClock();
    if (_lastSave) {
        // The clock is shared through `SystemModel`, so it is moved back just for this trial and
        // restored on both ways out. Saved at 100000 with 5000 left and quit at 103000, the trial
        // gives 5000 again and the texts match.
        SetClock(_lastSave->clock);
        std::string asBefore;
        try {
            asBefore = _user.Serialize();
        } catch (...) {
            SetClock(now);
            throw;
        }
        SetClock(now);
        if (asBefore == _lastSave->text) {
            _serializedClock = _lastSave->clock;
            return asBefore;
        }
    }
    _serializedClock = now;
    return _user.Serialize();
}

UserController::ClockReadings UserController::ReadClock() const
{
    const auto& zone = _user.userTimeOffset;
    return {.localTime = SystemModel::Current().LocalTime,
            .zoneMark = zone ? std::optional(zone->TimeCheckMark) : std::nullopt};
}

void UserController::SetClock(const ClockReadings& clock)
{
    SystemModel::Current().LocalTime = clock.localTime;
    if (clock.zoneMark && _user.userTimeOffset)
        _user.userTimeOffset->TimeCheckMark = *clock.zoneMark;
}

void UserController::HandleSaved(const std::string& text)
{
    _lastSave = LastSave{.text = text, .clock = _serializedClock};
    // The flag falls only when a save is reported done; later saves then find it false and skip
    // `Clear`.
    if (std::exchange(_user.isFresh, false))
        ForceValidate::Clear();
    _uploader.Upload(text);
}

void UserController::MoneyAmountChangeHandler(MoneyData::Types type, int before, int now)
{
    // Counts spendings, not amounts: a fall from 100 to 40 adds one. It comes before the save
    // request so that the save holds it.
    if (now < before)
        ++_user.statisticData.transactionHard;
    ReportBalance("money", EnumName(type), before, now);
    SaveUserData();
}

void UserController::StarsAmountChangeHandler(int before, int now)
{
    ReportBalance("money", "stars", before, now);
    SaveUserData();
}

} // namespace game
