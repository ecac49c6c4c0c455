/*
 * Runs start-up as a chain of coroutines that fills the hub, from the loading screen to the first
 * scene. The order matters: resources are loaded before the configuration is read, the player's
 * state is repaired against that configuration, and the game's controllers come after the
 * expansions. Loading goes on behind the intro, and the chain waits for the intro to close just
 * before its last step. Errors of the chain, and of the internet check that runs beside it, go to
 * `FailStartUp`. An installed update that cannot be used is set aside instead, and the
 * configuration is read again.
 */
#include "startup/system_controller.h"

#include "world/scene/map_config.h"

#include "core/camera_manager.h"
#include "core/core_application.h"
#include "core/dispatch/action_system_controller.h"
#include "core/dispatch/coroutine_helper.h"
#include "core/dispatch/event_aggregator.h"
#include "core/game_controller.h"
#include "core/resources/resource_manager.h"
#include "core/restart.h"
#include "core/sound/brambleford_sound_controller.h"
#include "core/sound/sound_manager.h"
#include "core/start_scene.h"
#include "engine/assets/localization.h"
#include "engine/platform/engine.h"
#include "engine/scene/template.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/workers/workers.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/view/flow/start_level_controller.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"
#include "gui/windows/accept_policys_window_controller.h"
#include "gui/windows/no_internet_window_controller.h"
#include "meta/story/black_screen_controller.h"
#include "model/config/config_reader.h"
#include "model/config/configuration_check.h"
#include "model/config/expansions.h"
#include "model/saving/state_loader.h"
#include "model/saving/state_repair.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "services/ab_test_controller.h"
#include "services/bridges/cartoon_web_view.h"
#include "services/bridges/external_controller.h"
#include "services/bridges/memory_checker.h"
#include "services/bridges/social_controller.h"
#include "services/clock/internet_controller.h"
#include "services/clock/server_controller.h"
#include "services/commerce/purchase_controller.h"
#include "services/statistics/statistic_controller.h"
#include "services/updates/expansion_controller.h"
#include "services/updates/hard_update_controller.h"
#include "services/updates/soft_update_controller.h"
#include "startup/game_controllers.h"
#include "world/atmosphere/particle_system_controller.h"
#include "world/scene/assets_controller.h"
#include "world/scene/world_controller.h"

#include <map>
#include <variant>

