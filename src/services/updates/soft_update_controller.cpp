#include "services/updates/soft_update_controller.h"

#include "core/core_application.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/json/fields.h"
#include "engine/net/http_client.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/file_system.h"
#include "engine/storage/settings_store.h"
#include "engine/storage/zip_archive.h"
#include "engine/workers/workers.h"
#include "model/config/config_reader.h"
#include "model/config/configuration_check.h"
#include "model/saving/force_validate.h"
#include "services/static_server.h"

namespace game {

/// The server's "update.json".
struct SoftUpdateJsonWrapper {
    static void Describe(Fields<SoftUpdateJsonWrapper>& fields)
    {
        fields.Add("version", &SoftUpdateJsonWrapper::version);
        fields.Add("needValidate", &SoftUpdateJsonWrapper::needValidate);
        fields.Add("crc", &SoftUpdateJsonWrapper::crc);
    }

    std::string ArchiveName() const { return fmt::format("{}.zip", version); }

    int version = 0;
    /// The player's state has to be rebuilt for the new data.
    bool needValidate = false;
    /// Of the whole archive, in hexadecimal.
    std::string crc;
};

namespace {

namespace fs = std::filesystem;
using engine::FileSystem;
using engine::SettingsStore;

constexpr auto VersionKey = "SoftUpdateVersion";
/// The last update that the game could not be started with, which is not fetched again.
constexpr auto RefusedKey = "RefusedSoftUpdate";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr int NotFoundStatus = 404;

/// The largest data file holds some tens of kilobytes.
constexpr std::size_t MaxDataFileBytes = 16 << 20;
/// What all the files of one update may unpack to together.
constexpr std::size_t MaxUnpackedBytes = 256 << 20;

fs::path VersionFolder()
{
    return SoftUpdateController::UpdatesFolder() / std::to_string(CoreApplication::GetIntAppVersion());
}

std::string WithoutByteOrderMark(std::string text)
{
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

/// Reads the configuration as a start would, with the update's files in the place of the shipped ones of their names,
/// checks it as a whole, and parses the update's other data files. Answers what a start would meet that stops it, or
/// nothing when the update is sound. Throws what the disk throws.
std::optional<std::string> FaultOfUpdate(const fs::path& folder)
{
    const FileSystem& files = FileSystem::Current();
    const ConfigReader reader([&](const std::string& name) {
        if (files.Exists(folder / name))
            return WithoutByteOrderMark(files.Read(folder / name, MaxDataFileBytes));
        return engine::Assets::Current().Read(engine::AssetKind::Data, name.substr(0, name.rfind(".json")));
    });
    try {
        const std::unique_ptr<SystemModel> root = reader.ReadCommonFiles();
        reader.ReadGroupFiles(*root, [](CONFIG) { return std::string(); });
        if (const auto faults = FindConfigurationFaults(*root, IsInstalledTemplate); !faults.empty())
            return AsOneLine(faults);

        for (const fs::path& file : files.ListFiles(folder))
            if (file.extension() == ".json")
                engine::Json::Parse(WithoutByteOrderMark(files.Read(file, MaxDataFileBytes)), file.filename().native());
    } catch (const engine::JsonError& error) {
        return error.what();
    }
    return std::nullopt;
}

Task<engine::HttpResponse> Download(std::string_view fileName, engine::HttpPayload payload)
{
    const std::string path = fmt::format("softupdates/{}/{}", CoreApplication::GetIntAppVersion(), fileName);
    return engine::HttpClient::Current().Send({.url = StaticServerUrl(path, path), .payload = payload});
}

/// Only the files at the top of the archive are ever served, so only they are unpacked: no other name reaches the disk.
void Unzip(FileSystem& files, std::string_view bytes, const fs::path& to)
{
    const engine::ZipArchive archive(bytes);
    for (size_t index = 0, left = MaxUnpackedBytes; index < archive.EntryCount(); ++index) {
        const std::string name = archive.EntryName(index);
        if (!name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos) {
            const std::string entry = archive.Read(index, std::min(left, MaxDataFileBytes));
            left -= entry.size();
            files.Write(to / name, entry);
        }
    }
}

/// Fills `folder` with the archive and its content. Answers false when the checksum is wrong.
bool CheckAndUnpack(FileSystem& files, const SoftUpdateJsonWrapper& descriptor, std::string_view archive,
                    const fs::path& folder)
{
    if (engine::ParseNumber<std::uint64_t>(engine::Trim(descriptor.crc), 16) != engine::Crc32(archive))
        return false;
    try {
        files.Remove(folder);
        files.CreateFolders(folder);
        Unzip(files, archive, folder);
        files.Write(folder / descriptor.ArchiveName(), archive);
        return true;
    } catch (const std::exception&) {
        files.TryRemove(folder);
        throw;
    }
}

} // namespace

Task<> SoftUpdateController::Check()
{
    try {
        co_await Update();
    } catch (const std::exception& error) {
        Log::Warning("soft update check error: {}", error.what());
    }
    IndexFolder();
}

std::string SoftUpdateController::Get(std::string_view filename) const
{
    return WithoutByteOrderMark(FileSystem::Current().Read(_updateFiles.at(std::string(filename)), MaxDataFileBytes));
}

bool SoftUpdateController::SetAside(std::string_view reason)
{
    if (_updateFiles.empty())
        return false;

    Refuse(GetSoftUpdateVersion(), reason);
    _updateFiles.clear();
    FileSystem& files = FileSystem::Current();
    const fs::path aside = UpdatesFolder() / "refused";
    engine::Guarded("setting the soft update aside", [&] {
        files.Remove(aside);
        files.Rename(VersionFolder(), aside);
    });
    SettingsStore::Current().SetInt(VersionKey, 0);
    // The state stays as the update left it: what was played with it is kept until a sound update comes.
    ForceValidate::Clear();
    return true;
}

void SoftUpdateController::Refuse(int version, std::string_view reason)
{
    Log::Error("soft update {} is refused, and the game goes on with its shipped data: {}", version, reason);
    SettingsStore::Current().SetInt(RefusedKey, version);
}

int SoftUpdateController::GetSoftUpdateVersion()
{
    return SettingsStore::Current().GetInt(VersionKey);
}

fs::path SoftUpdateController::UpdatesFolder()
{
    return engine::DataFolders::Current().Root() / "updates";
}

Task<> SoftUpdateController::Update()
{
    const engine::HttpResponse response = co_await Download("update.json", engine::HttpPayload::Answer);
    if (!response.Succeeded()) {
        DropStaleUpdates(response.status == NotFoundStatus);
        Log::Info("soft update: network error or no soft updates: {}", response.error);
        co_return;
    }

    const auto descriptor = engine::ReadJson<SoftUpdateJsonWrapper>(response.body, "update.json");
    if (FileSystem::Current().Exists(VersionFolder() / descriptor.ArchiveName()) ||
        SettingsStore::Current().GetInt(RefusedKey, -1) == descriptor.version)
        co_return;

    engine::HttpResponse archive = co_await Download(descriptor.ArchiveName(), engine::HttpPayload::Archive);
    if (archive.Succeeded())
        co_await Install(descriptor, std::move(archive.body));
    else
        Log::Error("soft update: zip error: {}", archive.error);
}

/// The update is unpacked beside the installed one and then swapped in, so the game always has one of them whole.
Task<> SoftUpdateController::Install(SoftUpdateJsonWrapper descriptor, std::string archive)
{
    auto& workers = engine::Workers::Current();
    FileSystem& files = FileSystem::Current();
    const fs::path aside = UpdatesFolder() / "unpacking";
    // Only what is wrong with the data refuses the update; a failing disk is tried again at the next start. An
    // archive whose checksum is right is the one published, and would be as damaged or as large at every start.
    std::optional<std::string> fault;
    try {
        const bool isSound = co_await workers.Run([&files, descriptor, archive = std::move(archive), aside] {
            return CheckAndUnpack(files, descriptor, archive, aside);
        });
        if (!isSound)
            co_return;
        fault = FaultOfUpdate(aside);
    } catch (const engine::ZipError& error) {
        fault = error.what();
    }
    if (fault) {
        Refuse(descriptor.version, *fault);
        files.TryRemove(aside);
        co_return;
    }

    // Stored before the swap: a run that ended in between would otherwise meet the new data with the old state.
    if (descriptor.needValidate)
        ForceValidate::Set();
    co_await workers.Run([&files, aside, folder = VersionFolder()] { files.ReplaceFolder(aside, folder); });
    SettingsStore::Current().SetInt(VersionKey, descriptor.version);
}

void SoftUpdateController::DropStaleUpdates(bool isWithdrawn)
{
    // Being offline is no reason to lose this version's update; only the server's word that there is none is.
    if (!isWithdrawn && FileSystem::Current().Exists(VersionFolder()))
        return;
    if (SettingsStore::Current().HasKey(VersionKey) && GetSoftUpdateVersion() != CoreApplication::GetIntAppVersion()) {
        FileSystem::Current().TryRemove(UpdatesFolder());
        SettingsStore::Current().SetInt(VersionKey, 0);
    }
}

void SoftUpdateController::IndexFolder()
{
    const FileSystem& files = FileSystem::Current();
    _updateFiles.clear();
    if (!files.Exists(VersionFolder()))
        return;
    try {
        for (const fs::path& file : files.ListFiles(VersionFolder()))
            _updateFiles.emplace(file.filename(), file);
    } catch (const engine::FileError& error) {
        Log::Warning("soft update scan error: {}", error.what());
    }
}

} // namespace game
