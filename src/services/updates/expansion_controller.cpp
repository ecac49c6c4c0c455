/*
 * Finds the first configured pack that the user data does not record, downloads its missing
 * bundles one by one, mounts them and records the pack, then looks for the next. Start-up, quests,
 * the level reached and the loader window lead into CheckQuest, which needs the bundle list before
 * it can choose a pack. _isLoading keeps downloads to one at a time, and a failure goes through
 * Retry back to DownloadAllPacks. RestartWorld is a separate path that rebuilds the world scene
 * with the recorded packs.
 */
#include "services/updates/expansion_controller.h"

#include "core/core_application.h"
#include "core/game_controller.h"
#include "core/resources/resource_manager.h"
#include "engine/assets/assets.h"
#include "engine/json/fields.h"
#include "engine/net/http_client.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/file_system.h"
#include "engine/workers/workers.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"
#include "meta/story/quest_controller.h"
#include "model/config/expansions.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "services/clock/server_controller.h"
#include "services/platform.h"
#include "services/static_server.h"
#include "services/statistics/statistic_controller.h"
#include "world/scene/world_controller.h"

#include <utility>

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::FileSystem;
using enum Expansions;

constexpr double FailureWaitSeconds = 10;
constexpr double OfflineWaitSeconds = 15;
constexpr auto ListName = "list.json";

/// Where a bundle lies until it is known to be whole. No plain file name starts with a dot.
constexpr auto PartialName = ".download";

/// The packs that are recorded first are loaded with the game itself.
constexpr size_t PacksLoadedWithGame = 2;

// expansion_1 is not listed because the constructor records it when it creates the expansions
// data.
constexpr Expansions DesktopPacks[] = {expansion_2,    expansion_3,    expansion_4,
                                       expansion_5,    expansion_6,    expansion_10_ruler,
                                       expansion_7_th, expansion_8_sb, expansion_9_oneprod};

// Dereferences without a check, so it relies on the constructor having filled expansionsData.
ExpansionsData& Recorded()
{
    return *User().expansionsData;
}

bool IsRecorded(std::string_view id)
{
    return Recorded().LoadedCheck(id);
}

// Platform and app version are part of the path, so each version asks for files of its own.
std::string PackUrl(std::string_view fileName)
{
    const std::string path =
        fmt::format("expansions/{}/{}/{}", CoreApplication::GetPlatform().name, CoreApplication::Version, fileName);
    return StaticServerUrl(path, path);
}

} // namespace

ExpansionController::ExpansionController()
{
    // This comes first because everything below reaches the data through Recorded().
    if (!User().expansionsData)
        User().expansionsData.emplace().AddedExpansion(expansion_1);

    Log::Info("{}", engine::DataFolders::Current().PersistentData().string());
    if (CoreApplication::GetPlatform().isDesktop) {
        for (const Expansions pack : DesktopPacks)
            Recorded().AddedExpansion(pack);
    } else {
        MountDownloadedBundles();
        Views().SceneShown.Connect(this, &ExpansionController::Handler_SceneShown);
    }
}

fs::path ExpansionController::Folder()
{
    return engine::DataFolders::Current().PersistentData() / "Expansions";
}

void ExpansionController::MountDownloadedBundles()
{
    // LoadExpansionList creates the folder, so it does not exist until a list has been fetched.
    if (!FileSystem::Current().Exists(Folder()))
        return;
    for (const fs::path& file : FileSystem::Current().ListFiles(Folder())) {
        // The name test also passes over a partial download left by an interrupted run, since
        // ".download" is not a plain name. Each file is mounted under a guard of its own rather
        // than the whole loop under one.
        if (file.filename() != ListName && engine::IsPlainFileName(file.filename().native()))
            engine::Guarded(file.native(), [&file] { engine::Assets::Current().MountPack(file); });
    }
}

// When packs are needed

Task<bool> ExpansionController::StartCheck()
{
    // With no quests there are no needed packs, and all_of is true for an empty list, so a new
    // player passes at once.
    if (std::ranges::all_of(PacksNeededAtStart(), IsRecorded)) {
        RaiseAllLoaded();
        co_return true;
    }
    // Set before the download begins because ExpansionDownloaded reads it to go on to the next
    // pack whatever the quests say. It stays set until RaiseAllLoaded, so start-up that has to
    // download waits for every missing pack in the configured order, not just for the needed ones.
    _startUpWaits = true;
    co_return co_await DownloadAllPacks();
}