namespace game {
namespace {

constexpr auto EnterPointKey = "enterPoint";
// Its presence alone decides whether the intro is played; the text stored under it is not read
// here.
constexpr auto WatchedCartoonKey = "WatchedCartoon";
constexpr int MegabytesForSound = 512;
// The wait between the closing of the no-internet window and the next check.
constexpr double InternetRetrySeconds = 5;

/// A test level's boosters and level number: more than anyone will use.
constexpr int Plenty = 100500;

engine::SettingsStore& Settings()
{
    return engine::SettingsStore::Current();
}

ConfigReader MakeConfigReader()
{
    return ConfigReader([](const std::string& name) { return Resources().RequireDataFile(name); });
}

/// "-boosters13" asks for the start boosters 1 and 3.
std::vector<StartBoosterType> StartBoostersIn(std::string_view argument)
{
    std::vector<StartBoosterType> boosters;
    // Each digit is looked for anywhere in the argument, so order and repeats do not matter:
    // "-boosters311" gives 1 and 3, and "-boosters" gives an empty list.
    for (const char digit : {'1', '2', '3'})
        if (argument.find(digit) != argument.npos)
            boosters.push_back(static_cast<StartBoosterType>(digit - '0'));
    return boosters;
}

} // namespace

std::unique_ptr<ISystemController> SystemController::Launch(Ref<StartScene> scene)
{
    // The chain may still be waiting on one of its steps when the hub is returned, so the caller
    // must not take the services to be there already.
    auto hub = std::make_unique<SystemController>(std::move(scene));
    hub->Start();
    return hub;
}

void SystemController::Start()
{
    FailStartUpOnError(StartUp());
}

// Both callers drop the task that this returns, so an error has to become a message here: nobody
// above awaits it.
Task<> SystemController::FailStartUpOnError(Task<> steps)
{
    try {
        co_await steps;
    } catch (...) {
        CoreApplication::FailStartUp(engine::MessageOf(std::current_exception()));
    }
}

Task<> SystemController::StartUp()
{
    ReportEntry();
    CreateFirstServices();
    ReadCommandLine();
    LoaderController().StartLoading(Scene::World);

    // Whoever accepted the policy in an earlier run is past the intro too.
    if (AcceptPolicysWindowController::WasAccepted())
        Settings().SetString(WatchedCartoonKey, "Watched");
    else if (_startScene != Scene::Match3)
        co_await ShowGDPR();

    // Loading goes on behind the intro.
    co_await StartCartoon();
    // Comes before the configuration is read, since `ReadConfiguration` asks whether an update is
    // in use.
    co_await SoftUpdateController().Check();
    co_await LoadResources();
    Provide<SystemModel>(co_await ReadConfiguration());
    co_await ContinueAfterResourcesLoaded();
    co_await LoadExpansions();
    AfterExpansions();

    // The first scene shows after the loading or the intro, whichever ends later.
    co_await _cartoonClosed;
    StartSystem();
}

void SystemController::ReportEntry()
{
    // The key marks that the event was sent by an earlier run, so later starts send nothing. The
    // statistics controller does not exist yet, which is why the event goes through a static
    // function.
    if (Settings().HasKey(EnterPointKey))
        return;
    StatisticController::SendGdprEvent("gdpr", "enterPoint", CoreApplication::GetIntAppVersion());
    Settings().SetInt(EnterPointKey, 1);
}

// Makes just what can exist without the configuration and the player's state. The later steps make
// the rest, once they have what it needs.
void SystemController::CreateFirstServices()
{
    Create<EventAggregator>();
    Create<WorldEvents>();
    Create<AssetsController>();
    Create<ActionSystemController>();
    Create<game::SoftUpdateController>();
    Create<HardUpdateController>();
    auto& views = Create<ViewManager>(_scene->mainCanvas, _scene->GetNode());
    CoroutineHelper::Instance().OnLateUpdate.Connect(&views, &ViewManager::UpdateViewState);
    Provide<IResourceManager>(
        std::make_shared<ResourceManager>(WorldFolderArgument(engine::Engine::Current().Arguments())));
    Create<game::LoaderController>(_scene->loaderCanvas);
}

void SystemController::ReadCommandLine()
{
    const auto& arguments = engine::Engine::Current().Arguments();
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // The order of the branches matters: the second one takes a "-testlevel" that is the last
        // argument, so `argument[1]` in the third one is always within the list.
        if (*argument == "-editormode")
            CoreApplication::SetEditorMode();
        else if (*argument == "-testlevel" && argument + 1 == arguments.end())
            Log::Error("-testlevel needs the path of a level file; starting the game as usual");
        else if (*argument == "-testlevel")
            CoreApplication::SetTestLevelPath(argument[1]);
    }

    // The choice made here decides which groups are loaded, whether the policy window is shown,
    // and whether `StartSystem` prepares a level.
    if (CoreApplication::TestLevelPath() || CoreApplication::NoMetaBuild)
        _startScene = Scene::Match3;
}

Task<> SystemController::ShowGDPR()
{
    // `LoadResources` shows them again.
    LoaderController().EnableLoadingElements(false);
    // The callback keeps its own copy of the source, so the task can still be completed after this
    // function has returned.
    const TaskSource<> accepted;
    engine::Instantiate<AcceptPolicysWindowController>("AcceptPolicys", _scene->loaderCanvas->GetNode())
        .ShowWithParameters([accepted] { accepted.Complete(); });
    return accepted.GetTask();
}

Task<> SystemController::StartCartoon()
{
    if (Settings().HasKey(WatchedCartoonKey))
        return {};

    // Noted first, so that it is not offered again even if this run ends during it.
    Settings().SetString(WatchedCartoonKey, "Watched");
    const TaskSource<> started, closed;
    // The returned task ends as soon as the intro has started. Its closing is kept apart, for
    // `StartUp` to await at the end, and that lets loading go on meanwhile.
    _cartoonClosed = closed.GetTask();
    engine::Instantiate<CartoonWebView>("Cartoon", _scene->GetNode())
        .Init([started] { started.Complete(); }, [closed] { closed.Complete(); });
    return started.GetTask();
}

Task<> SystemController::LoadResources()
{
    LoaderController().EnableLoadingElements(true);
    Log::Info("Start loading resources");
    engine::Connection progress = Resources().progress.Connect(&LoaderController(), &LoaderController::SetProgress);
    co_await Resources().LoadGroups(GroupsNeedToLoad());
    // From here on the loader no longer follows the progress of the resources, so the later
    // loading of expansions does not move it.
    progress.Disconnect();
}

