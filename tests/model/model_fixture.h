/*
 * Gives model tests a data folder, a configuration and a time set by hand. The constructor sets
 * the balance and the time first; a test then writes files or adds configuration and calls Load.
 * Each Load reads the disk anew, so changes to an earlier UserData show only if they were saved.
 */
#pragma once

#include "engine/base/random.h"
#include "engine/json/fields.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/file_system.h"
#include "engine/storage/settings_store.h"
#include "engine/time/wall_clock.h"
#include "model/config/system_model.h"
#include "model/saving/state_loader.h"
#include "model/state/user_data.h"
#include "support/core/error_watch.h"
#include "support/core/temporary_folder.h"
#include "world/scene/map_config.h"

#include <gmock/gmock.h>

namespace game {

/// What the models need around them: clocks, a data folder and a configuration. It has no hub, no window and no thread.
class ModelFixture : public testing::Test {
protected:
    static constexpr int AppVersion = 1'000'100;
    static constexpr std::int64_t StartTime = 1'700'000'000'000;
    static constexpr std::string_view DefaultState = R"({
        "stars": {"value": 5}, "money": {"hard": {"value": 100}}, "life": {"Value": 5},
        "boosters": [{"type": 1, "value": 3}], "start_boosters": [{"type": 2, "value": 1}]})";

    ModelFixture()
    {
        Configure(R"({"Balance": {"MaxLives": 5, "LivesRechargeTime": 1800000}})");
        SetTime(StartTime);
    }

    // The body runs before the members are destroyed, so the scheduler and the files still exist
    // while the tasks are abandoned.
    ~ModelFixture() override { engine::AbandonAllTasks(); }

    // Fills the existing config and does not start a new one, so a derived fixture can add its
    // story to the balance set above.
    void Configure(std::string_view json) { engine::PopulateJson(config, json, "config"); }

    void SetTime(std::int64_t milliseconds)
    {
        // The time is held in two places, which have to agree.
        wallClock.Set(milliseconds);
        config.LocalTime = milliseconds;
    }

    /// The state that a start of the game would find now.
    std::unique_ptr<UserData> Load()
    {
        StateLoader loader(DefaultState, AppVersion);
        auto state = loader.LoadState();
        loader.ContinueValidate(*state, config, ZoomLimit{});
        state->Update();
        return state;
    }

    support::ErrorWatch errors;
    // The order of these members matters: dataFolders and both paths need folder, and settings
    // needs files and dataFolders.
    support::TemporaryFolder folder;
    engine::FileSystem files;
    engine::DataFolders dataFolders{folder.Path()};
    engine::SettingsStore settings{files, dataFolders.PersistentData() / "settings"};
    engine::Scheduler scheduler;
    engine::WallClock wallClock;
    engine::SharedRandom random;
    SystemModel config;
    const std::filesystem::path mainFile = folder / "state.json";
    const std::filesystem::path copyFile = folder / "state_temp.json";
};

} // namespace game