std::vector<std::string> ExpansionController::PacksNeededAtStart() const
{
    const QuestData& progress = User().quests;
    std::vector<std::string> questIds;
    for (const auto& quest : progress.activeQuests)
        questIds.push_back(quest->Id);
    // Between two quests none is active, so the last completed one tells which pack the player is
    // in.
    if (questIds.empty() && !progress.completedQuests.empty())
        questIds.push_back(progress.completedQuests.back());

    std::vector<std::string> packIds;
    for (const std::string& id : questIds) {
        // A quest that the configuration no longer has is passed over and does not hold up the
        // start.
        if (const auto quest = Config().QuestModel->GetQuestById(id))
            packIds.push_back(quest->expansionId);
    }
    return packIds;
}

void ExpansionController::Init()
{
    // The signal covers quests that start from now on; the check below covers a trigger quest that
    // is already active or completed.
    User().quests.QuestStarted.Connect(this, [this](std::shared_ptr<QuestDataItem> quest) { CheckQuest(quest->Id); });
    CheckQuests();
}

void ExpansionController::Handler_SceneShown(Scene scene)
{
    if (scene == Scene::World)
        CheckLevel();
}

void ExpansionController::CheckLevel()
{
    if (User().MaxCompletedMatch3Level() >= Config().ExpansionsModel.LevelTrigger && !_isLoading)
        DownloadAllPacks();
}

Task<bool> ExpansionController::DownloadAllPacks()
{
    if (!Hub().ServerController().CheckInternet())
        co_return false;
    // When idle, the queue can only hold what a failed download left, and CreateDownloadQueue
    // rebuilds it from the files on disk. A running Download still takes names from it, so then it
    // must not be touched.
    if (!_isLoading)
        _filesNeedDownload.clear();
    // Passing the trigger's own id satisfies the test in CheckQuest, so packs are fetched whether
    // or not the player has reached that quest.
    co_await CheckQuest(Config().ExpansionsModel.QuestTrigger);
    co_return true;
}

Task<> ExpansionController::CheckQuests()
{
    const std::string& trigger = Config().ExpansionsModel.QuestTrigger;
    const QuestData& progress = User().quests;
    // _findExpansion stays set after a failed download, so this check does not start the pack
    // again before the pause in Retry is over. Retry itself goes through DownloadAllPacks, which
    // ignores the flag.
    if (!_findExpansion && (progress.IsQuestCompleted(trigger) || progress.IsQuestActive(trigger)))
        return CheckQuest(trigger);
    return {};
}

Task<> ExpansionController::CheckQuest(std::string id)
{
    // The order of the tests matters: the list is requested only for the trigger quest, and other
    // quests end here without any network traffic.
    if (id != Config().ExpansionsModel.QuestTrigger || !co_await LoadExpansionList())
        co_return;

    // A pack that is still downloading is not recorded yet, so a repeated check usually finds that
    // same pack, and LoadExpansion then starts nothing new.
    if (const std::optional<Expansions> pack = FirstMissingPack()) {
        _findExpansion = true;
        LoadExpansion(*pack, false);
    } else {
        RaiseAllLoaded();
    }
}

// An id that does not parse is logged and skipped, so it cannot block the packs after it. No value
// means that every readable pack is recorded.
std::optional<Expansions> ExpansionController::FirstMissingPack() const
{
    for (const auto& model : Config().ExpansionsModel.GetOrderedExpansions()) {
        const std::optional<Expansions> pack = ParseExpansion(model->ExpansionId);
        if (!pack)
            Log::Error("Bad expansion id ({}) in expansions config", model->ExpansionId);
        else if (!Contains(Recorded().Exp(), *pack))
            return pack;
    }
    return std::nullopt;
}

void ExpansionController::RaiseAllLoaded()
{
    // Cleared before the signal, so that handlers already see start-up as finished.
    _startUpWaits = false;
    AllLoaded.Raise();
}

bool ExpansionController::AllPacksLoaded() const
{
    return std::ranges::all_of(Config().ExpansionsModel.Expansions, IsRecorded, &ExpansionModel::ExpansionId);
}

bool ExpansionController::IsEventExpansion(Expansions expansion) const
{
    return Config().ExpansionsModel.GetEventExpansion(EnumName(expansion)) != nullptr;
}

// Downloading

