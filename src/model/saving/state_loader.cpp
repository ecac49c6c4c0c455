#include "model/saving/state_loader.h"

#include "engine/json/fields.h"
#include "engine/storage/file_system.h"
#include "model/saving/force_validate.h"
#include "model/state/user_data.h"
#include "services/guid.h"

namespace game {
namespace {

using engine::FileSystem;
using engine::Json;

constexpr std::string_view DefaultStateName = "state.json";

/// The parts that the saves of early versions may lack, and that the game cannot do without.
constexpr std::string_view EssentialKeys[] = {"money",  "life",  "boosters", "start_boosters",
                                              "events", "sales", "adState",  "personages"};

std::unique_ptr<UserData> StateOf(const Json& document, std::string_view file)
{
    auto state = std::make_unique<UserData>();
    engine::PopulateJson(*state, document, {.file = file});
    return state;
}

/// Renames the file, if there is one, to a name that no save and no earlier casualty has.
void KeepAside(const std::filesystem::path& file)
{
    FileSystem& files = FileSystem::Current();
    for (int number = 1; files.Exists(file); ++number) {
        auto kept = file;
        kept.replace_extension(fmt::format("unreadable-{}.json", number));
        if (!files.Exists(kept))
            files.Rename(file, kept);
    }
}

} // namespace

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

    auto state = NewPlayer();
    KeepAside(files.StateFilePath());
    KeepAside(files.TempStateFilePath());
    return state;
}

void StateLoader::ContinueValidate(UserData& user, const SystemModel& system, const ZoomLimit& worldZoom) const
{
    if (user.stateNeedValidate)
        _validator.continueValidate(user, system, worldZoom);
}

std::unique_ptr<UserData> StateLoader::TryRead(const std::filesystem::path& file) const
{
    if (!FileSystem::Current().Exists(file))
        return nullptr;
    try {
        Json document = Json::Parse(FileSystem::Current().Read(file), file.native());
        CompleteFromDefault(document);
        return StateOf(document, file.native());
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

void StateLoader::CompleteFromDefault(Json& saved) const
{
    Json::Members* members = saved.If<Json::Members>();
    if (!members)
        return;

    for (const std::string_view key : EssentialKeys) {
        const auto holdsIt = [key](const Json::Member& member) {
            return engine::EqualsIgnoringCase(member.key, key) && !member.value.IsNull();
        };
        if (const Json* standIn = _default.Find(key); standIn && std::ranges::none_of(*members, holdsIt))
            members->push_back({std::string(key), *standIn});
    }
}

std::unique_ptr<UserData> StateLoader::ReadDefault() const
{
    auto state = StateOf(_default, DefaultStateName);
    state->isFresh = true;
    return state;
}

std::unique_ptr<UserData> StateLoader::NewPlayer() const
{
    auto state = ReadDefault();
    state->version = _appVersion;
    state->statisticData.installVersion = _appVersion;
    state->statisticData.userId = NewGuid();
    return state;
}

std::unique_ptr<UserData> StateLoader::Validate(std::unique_ptr<UserData> state)
{
    if (!_mayRebuild || (state->version >= _appVersion && !ForceValidate::IsSet()))
        return state;

    auto rebuilt = ReadDefault();
    try {
        _validator.validateState(*state, *rebuilt, _appVersion);
        return rebuilt;
    } catch (const std::exception& error) {
        Log::Error("The state could not be rebuilt, and stays as it was: {}", error.what());
        return state;
    }
}

} // namespace game
