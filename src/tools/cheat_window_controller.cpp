/*
 * Turns what a tester types or presses into direct changes of the player's state, the clock, the
 * proxy and the running level. `OnCreated` connects the fields and buttons; plain number fields
 * pass through `OnNumber`, which parses the text and hands the number to a method. Most methods
 * change the state or a controller, then clear their field and hide the window. Those that return
 * a `Task` pause part-way for a save, a delay or a download, so the order of their steps around
 * each pause matters.
 */
#include "tools/cheat_window_controller.h"

#include "core/core_application.h"
#include "core/game_controller.h"
#include "core/resources/resource_manager.h"
#include "core/restart.h"
#include "core/time_utility.h"
#include "engine/base/strings.h"
#include "engine/platform/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/storage/data_folders.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"
#include "gamefield/view/flow/start_level_controller.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "model/config/system_model.h"
#include "model/counters.h"
#include "model/saving/state_files.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "services/clock/server_controller.h"
#include "services/guid.h"
#include "services/platform.h"
#include "services/platform/advertising_sdk.h"
#include "services/updates/expansion_controller.h"
#include "tools/cheat_events_window_controller.h"

namespace game {
namespace {

constexpr float QuitDelaySeconds = 1;
constexpr float OffsetShownSeconds = 1;
constexpr float MiniGameLoadingSeconds = 2;
// The 64-bit type widens the products below: the largest `int` of minutes, 2147483647, gives about
// 1.29e14 milliseconds, far beyond 32 bits.
constexpr std::int64_t MillisecondsInMinute = 60'000;
/// The A/B controller reads the group from the last two hex digits of the user id.
constexpr int MaxGroup = 255;
// Two hex digits hold 0 to 255, the range that `MaxGroup` allows, so the two constants must change
// together.
constexpr std::size_t GroupDigits = 2;
constexpr std::string_view MiniGameId = "investigation_gazebo";

// Kept outside the window, so that the static getter can answer without one. It is not part of the
// player's state and starts empty with each run.
std::string ProxyAddressValue;

/// How much may be added to `value` so that it stays within `[low, high]`.
int ClampedTerm(std::int64_t value, int term, std::int64_t low, std::int64_t high)
{
    // With a value of 95, a term of 10 and a range of 0 to 100, the sum 105 is cut to 100 and the
    // result is 5; a term of -200 gives -95. The addition runs in 64 bits because `value` is that
    // wide, so two 32-bit counts cannot overflow it.
    return int(std::clamp(value + term, low, high) - value);
}

bool InMatch3()
{
    return Views().CurrentScene() == Scene::Match3;
}

void Clear(const Ref<engine::InputField>& field)
{
    field->SetText("");
}

/// Deletes a folder with all in it, when there is one; false when there is none.
bool RemoveFolder(const std::filesystem::path& folder)
{
    // The calls that take an error code report instead of throwing. A folder whose presence cannot
    // be checked counts as absent, and a failed deletion is logged and returned as false, which
    // keeps callers from their follow-up steps.
    std::error_code error;
    if (!std::filesystem::exists(folder, error))
        return false;
    std::filesystem::remove_all(folder, error);
    if (error)
        Log::Error("Cannot delete {}: {}", folder.string(), error.message());
    return !error;
}

} // namespace

REGISTER_COMPONENT(CheatWindowController);

void CheatWindowController::Describe(Fields<CheatWindowController>& fields)
{
    fields.Required("hardValue", &CheatWindowController::_hardValue);
    fields.Required("starsValue", &CheatWindowController::_starsValue);
    fields.Required("lifeValue", &CheatWindowController::_lifeValue);
    fields.Required("userIdValue", &CheatWindowController::_userIdValue);
    fields.Required("endlessLifeValue", &CheatWindowController::_endlessLifeValue);
    fields.Required("endlessBoosterValue", &CheatWindowController::_endlessBoosterValue);
    fields.Required("levelValue", &CheatWindowController::_levelValue);
    fields.Required("packValue", &CheatWindowController::_packValue);
    fields.Required("movesValue", &CheatWindowController::_movesValue);
    fields.Required("proxyValue", &CheatWindowController::_proxyValue);
    fields.Required("questValue", &CheatWindowController::_questValue);
    fields.Required("serverTimeOffset", &CheatWindowController::_serverTimeOffset);
    fields.Required("serverTimeOffsetValue", &CheatWindowController::_serverTimeOffsetValue);
    fields.Required("gaidValue", &CheatWindowController::_gaidValue);
    fields.Required("close", &CheatWindowController::_close);
    fields.Required("win", &CheatWindowController::_win);
    fields.Required("lose", &CheatWindowController::_lose);
    fields.Required("dropState", &CheatWindowController::_dropState);
    fields.Required("getState", &CheatWindowController::_getState);
    fields.Required("startEditor", &CheatWindowController::_startEditor);
    fields.Required("dropSoft", &CheatWindowController::_dropSoft);
    fields.Required("dropExpansion", &CheatWindowController::_dropExpansion);
    fields.Required("downloadExpansion", &CheatWindowController::_downloadExpansion);
    fields.Required("minigameButton", &CheatWindowController::_minigameButton);
    fields.Required("noProxy", &CheatWindowController::_noProxy);
    fields.Required("eventsButton", &CheatWindowController::_eventsButton);
    fields.Required("eventsContainer", &CheatWindowController::_eventsContainer);
    fields.Required("metaButton", &CheatWindowController::_metaButton);
    fields.Required("metaContainer", &CheatWindowController::_metaContainer);
}

std::string CheatWindowController::ProxyAddress()
{
    return ProxyAddressValue;
}

void CheatWindowController::OnCreated()
{
    OnNumber(_starsValue, &CheatWindowController::AddStars);
    OnNumber(_hardValue, &CheatWindowController::AddHard);
    OnNumber(_lifeValue, &CheatWindowController::AddLives);
    OnNumber(_endlessLifeValue, &CheatWindowController::AddEndlessLives);
    OnNumber(_endlessBoosterValue, &CheatWindowController::AddEndlessBoosters);
    OnNumber(_levelValue, &CheatWindowController::SetMaxLevel);
    OnNumber(_movesValue, &CheatWindowController::SetMoves);
    OnText(_packValue, &CheatWindowController::SetPack);
    OnText(_proxyValue, &CheatWindowController::SetProxy);
    OnText(_questValue, &CheatWindowController::SkipQuest);
    // This and the next handler start coroutines that take the text by value, so each keeps its
    // own copy and does not depend on the signal's string. They parse it themselves instead of
    // going through `OnNumber`.
    _serverTimeOffset->EditEnded.Connect(this, [this](const std::string& text) { SetServerTimeOffset(text); });
    _userIdValue->EditEnded.Connect(this, [this](const std::string& text) { SetUserIdGroup(text); });
    _noProxy->ValueChanged.Connect(this, &CheatWindowController::SwitchNoProxy);

    _win->Clicked.Connect(this, [this] { EndLevel(true); });
    _lose->Clicked.Connect(this, [this] { EndLevel(false); });
    _getState->Clicked.Connect(this, &CheatWindowController::GetState);
    _dropState->Clicked.Connect(this, [this] { DropState(); });
    _dropSoft->Clicked.Connect(this, &CheatWindowController::DropSoft);
    _dropExpansion->Clicked.Connect(this, &CheatWindowController::DropExpansion);
    _downloadExpansion->Clicked.Connect(this, [this] { DownloadExpansion(); });
    _startEditor->Clicked.Connect(this, [] { RestartIntoEditor(); });
    _minigameButton->Clicked.Connect(this, [this] { StartMiniGame(); });
    _eventsButton->Clicked.Connect(this, &CheatWindowController::OpenEvents);
    // This page needs no callback, unlike the events page: its own `CloseWindow(true)` switches
    // off the cheat window as well.
    _metaButton->Clicked.Connect(this, [this] { _metaContainer->SetActive(true); });
    _close->Clicked.Connect(this, &CheatWindowController::CloseWindow);

    // The answer may come after the window has gone, so the callback holds the field alone, not
    // `this`, and tests it before use. Without an advertising service the field stays as it is.
    const Ref<engine::InputField> gaid = _gaidValue;
    if (auto* adverts = CoreApplication::GetPlatform().advertising)
        adverts->RequestAdvertisingId([gaid](const AdvertisingIdAnswer& answer) {
            if (gaid)
                gaid->SetText(answer.id);
        });
}

void CheatWindowController::OnNumber(const Field& field, void (CheatWindowController::*action)(int))
{
    // The field and the method pointer are copied into the handler, which runs long after this
    // call has returned. When the number is good, clearing the field is left to the action, since
    // some actions keep the text in certain cases.
    field->EditEnded.Connect(this, [this, field, action](const std::string& text) {
        if (const auto number = engine::ParseNumber<int>(engine::Trim(text)))
            (this->*action)(*number);
        else
            Clear(field);
    });
}

void CheatWindowController::OnText(const Field& field, void (CheatWindowController::*action)(const std::string&))
{
    // Nothing is trimmed or checked here: the action gets the text as typed, an empty one
    // included.
    field->EditEnded.Connect(this, action);
}

void CheatWindowController::CloseWindow()
{
    // Only hidden, so the connections made in `OnCreated` still serve the next time it is shown.
    SetActive(false);
}

void CheatWindowController::AddStars(int stars)
{
    // `Add` takes a difference, not a new total, so the typed number is first cut to what still
    // fits. A negative number takes stars away, and the count may go below zero as far as
    // `-MaxCount`.
    UserStarsData& owned = User().stars;
    // No delay: the HUD's counter follows at once.
    owned.Add(ClampedTerm(owned.GetValue(), stars, -MaxCount, MaxCount), 0.f);
    Clear(_starsValue);
    CloseWindow();
}

void CheatWindowController::AddHard(int hard)
{
    UserMoneyData& money = User().money;
    money.Add(MoneyData(MoneyData::Types::Hard, ClampedTerm(money.GetValue(), hard, -MaxCount, MaxCount)), 0.f);
    Clear(_hardValue);
    CloseWindow();
}

void CheatWindowController::AddLives(int lives)
{
    LifeData& life = User().life;
    // With 3 lives of at most 5, typing 4 makes 7, so the timer is cleared and only 2 are added;
    // typing -10 takes away 3 and leaves the timer alone. Unlike stars, lives stop at zero.
    const int maxLives = Config().Balance.MaxLives;
    // Full lives grow no further, so their timer stops.
    if (std::int64_t(life.Value) + lives >= maxLives)
        life.LastSpentLifeTimer = 0;
    life.Add(ClampedTerm(life.Value, lives, 0, maxLives));
    Clear(_lifeValue);
    CloseWindow();
}

void CheatWindowController::AddEndlessLives(int minutes)
{
    User().life.AddEndlessTime(minutes);
    Game().UserController().SaveUserData();
    Clear(_endlessLifeValue);
    CloseWindow();
}

void CheatWindowController::AddEndlessBoosters(int minutes)
{
    // The two loops pass different units: 30 typed goes out as 1800000 milliseconds here and as
    // plain 30 in the loop below. A single save after both covers them together.
    for (GameFieldUserBoosterData& booster : User().boosters)
        booster.AddEndlessTime(minutes * MillisecondsInMinute);
    for (GameFieldUserStartBoosterData& booster : User().start_boosters)
        booster.AddEndlessTime(minutes);
    Game().UserController().SaveUserData();
    Clear(_endlessBoosterValue);
    CloseWindow();
}

void CheatWindowController::SetMaxLevel(int level)
{
    // Cleared before the check, so a negative number leaves an empty field and an open window.
    // Zero is accepted, and the number replaces the highest level instead of adding to it.
    Clear(_levelValue);
    if (level < 0)
        return;
    User().SetMaxCompletedMatch3Level(level);
    CloseWindow();
}

void CheatWindowController::SetPack(const std::string& pack)
{
    // Only stores the name for the start-level controller; no level starts here, and the field
    // keeps its text.
    Game().StartLevelController().pack = pack;
    CloseWindow();
}

void CheatWindowController::SetMoves(int moves)
{
    // Outside a running level nothing happens and the typed number stays in its field. Inside one,
    // zero or less clears the field but leaves the moves as they are.
    if (!InMatch3() || !User().LevelData)
        return;
    Clear(_movesValue);
    if (moves <= 0)
        return;
    User().LevelData->SetMovesCount(moves);
    CloseWindow();
}

void CheatWindowController::SetProxy(const std::string& host)
{
    ProxyAddressValue = host;
}

void CheatWindowController::SwitchNoProxy(bool noProxy)
{
    // While the switch is on the host field is locked, so no edit can replace "no". Switching it
    // off goes back to the empty, unchosen value, and a host counts again once its field has been
    // edited.
    _proxyValue->SetInteractable(!noProxy);
    ProxyAddressValue = noProxy ? "no" : "";
}

void CheatWindowController::SkipQuest(const std::string& questId)
{
    _skipQuestController.SkipQuest(questId);
    Clear(_questValue);
    CloseWindow();
}

Task<> CheatWindowController::SetServerTimeOffset(std::string text)
{
    // Clearing the field does not disturb the parsing below, as `text` is this coroutine's own
    // copy.
    Clear(_serverTimeOffset);
    const auto minutes = engine::ParseNumber<int>(engine::Trim(text));
    if (!minutes)
        co_return;
    // Negative minutes move the clock back: 90 gives 5400000 and -60 gives -3600000. Zero is a
    // valid entry too and sets an offset of none.
    const std::int64_t offset = *minutes * MillisecondsInMinute;
    ServerController::SetCheatOffset(offset);
    _serverTimeOffsetValue->SetText(TimeUtility::FormatMillisecondsToDaysOrHours(offset));
    // Leaves the formatted offset on view for a moment before the window hides.
    co_await Wait(OffsetShownSeconds);
    CloseWindow();
}

Task<> CheatWindowController::SetUserIdGroup(std::string text)
{
    const auto group = engine::ParseNumber<int>(engine::Trim(text));
    if (!group || *group < 0 || *group > MaxGroup) {
        Clear(_userIdValue);
        co_return;
    }

    std::string& userId = User().statisticData.userId;
    // Only the last two characters are replaced, so the id keeps its length: with group 10,
    // "3fc81e" becomes "3fc80a". The zero padding matters, since a lone "a" would leave the id one
    // digit short. The minimum keeps the subtraction from wrapping below zero on an id of fewer
    // than two characters; an empty id becomes just "0a".
    userId.resize(userId.size() - std::min(userId.size(), GroupDigits));
    userId += fmt::format("{:02x}", *group);
    // Awaited, unlike the other saves in this window, because the program quits further down and
    // the new id has to be saved before that.
    co_await Game().UserController().SaveUserData();
    Clear(_userIdValue);
    CloseWindow();

    // The next start reads the group.
    co_await Wait(QuitDelaySeconds);
    engine::Engine::Current().RequestQuit();
}

void CheatWindowController::EndLevel(bool win)
{
    if (!InMatch3())
        return;
    // Switched off before the level ends, so that no tutorial is still active when the result
    // comes up.
    Game().TutorialController().DeActivate();
    if (win)
        GameFieldComponentController::Current().EndGame(LevelData::END_RESON::WIN, MagicTimeModeType::MAGIC_TIME_1);
    else
        GameFieldComponentController::Current().EndGame(LevelData::END_RESON::LOSE, MagicTimeModeType::NO_MAGICTIME);
    CloseWindow();
}

void CheatWindowController::GetState()
{
    // Copies the state as it stands in memory, changes that have not been saved yet included.
    engine::Engine::Current().GetDesktop().SetClipboard(User().Serialize());
    CloseWindow();
}

Task<> CheatWindowController::DropState()
{
    UserController& users = Game().UserController();
    users.ClearState();

    // A state of its own, so that nothing which still holds on to the present one can change it; and saving stops, so
    // that the save on quitting cannot write the present one back over it.
    const std::string text = Resources().getDataFile("state.json").value_or("");
    // With `state.json` absent or empty no new state is written, but saving still stops and the
    // program still quits.
    if (!text.empty()) {
        const auto fresh = UserData::Parse(text, "state.json");
        // The file gives every new player the same contents, so the id has to be made here.
        // Setting both versions to the running one makes the state read as a fresh install, not as
        // an update from an older version.
        fresh->statisticData.userId = NewGuid();
        fresh->version = CoreApplication::GetIntAppVersion();
        fresh->statisticData.installVersion = fresh->version;
        if (!StateFiles().SaveUser(fresh->Serialize()))
            Log::Error("The new player's state could not be written");
    }
    // Comes after the new state is written and before the wait, during which other code may still
    // ask for a save.
    users.DeprecateSaveUser();

    co_await Wait(QuitDelaySeconds);
    engine::Engine::Current().RequestQuit();
}

void CheatWindowController::DropSoft()
{
    if (RemoveFolder(engine::DataFolders::Current().Root() / "updates"))
        Log::Error("Soft update deleted");
}

void CheatWindowController::DropExpansion()
{
    // The record of packs in the state is dropped only once the files are gone. A folder that is
    // missing or cannot be deleted leaves that record untouched.
    if (!RemoveFolder(ExpansionController::Folder()))
        return;
    User().expansionsData.reset();
    Game().UserController().SaveUserData();
    Log::Error("Expansions deleted");
}

Task<> CheatWindowController::DownloadExpansion()
{
    // A drop before leaves no pack data at all.
    ExpansionsData& packs = User().expansionsData ? *User().expansionsData : User().expansionsData.emplace();
    // Emptied first, so that the list holds nothing from before, however often the button is
    // pressed. It has to be filled before the download is started.
    packs.Expansions.clear();
    packs.AddedExpansion(Expansions::expansion_1);
    packs.AddedExpansion(Expansions::expansion_2);
    co_await Hub().ExpansionController().DownloadAllPacks();
}

Task<> CheatWindowController::StartMiniGame()
{
    Hub().LoaderController().StartLoading(Scene::World, false, true);
    // A fixed pause, not a signal that the world is ready, so the constant has to cover the
    // loading that was started above.
    co_await Wait(MiniGameLoadingSeconds);
    Views().Show(Window::Investigation, std::string(MiniGameId), nullptr, true);
    CloseWindow();
}

void CheatWindowController::OpenEvents()
{
    _eventsContainer->SetActive(true);
    // When the events page closes, this window closes with it. The page keeps the callback, so the
    // lambda holds a `Ref` and tests it in case the window has gone by then. Each opening replaces
    // the callback set before.
    _eventsContainer->Require<CheatEventsWindowController>().SetCallback([self = Ref(this)] {
        if (self)
            self->CloseWindow();
    });
}

} // namespace game