Task<bool> ExpansionController::LoadExpansionList()
{
    // Once read, the list is kept for the rest of the run.
    if (_bundleList)
        co_return true;

    const engine::HttpResponse response = co_await engine::HttpClient::Current().Get(PackUrl(ListName));
    try {
        if (!response.Succeeded())
            throw std::runtime_error(response.error);
        auto list = engine::ReadJson<ExpansionBundleList>(response.body, ListName);
        co_await engine::Workers::Current().RunInOrder(
            this, [&files = FileSystem::Current(), folder = Folder(), text = response.body] {
                // Bundles are downloaded into this folder, and since they need the list first, it
                // exists by then.
                files.CreateFolders(folder);
                files.Write(folder / ListName, text);
            });
        // Set last, so an exception in the request, the parsing or the writing leaves it empty and
        // the caller gets false.
        _bundleList = std::move(list);
        Log::Info("List downloaded");
    } catch (const std::exception& error) {
        Log::Warning("Load expansion list error: {}", error.what());
        // Not awaited: the caller gets its answer now, and the new attempt comes after the pause.
        Retry();
    }
    co_return _bundleList.has_value();
}

void ExpansionController::LoadExpansion(Expansions expansion, bool showWindow)
{
    if (!_bundleList)
        return;
    if (!_isLoading) {
        _expansionDownloading = expansion;
        Log::Info("Start loading packs");
        Statistics().SendActionsEvent("expansion_pack", "start_loading");
        CreateDownloadQueue();
        Download();
    } else if (expansion != _expansionDownloading && !_nextExpansion) {
        // There is one place for a waiting pack. If B and then C are asked for while A loads, B is
        // kept and C is dropped, to be found by a later check if it is still missing.
        _nextExpansion = expansion;
    }
    if (showWindow && !Views().IsShowing(Window::AssetsLoader))
        Views().Show(Window::AssetsLoader);
}

void ExpansionController::CreateDownloadQueue()
{
    _filesNeedDownload.clear();
    _bundlesSize = 0;
    for (const ExpansionBundle& bundle : _bundleList->GetBundle(EnumName(_expansionDownloading))) {
        // A bundle on disk is complete, so only missing ones count, and a name listed twice counts
        // once. For bundles of 10, 20 and 30 megabytes with the first on disk, the queue has 2
        // files and the size is 50.
        if (!FileSystem::Current().Exists(Folder() / bundle.FileName) &&
            !Contains(_filesNeedDownload, bundle.FileName)) {
            _filesNeedDownload.push_back(bundle.FileName);
            _bundlesSize += bundle.Size;
        }
    }
    // Kept apart because the queue shrinks during the download, and Progress needs the original
    // count.
    _bundlesCount = _filesNeedDownload.size();
}

Task<> ExpansionController::Download()
{
    _isLoading = true;
    try {
        // A name is popped only after its bundle is done, so Progress can count the front one as
        // unfinished and add its fraction.
        for (; !_filesNeedDownload.empty(); _filesNeedDownload.pop_front())
            co_await DownloadBundle(_filesNeedDownload.front());
    } catch (const std::exception& error) {
        // Without this, LoadExpansion would refuse to start again and Retry would wait forever.
        _isLoading = false;
        FileSystem::Current().TryRemove(Folder() / PartialName);
        // The 0 marks a failure; ExpansionDownloaded sends the same event with 1.
        Statistics().SendActionsEvent("expansion_pack", "end_loading", 0, EnumName(_expansionDownloading));
        Log::Error("Expansion bundle load: network error: {}", error.what());
        Retry();
        co_return;
    }
    // Must precede the next call, which may start another pack, and LoadExpansion starts one only
    // when idle.
    _isLoading = false;
    ExpansionDownloaded();
}

/// A bundle gets its name only once it has been opened, since a file of that name counts as downloaded for good.
Task<> ExpansionController::DownloadBundle(std::string fileName)
{
    const fs::path partial = Folder() / PartialName;
    *_progress = 0;
    const engine::HttpResponse response =
        co_await engine::HttpClient::Current().Send({.url = PackUrl(fileName),
                                                     .downloadTo = partial,
                                                     .progress = _progress,
                                                     .payload = engine::HttpPayload::Archive});
    // Thrown so that a failed request and a bundle that cannot be mounted end in the same handler
    // in Download.
    if (!response.Succeeded())
        throw std::runtime_error(response.error);

    engine::Assets::Current().MountPack(partial);
    co_await engine::Workers::Current().Run(
        [&files = FileSystem::Current(), partial, file = Folder() / fileName] { files.Rename(partial, file); });
}