Task<std::unique_ptr<SystemModel>> SystemController::ReadConfiguration()
{
    // The game starts even when the update it has installed is one that it cannot start with, whatever stops it. The
    // update was checked as a whole before it was installed, by the game of that time; it is checked again as this one
    // reads it.
    std::string refusal;
    try {
        auto configuration = co_await ReadCommonFiles();
        // Faults are looked for only in an update. Shipped data is returned as it was read.
        if (!SoftUpdateController().InUse())
            co_return configuration;
        const std::vector<std::string> faults = FindConfigurationFaults(*configuration, IsInstalledTemplate);
        if (faults.empty())
            co_return configuration;
        refusal = AsOneLine(faults);
    } catch (const std::exception& error) {
        // Without an update there is nothing to put aside, and a second reading would meet the
        // same files. The error goes on to end start-up.
        if (!SoftUpdateController().InUse())
            throw;
        refusal = error.what();
    }
    // Both refusals meet here: files that could not be read, and files that were read but have
    // faults. The second reading also has to stand outside the handler, because C++ allows no
    // `co_await` in a catch block. If it throws too, start-up ends.
    SoftUpdateController().SetAside(refusal);
    co_return co_await ReadCommonFiles();
}

Task<std::unique_ptr<SystemModel>> SystemController::ReadCommonFiles()
{
    // The texts are parsed on a worker, which would hold the loader still for a while here: the world's files alone
    // are megabytes.
    using Parsed = std::map<std::string, std::variant<engine::Json, std::exception_ptr>>;
    // The texts are gathered here, before the worker starts, so that it touches nothing but this
    // map. Shared ownership keeps the map alive for as long as the worker needs it.
    auto texts = std::make_shared<std::map<std::string, std::string>>();
    for (const std::string& name : ConfigReader::CommonFileNames())
        texts->emplace(name, Resources().RequireDataFile(name));
    const std::shared_ptr<Parsed> parsed = co_await engine::Workers::Current().Run([texts] {
        auto files = std::make_shared<Parsed>();
        for (const auto& [name, text] : *texts) {
            // An error is stored in the place of its file and does not stop the parsing of the
            // others. It is thrown again only when the reader asks for that file. If the second
            // and the fourth file are broken, the reader meets the error of the one it asks for
            // first, whichever was parsed first.
            try {
                files->emplace(name, engine::Json::Parse(text, name));
            } catch (...) {
                files->emplace(name, std::current_exception());
            }
        }
        return files;
    });
    // In the files' order, so that the first one that is wrong is the one named. Each is read once.
    co_return ConfigReader::OfParsedFiles([parsed](const std::string& name) {
        // `at` throws for a name that is not among `CommonFileNames`, so a file that the reader
        // newly asks for has to be added there too.
        auto& file = parsed->at(name);
        if (const auto* error = std::get_if<std::exception_ptr>(&file))
            std::rethrow_exception(*error);
        // Moves the parsed file out instead of copying it, which leaves nothing useful for a
        // second request.
        return std::move(std::get<engine::Json>(file));
    }).ReadCommonFiles();
}

Task<> SystemController::ContinueAfterResourcesLoaded()
{
    StateLoader loader(Resources().RequireDataFile("state.json"), CoreApplication::GetIntAppVersion(),
                       !CoreApplication::TestLevelPath());
    Provide<UserData>(loader.LoadState());
    // Needs both the configuration and the state, and comes before anything else here uses the
    // state.
    RepairAgainstConfiguration(User(), Config(), MapConfig::OfWorldTemplate().MoveLimits());
    engine::Localization::Current().SetLanguage(User().CurrentLanguage());

    Create<game::ABTestController>();
    Create<game::ServerController>();
    Create<game::InternetController>();
    co_await ServerController().TrySync();
    co_await Get<HardUpdateController>().Check();

    StartStatistics();
    Create<game::ExpansionController>();
    // The second half of the state's validation. The loader is kept across the waits above for its
    // sake.
    loader.ContinueValidate(User(), Config(), MapConfig::OfWorldTemplate().ZoomLimits());
    User().Update();
    Statistics().SendInstallOrEnter();
}

void SystemController::StartStatistics()
{
    // Without Init the controller drops its events, and the game can be played all the same.
    auto& statistics = Create<StatisticController>(_sinceApplicationStart);
    try {
        statistics.Init();
    } catch (const std::exception& error) {
        Log::Error("The statistics failed to start: {}", error.what());
    }
}

