/*
 * Gets a UserData from the disk by ever more lenient means: strict parsing of either file, then
 * salvage of either, then a new player made from the default state. A strictly read state passes
 * through Validate, which may return a half rebuilt one in its place. ContinueValidate finishes
 * that later with the configuration, and has to be called on the same loader, because _validator
 * keeps values between the two halves. Repaired and new states skip the rebuild.
 */
#include "model/saving/state_loader.h"

#include "engine/json/fields.h"
#include "engine/json/json_salvage.h"
#include "engine/storage/file_system.h"
#include "model/saving/force_validate.h"
#include "model/state/user_data.h"
#include "services/guid.h"

namespace game {
namespace {

using engine::FileSystem;
using engine::Json;

constexpr std::string_view DefaultStateName = "state.json";

/// Each value of a document takes two bytes at the least, so no state holds more than this many.
constexpr engine::SalvageLimits StateLimits{.stringBytes = StateFiles::MaxStringBytes,
                                            .values = StateFiles::MaxBytes / 2};

/// The parts that the saves of early versions may lack, and that the game cannot do without.
constexpr std::string_view EssentialKeys[] = {"money",  "life",  "boosters", "start_boosters",
                                              "events", "sales", "adState",  "personages"};

std::unique_ptr<UserData> StateOf(const Json& document, std::string_view file)
{
    auto state = std::make_unique<UserData>();
    engine::PopulateJson(*state, document, {.file = file});
    return state;
}

/// A name beside the file that no save and no earlier casualty has.
std::filesystem::path NameAside(const std::filesystem::path& file)
{
    for (int number = 1;; ++number) {
        auto kept = file;
        // The replacement has no leading dot and replace_extension adds one, so state.json becomes
        // state.unreadable-1.json, or state.unreadable-2.json when the first name is taken.
        kept.replace_extension(fmt::format("unreadable-{}.json", number));
        if (!FileSystem::Current().Exists(kept))
            return kept;
    }
}

/// Renames the file, if there is one.
void KeepAside(const std::filesystem::path& file)
{
    if (FileSystem::Current().Exists(file))
        FileSystem::Current().Rename(file, NameAside(file));
}

/// Keeps a copy of the file as it is, since the next save replaces it.
void CopyAside(const std::filesystem::path& file, std::string_view text)
{
    FileSystem::Current().WriteAtomically(NameAside(file), text);
}

} // namespace

// The default is parsed once and kept, since new players, rebuilds and the parts missing from a
// save are all drawn from it.
StateLoader::StateLoader(std::string_view defaultState, int appVersion, bool mayRebuild)
    : _default(Json::Parse(defaultState, DefaultStateName)), _appVersion(appVersion), _mayRebuild(mayRebuild)
{
}

std::unique_ptr<UserData> StateLoader::LoadState()
{
    const StateFiles files;
    if (auto state = TryRead(files.StateFilePath()))
        return Validate(std::move(state));

    if (auto state = TryRead(files.TempStateFilePath())) {
        Log::Info("temp state");
        return Validate(std::move(state));
    }

    // Rebuilding would only stir what is damaged.
    for (const std::filesystem::path& file : {files.StateFilePath(), files.TempStateFilePath()})
        if (auto state = TryRepair(file))
            return state;

    // Made before the old files are renamed, so that a throw here leaves them under their usual
    // names.
    auto state = NewPlayer();
    KeepAside(files.StateFilePath());
    KeepAside(files.TempStateFilePath());
    return state;
}

void StateLoader::ContinueValidate(UserData& user, const SystemModel& system, const ZoomLimit& worldZoom) const
{
    // validateState sets this flag and continueValidate clears it, so a second call does nothing.
    if (user.stateNeedValidate)
        _validator.continueValidate(user, system, worldZoom);
}

std::unique_ptr<UserData> StateLoader::TryRead(const std::filesystem::path& file) const
{
    if (!FileSystem::Current().Exists(file))
        return nullptr;
    try {
        Json document = Json::Parse(FileSystem::Current().Read(file, StateFiles::MaxBytes), file.native());
        // Done on the document, where a part that is missing can still be told from one that holds
        // default values.
        CompleteFromDefault(document);
        return StateOf(document, file.native());
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

std::unique_ptr<UserData> StateLoader::TryRepair(const std::filesystem::path& file) const
{
    if (!FileSystem::Current().Exists(file))
        return nullptr;

    std::string text;
    auto state = std::make_unique<UserData>();
    // One list gathers the repairs of both passes, the salvage of the text and the filling of the
    // state.
    engine::JsonRepairs repairs;
    try {
        text = FileSystem::Current().Read(file, StateFiles::MaxRepairedBytes);
        Json document = engine::SalvageJson(text, file.native(), StateLimits, repairs);
        CompleteFromDefault(document);
        engine::PopulateJson(*state, document, {.file = file.native(), .repairs = &repairs});
        // Saving reads each file back within the limit, so a larger state could never be saved again.
        if (state->Serialize().size() > StateFiles::MaxBytes)
            throw engine::JsonError(fmt::format("{}: what is left is more than a state may hold", file.native()));
    } catch (const std::exception& error) {
        Log::Error("The state cannot be repaired: {}", error.what());
        return nullptr;
    }

    // Logged only now that the result is accepted; a file given up above leaves one error line and
    // no list of repairs.
    for (const std::string& repair : repairs)
        Log::Error("The state is repaired: {}", repair);
    // This stands outside the try, so a failed copy leaves LoadState as an exception instead of
    // moving on to the next file or a new player.
    CopyAside(file, text);
    return state;
}

void StateLoader::CompleteFromDefault(Json& saved) const
{
    // A root that is not an object has no members to complete, and goes on unchanged to
    // PopulateJson.
    Json::Members* members = saved.If<Json::Members>();
    if (!members)
        return;

    for (const std::string_view key : EssentialKeys) {
        const auto holdsIt = [key](const Json::Member& member) {
            // Case is ignored and null counts as missing: a save with "Money": 5 keeps it, while
            // one with "money": null gets the default's money appended.
            return engine::EqualsIgnoringCase(member.key, key) && !member.value.IsNull();
        };
        if (const Json* standIn = _default.Find(key); standIn && std::ranges::none_of(*members, holdsIt))
            members->push_back({std::string(key), *standIn});
    }
}

std::unique_ptr<UserData> StateLoader::ReadDefault() const
{
    auto state = StateOf(_default, DefaultStateName);
    // A rebuild starts from this state too and keeps the flag, which validateState does not touch.
    state->isFresh = true;
    return state;
}

std::unique_ptr<UserData> StateLoader::NewPlayer() const
{
    auto state = ReadDefault();
    // With the current version set, the next start does not rebuild this state unless the app is
    // newer by then or ForceValidate is set.
    state->version = _appVersion;
    state->statisticData.installVersion = _appVersion;
    state->statisticData.userId = NewGuid();
    return state;
}

std::unique_ptr<UserData> StateLoader::Validate(std::unique_ptr<UserData> state)
{
    // A state of version 5 under app version 6 is rebuilt, one of version 6 or 7 only when
    // ForceValidate is set, and none at all without _mayRebuild.
    if (!_mayRebuild || (state->version >= _appVersion && !ForceValidate::IsSet()))
        return state;

    auto rebuilt = ReadDefault();
    try {
        // The old state is passed as const, so after a throw it can be returned as it was and the
        // partly filled one is dropped.
        _validator.validateState(*state, *rebuilt, _appVersion);
        return rebuilt;
    } catch (const std::exception& error) {
        Log::Error("The state could not be rebuilt, and stays as it was: {}", error.what());
        return state;
    }
}

} // namespace game