void ExpansionController::ExpansionDownloaded()
{
    // Copied because starting the next pack overwrites _expansionDownloading.
    const Expansions pack = _expansionDownloading;
    Log::Info("{} loaded", EnumName(pack));
    Statistics().SendActionsEvent("expansion_pack", "end_loading", 1, EnumName(pack));
    // Recorded before the signal and the checks below; otherwise FirstMissingPack would return
    // this same pack again.
    Recorded().AddedExpansion(pack);

    // Start-up loads all recorded packs itself, and would take this load's end for that of its own.
    if (IsEventExpansion(pack) && !_startUpWaits)
        Resources().LoadExpansion({pack});
    LoadedCallback.Raise(pack);

    _findExpansion = false;
    // A waiting pack goes first, then start-up's remaining packs, then the usual quest and level
    // checks. The place is emptied before the load, so another request can take it, and a pack
    // recorded in the meantime is dropped.
    if (const auto next = std::exchange(_nextExpansion, std::nullopt); next && !Contains(Recorded().Exp(), *next)) {
        LoadExpansion(*next, false);
    } else if (_startUpWaits) {
        CheckQuest(Config().ExpansionsModel.QuestTrigger);
    } else {
        CheckQuests();
        CheckLevel();
    }
}

/// It always pauses first: a file that the server lacks would otherwise be asked for without a break.
Task<> ExpansionController::Retry()
{
    // Several failures may call this, but only one waiting loop runs at a time.
    if (std::exchange(_isRetrying, true))
        co_return;
    co_await Delay(FailureWaitSeconds);
    // The first look comes after 10 seconds and the others 15 apart: if the connection returns 30
    // seconds after the failure, the download resumes at 40.
    while (_isLoading || !Hub().ServerController().CheckInternet())
        co_await Delay(OfflineWaitSeconds);
    // Cleared before the new attempt, since its failure calls Retry again, which would otherwise
    // return at once.
    _isRetrying = false;
    DownloadAllPacks();
}

float ExpansionController::Progress() const
{
    // This also keeps the division below from a zero count, as a queue with names in it has a
    // count of at least 1.
    if (_filesNeedDownload.empty())
        return 1;
    // With 4 files, 3 still queued and the front one half done, this is (1 + 0.5) / 4 = 0.375.
    return (static_cast<float>(_bundlesCount - _filesNeedDownload.size()) + *_progress) /
           static_cast<float>(_bundlesCount);
}

// The world

void ExpansionController::SetStartPacks()
{
    _startExpansions = Recorded().Exp();
    // The newest pack that the configuration describes as a part of the map: other packs move no camera limits.
    _lastStartMapExpansion = nullptr;
    for (const Expansions pack : _startExpansions)
        if (const ExpansionMapModel* map = Config().ExpansionsModel.GetMapExpansion(EnumName(pack)))
            _lastStartMapExpansion = map;
}

Task<> ExpansionController::RestartWorld(std::optional<std::string> questId)
{
    WorldController::MarkNextBuildAsFirst();
    const Ref<WorldController> world = Views().GetSceneController<WorldController>();
    if (world)
        world->Destroy();

    // Disconnecting first keeps a second restart, begun before the signal fires, from leaving two
    // connections. The connection is made before LoadExpansion below, so its end cannot be missed.
    Resources().ResourcesLoaded.Disconnect(this);
    Resources().ResourcesLoaded.Connect(this, &ExpansionController::ShowRestartedWorld);
    Hub().LoaderController().StartLoading(Scene::World, true, true);

    _restartQuestId = std::move(questId);
    WorldController::WorldLoaded().Disconnect(this);
    WorldController::WorldLoaded().Connect(this, &ExpansionController::CompleteRestartQuest);

    std::vector<Expansions> packs;
    // For recorded packs A, B, C and D, only C and D are loaded here. Fewer than two records give
    // an empty list.
    for (const ExpansionData& recorded : Recorded().Expansions | std::views::drop(PacksLoadedWithGame)) {
        if (const std::optional<Expansions> pack = ParseExpansion(recorded.id))
            packs.push_back(*pack);
    }
    // The old world goes at the end of this frame, and until then counts as shown.
    co_await WaitUntil([world] { return !world; });
    Resources().LoadExpansion(std::move(packs));
}

// Each of the two leaves when it fires: a later pack must not bring up the world in the middle of a level.

void ExpansionController::ShowRestartedWorld()
{
    Resources().ResourcesLoaded.Disconnect(this);
    Views().Show(Scene::World);
}

void ExpansionController::CompleteRestartQuest()
{
    WorldController::WorldLoaded().Disconnect(this);
    // Emptied before the quest is completed, so the id is used once and one set during that call
    // is not lost.
    if (const auto questId = std::exchange(_restartQuestId, std::nullopt))
        Game().QuestController().TryCompleteQuest(*questId, true);
}

} // namespace game