Task<> SystemController::LoadExpansions()
{
    // Taken before the check starts, so that packs which are all loaded during the check itself
    // are not missed.
    const Task<> allLoaded = engine::NextRaise(ExpansionController().AllLoaded);
    // Not awaited, so it needs a guard of its own: its errors would not come out in `StartUp`.
    FailStartUpOnError(CheckInternet());
    co_await allLoaded;
    Log::Info("All packs loaded");

    const std::optional<ExpansionsData>& owned = User().expansionsData;
    // A player without expansion data gets an empty list, and the call is made all the same.
    co_await Resources().LoadExpansion(owned ? owned->Exp() : std::vector<Expansions>());
}

Task<> SystemController::CheckInternet()
{
    while (!co_await ExpansionController().StartCheck()) {
        auto& window = engine::Instantiate<NoInternetWindowController>(EnumName(Window::NoInternet),
                                                                       _scene->loaderCanvas->GetNode());
        // Taken before the window is shown, so that its hiding cannot be missed.
        const Task<> hidden = engine::NextRaise(window.IsHide);
        // The loader gives up the top while the window is up, and takes it back only after a check
        // has succeeded.
        LoaderController().SetTop(false);
        window.Show();
        co_await hidden;
        co_await Delay(InternetRetrySeconds);
    }
    LoaderController().SetTop(true);
}

void SystemController::AfterExpansions()
{
    // The group files could not be read along with the common ones: their prefixes come from the
    // A/B test controller, which is made after the common files have been read.
    MakeConfigReader().ReadGroupFiles(Config(),
                                      [this](CONFIG kind) { return ABTestController().GetConfigPrefix(kind); });
    // Run once more, now that the group files have been read.
    User().Update();
    Statistics().SendLoadingEventByMode("resourcesComplete");

    Create<SoundManager>(User().isActiveMusic, User().isActiveSFX);
    Create<BramblefordSoundController>();
    Statistics().SendCapabilities();
    Create<game::ExternalController>();
    Statistics().SendLoadingEventByMode("createExternalComplete");

    Create<game::CameraManager>(_scene->lightCamera, _scene->worldCamera, _scene->shadowCamera, _scene->shadowMesh);
    Create<game::PurchaseController>();
    CreateGameControllers(Create<GameController>());
    Statistics().SendLoadingEventByMode("bankControllerComplete");

    Create<game::BlackScreenController>(_scene->scenarioCanvas);
    ExpansionController().Init();
    Create<SocialController>();
    Create<ParticleSystemController>(_scene->GetNode());
    Statistics().SendLoadingEventByMode("particleSystemComplete");

    Game().UserController().CheckLives();
}

void SystemController::StartSystem()
{
    Get<SoundManager>().LoadSources(Resources());
    Get<ParticleSystemController>().Init();
    PurchaseController().Init();
    // The level has to be loaded before the scene is shown below.
    if (_startScene == Scene::Match3)
        PrepareTestLevel();

    // Saving begins here.
    Game().UserController().Init();
    Views().Show(_startScene);
    CoreApplication::SendComplete();
    Statistics().SendLoadingEventByMode("showWorld");
}

void SystemController::PrepareTestLevel()
{
    // The exception passes through `StartUp` to `FailStartUpOnError`, so the player sees why the
    // level did not load.
    if (!Game().StartLevelController().LoadNextLevel())
        throw std::runtime_error(Game().StartLevelController().LoadError());

    for (const std::string& argument : engine::Engine::Current().Arguments())
        if (argument.starts_with("-boosters"))
            User().LevelData->ActivateStartBoosters(StartBoostersIn(argument));

    // The start boosters above are for every match-3 start. The plentiful counts below are only
    // for a test level in a build that has the meta game.
    if (CoreApplication::NoMetaBuild)
        return;
    Game().UserController().DeprecateSaveUser();
    for (auto& booster : User().boosters)
        booster.SetValue(Plenty);
    User().SetMaxCompletedMatch3Level(Plenty);
}

std::vector<GroupTypes> SystemController::GroupsNeedToLoad() const
{
    using enum GroupTypes;
    // Starting in the world with enough memory gives 4 + 3 + 1 = 8 groups; starting in match-3
    // without it gives 4 + 1 = 5.
    std::vector groups{core, configs, gamefield, gui};
    if (_startScene == Scene::World)
        groups.insert(groups.end(), {default_keyObjects, DialogueLabel, object_icons});
    else
        groups.push_back(DialogueLabel);
    if (EnoughMemory())
        groups.push_back(default_sound);
    return groups;
}

bool SystemController::EnoughMemory()
{
    const int megabytes = GetFreeMemory();
    Log::Info("Free memory: {}", megabytes);
    // Exactly 512 is not enough, while 513 is. Without the group the game still starts.
    return megabytes > MegabytesForSound;
}

} // namespace game
