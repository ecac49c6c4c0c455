#include "engine/net/http_client.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/file_system.h"
#include "engine/workers/workers.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "sandbox/local_server.h"
#include "services/guid.h"
#include "support/core/temporary_folder.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace game {
namespace {

/// Somebody who has played for years: a long story told, a large resort built, many events and purchases behind them.
void PlayToTheLateGame(UserData& user)
{
    const auto repeat = [](int count, std::string_view prefix, auto add) {
        for (int number = 0; number < count; ++number)
            add(fmt::format("{}_{}", prefix, number));
    };
    repeat(1000, "story_quest", [&](auto id) { user.quests.CompleteQuest(id); });
    repeat(400, "key_object", [&](auto id) { user.userWorld.AddItem(id, 3, 2); });
    repeat(200, "street_light", [&](auto id) { user.userWorld.ChangeGlobalEffect({id, true}); });
    repeat(60, "visual", [&](auto id) { user.userWorld.UnlockedVisuals.push_back({id, 1'700'000'000'000}); });
    repeat(30, "zone", [&](auto id) { user.userWorld.UnlockZone(id, false); });
    repeat(40, "character",
           [&](auto id) { user.charactersState.FindCharacter(id).Position = {812.3f, -77.7f, -77.7f}; });
    repeat(60, "tutorial", [&](auto id) { user.completedTutorials.push_back(id); });
    repeat(200, "event", [&](auto id) { user.events.Completed.push_back(id); });
    repeat(100, "purchase", [&](auto) { user.statisticData.grantedTransactions.push_back(NewGuid()); });
    repeat(4, "ruler", [&](auto) { user.events.Active.push_back(std::make_shared<RulerEventData>()); });
    user.boosters.resize(3);
    user.start_boosters.resize(3);
}

/// All that one save costs the main thread: making the text, handing it over, and starting its upload.
void Save(benchmark::State& state)
{
    const support::TemporaryFolder folder;
    engine::FileSystem files;
    const engine::DataFolders dataFolders(folder.Path());
    const sandbox::LocalServer server({});
    engine::HttpClient http;
    engine::Workers workers;
    const SystemModel config;
    UserData user;
    PlayToTheLateGame(user);
    UserController controller(user, server.Url());
    controller.Init();
    workers.Drain();

    // The thread's own time, which leaves out its waiting here for the disk and the server.
    const auto threadMilliseconds = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    };
    const double start = threadMilliseconds();
    for (auto _ : state) {
        const Task<bool> saved = controller.SaveUserData();
        workers.Drain();
        http.WaitForResponses(5);
        http.Dispatch();
        if (!saved.Result())
            return state.SkipWithError("the save failed");
    }
    state.counters["save_main_thread_ms"] = (threadMilliseconds() - start) / double(state.iterations());
    state.counters["save_size_bytes"] = double(user.Serialize().size());
}

BENCHMARK(Save)->Iterations(200);

} // namespace
} // namespace game
