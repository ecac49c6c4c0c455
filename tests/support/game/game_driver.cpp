/*
 * Starts the whole game on top of the engine driver and brings it to the state that a test asks
 * for. The constructor only registers the preparations, as coroutines that wait for the player's
 * state to load, so the caller must step frames, as WaitForScene does, before they take effect.
 * The waits poll the game's services between frames. The picture methods change the language or
 * the screen size and put it back afterwards.
 */
#include "support/game/game_driver.h"

#include "core/resources/resource_manager.h"
#include "engine/assets/localization.h"
#include "engine/json/fields.h"
#include "engine/render/screen.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/file_system.h"
#include "engine/storage/settings_store.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/saving/state_files.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "model/story/tutorial_model.h"
#include "startup/system_controller.h"

#include <algorithm>
#include <stdexcept>

namespace support {
namespace {

constexpr double StartLimitSeconds = 60;
// 48 frames at the usual 1/60 s.
constexpr double WindowRestSeconds = 0.8;

// Taken by value, so the coroutine's frame holds the function itself and it outlives the
// constructor that passed it.
engine::Task<> RunWhenStateIsLoaded(std::function<void()> prepare)
{
    co_await engine::WaitUntil([] { return game::FindService<game::UserData>() != nullptr; });
    prepare();
}

void FinishTutorials()
{
    // The game itself reads its tutorials only just before it starts them.
    game::SystemModel config;
    engine::PopulateJson(config, game::Resources().RequireDataFile("tutorials.json"), "tutorials.json");

    // A state from an earlier run on the same data folder may already list some, and these are not
    // added twice.
    std::vector<std::string>& completed = game::User().completedTutorials;
    for (const auto& tutorial : config.Tutorials)
        if (!game::Contains(completed, tutorial->id))
            completed.push_back(tutorial->id);
}

void StartFirstQuest()
{
    // A player who has any quest, active or completed, is left alone, so a game started again
    // keeps its progress.
    game::QuestData& quests = game::User().quests;
    if (!quests.activeQuests.empty() || !quests.completedQuests.empty())
        return;
    quests.StartQuest(*game::Config().QuestModel->Quests.front());
    // The list was empty before, so its front is the quest just started.
    quests.activeQuests.front()->wasNotificationShown = true;
}

} // namespace

void FinishAllSales()
{
    for (const auto& sale : game::Config().SalesModel.Sales)
        game::User().sales.Completed.push_back(sale->Id);
}

// The engine, as the base, comes first. The link is built by default, before the application that
// receives it, because it is declared earlier.
GameDriver::GameDriver(GameOptions options)
    : EngineDriver(options.driver),
      _sandbox(options.sandbox),
      _application(_sandbox.Platform(), game::SystemController::Launch, _link,
                   options.testBuild ? game::BuildKind::Test : game::BuildKind::Normal)
{
    if (!options.firstRun)
        engine::SettingsStore::Current().SetString("AcceptPolicy", "Accept");
    if (!options.firstRun && !options.tutorials)
        RunWhenStateIsLoaded(FinishTutorials);
    if (!options.firstRun && !options.story)
        RunWhenStateIsLoaded(StartFirstQuest);
    if (options.prepare)
        RunWhenStateIsLoaded(std::move(options.prepare));
}

GameDriver::~GameDriver()
{
    // Quitting belongs in this body: the application and the sandbox are members and still exist
    // here, and the engine in the base goes last.
    if (_quits)
        GetEngine().Quit();
}

void GameDriver::WaitForScene(game::Scene scene, Where where)
{
    WaitUntil(
        [&] {
            // Early frames have no view manager yet, so it is looked up anew each time and may be
            // null.
            const auto* views = game::FindService<game::ViewManager>();
            return views && views->CurrentScene() == scene && !Find("LoaderCanvas/Loader");
        },
        StartLimitSeconds, where);
}

void GameDriver::WaitForWindow(game::Window window, Where where)
{
    WaitUntil([&] { return game::Views().TopWindow() == window; }, DefaultLimitSeconds, where);
    Advance(WindowRestSeconds);
}

void GameDriver::WaitForNoWindow(Where where)
{
    WaitUntil([] { return !game::Views().IsShowingAnyWindow(); }, DefaultLimitSeconds, where);
    Advance(WindowRestSeconds);
}

namespace {

struct PictureLanguage {
    const char* name;
    const char* code;
};
// The name is what the localization knows the language by, and the code goes into the file name.
constexpr PictureLanguage PictureLanguages[] = {{"English", "en"}, {"Russian", "ru"}};

struct ScreenShape {
    glm::ivec2 size;
    /// Put between the picture's name and its language; the usual 16:9 has none.
    const char* suffix;
};
constexpr ScreenShape OtherShapes[] = {{{1024, 768}, ".4x3"}, {{1680, 720}, ".21x9"}};

} // namespace

void GameDriver::Screenshots(std::string_view name)
{
    engine::Localization& terms = engine::Localization::Current();
    // A copy, so that it still holds the first language after the changes below.
    const std::string original = terms.Language();
    for (const PictureLanguage& language : PictureLanguages) {
        terms.SetLanguage(language.name);
        // Gives the labels two frames to take up the new language before the picture.
        Step(2);
        Screenshot(fmt::format("{}.{}", name, language.code));
    }
    terms.SetLanguage(original);
}

void GameDriver::ScreenshotsInEveryShape(std::string_view name)
{
    Screenshots(name);
    const glm::ivec2 usualSize = engine::Screen::Current().Size();
    for (const ScreenShape& shape : OtherShapes) {
        Resize(shape.size);
        Screenshots(fmt::format("{}{}", name, shape.suffix));
    }
    // The shapes follow each other directly, and the usual size returns once after the last.
    Resize(usualSize);
}

void GameDriver::ScreenshotsInThisLanguage(std::string_view name)
{
    const std::string current = engine::Localization::Current().Language();
    const auto language = std::ranges::find_if(
        PictureLanguages, [&](const PictureLanguage& candidate) { return current == candidate.name; });
    // Thrown before the first picture, so an unlisted language leaves no partial set.
    if (language == std::end(PictureLanguages))
        throw std::logic_error(fmt::format("no pictures are named for the language {}", current));
    Screenshot(fmt::format("{}.{}", name, language->code));
    // Each of these calls resizes, saves and returns to the usual size by itself.
    for (const ScreenShape& shape : OtherShapes)
        Screenshot(fmt::format("{}{}.{}", name, shape.suffix, language->code), shape.size);
}

std::unique_ptr<game::UserData> GameDriver::SavedState()
{
    // Each frame waits for the workers; a save and its follow-up take one each.
    Step(4);
    // Parsed anew from the file, so the result is the caller's own and apart from the state in the
    // running game.
    const auto file = engine::DataFolders::Current().Root() / "state.json";
    return game::UserData::Parse(engine::FileSystem::Current().Read(file, game::StateFiles::MaxBytes), "state.json");
}

} // namespace support
