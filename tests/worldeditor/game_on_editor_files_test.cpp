#include "model/config/system_model.h"
#include "model/world/world_model.h"
#include "support/core/temporary_folder.h"
#include "support/game/game_driver.h"
#include "worldeditor/world_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace game {
namespace {

namespace fs = std::filesystem;

/// The game started on a world folder of its own, as the editor's Start game starts it: it plays those files, with
/// no rebuild.
TEST(GameOnEditorFiles, PlaysTheWorldFolderThatItIsGiven)
{
    support::TemporaryFolder temporary;
    const fs::path folder = temporary / "world";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(editor::ShippedWorldFolder()))
        if (entry.path().extension() == ".json")
            fs::copy_file(entry.path(), folder / entry.path().filename());
    fs::copy_file(editor::ShippedWorldFolder().parent_path() / "scenarios.json", temporary / "scenarios.json");
    // The designer took every decoration away.
    std::ofstream(folder / "sortObjects.json", std::ios::binary) << "{ \"SortObjects\" :[]}";

    support::GameOptions options;
    options.driver.arguments = {"-worldfolder", folder.string()};
    support::GameDriver game(options);
    game.StartToHome();
    EXPECT_TRUE(Config().WorldModel->SortObjects.empty());
    EXPECT_FALSE(Config().WorldModel->Tiles.empty());
}

} // namespace
} // namespace game
