/*
 * Opens copies of the shipped world, most of them damaged in one place, and checks what
 * OpenWorldFolder reads or which error it throws. Text that does not parse gives a WorldFileError
 * with its place in the file; a file that is lacking or a value that does not fit gives a
 * WorldFolderError. The last tests cover the report of repeated ids and the lock that keeps a
 * second editor out of a folder.
 */
#include "model/world/world_files.h"
#include "model/world/world_model.h"
#include "support/core/error_watch.h"
#include "support/core/temporary_folder.h"
#include "support/game/shipped_world_copy.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/world_folder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace editor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The path lies inside `temporary`, which has to outlive its use.
fs::path CopyWorld(const support::TemporaryFolder& temporary)
{
    return support::CopyShippedWorld(temporary.Path());
}

void Write(const fs::path& file, std::string_view text)
{
    // Binary mode keeps the line ends as given, so that the lines and columns expected of an error
    // match the text.
    std::ofstream(file, std::ios::binary) << text;
}

TEST(WorldFolder, OpensTheShippedWorldWhole)
{
    support::TemporaryFolder temporary;
    EditorModel document;
    EXPECT_TRUE(OpenWorldFolder(CopyWorld(temporary), document).empty());
    const game::WorldModel& world = document.WorldModel();
    EXPECT_GT(world.Tiles.size(), 1000u);
    EXPECT_FALSE(world.SortObjects.empty());
    EXPECT_FALSE(world.KeyObjects.empty());
    EXPECT_FALSE(document.AnimationPresetModel().AnimationPresets.empty());
    EXPECT_FALSE(document.ScenariosModel().Scenarios.empty());
}

TEST(WorldFolder, AFileThatDoesNotParseIsNamedWithItsLineAndColumnAlone)
{
    support::TemporaryFolder temporary;
    const fs::path folder = CopyWorld(temporary);
    Write(folder / "tiles.json",
          "{ \"Tiles\" :[\n  {\n    \"Name\": \"tile_grass_0\"\n  }\n  {\n    \"Name\": \"x\"\n  }\n]}");
    EditorModel document;
    try {
        OpenWorldFolder(folder, document);
        FAIL() << "opened";
    } catch (const WorldFileError& error) {
        EXPECT_EQ(error.file, "tiles.json");
        EXPECT_EQ(error.line, 5);
        EXPECT_EQ(error.column, 3);
        EXPECT_STREQ(error.what(), "tiles.json: line 5, column 3");
    }

    // The tiles are mended first, so the error can come only from the unclosed list in the
    // scenarios, which lie in the folder above.
    Write(folder / "tiles.json", "{ \"Tiles\" :[]}");
    Write(folder.parent_path() / "scenarios.json", "{\"ScenariosModel\": {\"Scenarios\": [}}");
    EXPECT_THROW(OpenWorldFolder(folder, document), WorldFileError);

    // Text that parses but does not fit is named where the reader finds it.
    Write(folder.parent_path() / "scenarios.json", "{\"ScenariosModel\": {\"Scenarios\": []}}");
    Write(folder / "tiles.json", "{ \"Tiles\" :[{\"Position\": \"north\"}]}");
    try {
        OpenWorldFolder(folder, document);
        FAIL() << "opened";
    } catch (const WorldFileError&) {
        // A parse error has a handler of its own, so it cannot pass for the error of a value that
        // does not fit.
        FAIL() << "it parses";
    } catch (const WorldFolderError& error) {
        EXPECT_THAT(error.what(), HasSubstr("tiles.json"));
        EXPECT_THAT(error.what(), HasSubstr("Position"));
    }
}

TEST(WorldFolder, AFolderThatLacksAFileTheGameReadsIsRefusedBeforeAnythingIsRead)
{
    // The last name leads out of the world folder to the scenarios beside it; the message is then
    // searched for the bare file name.
    for (const std::string lacking : {"tiles.json", "light.json", "animationsPreset.json", "../scenarios.json"}) {
        SCOPED_TRACE(lacking);
        support::TemporaryFolder temporary;
        const fs::path folder = CopyWorld(temporary);
        fs::remove(folder / lacking);
        EditorModel document;
        try {
            OpenWorldFolder(folder, document);
            FAIL() << "opened";
        } catch (const WorldFolderError& error) {
            EXPECT_THAT(error.what(), HasSubstr("lacks"));
            EXPECT_THAT(error.what(), HasSubstr(fs::path(lacking).filename().string()));
        }
        // The other files are all there, so an empty list shows that the check for files comes
        // before the first read into the document.
        EXPECT_TRUE(document.WorldModel().Tiles.empty());
    }

    // The builder zones are the editor's alone: a world without them has none.
    support::TemporaryFolder temporary;
    const fs::path folder = CopyWorld(temporary);
    fs::remove(folder / "builderZone.json");
    EditorModel document;
    EXPECT_NO_THROW(OpenWorldFolder(folder, document));
}

TEST(WorldFolder, NamesEachIdThatAListUsesTwice)
{
    game::WorldModel world;
    // Light_7 stands at places 0 and 2 and is reported; Light_1 occurs once. The empty ids repeat
    // too but are not named.
    for (const char* id : {"Light_7", "Light_1", "Light_7", "", ""}) {
        world.Lights.push_back(std::make_shared<game::LightModel>());
        world.Lights.back()->ID = id;
    }
    for (const char* id : {"palm", "palm", "palm"}) {
        world.SortObjects.push_back(std::make_shared<game::SortObjectModel>());
        world.SortObjects.back()->ID = id;
    }
    // The sound shares its ID with the sort objects. It is not reported, because each list is
    // checked by itself.
    world.Sounds.push_back(std::make_shared<game::SoundModel>());
    world.Sounds.back()->ID = "palm";
    EXPECT_THAT(RepeatedIds(world), testing::ElementsAre("light.json: Light_7 is used 2 times, at [0], [2]",
                                                         "sortObjects.json: palm is used 3 times, at [0], [1], [2]"));
}

TEST(WorldFolder, OneEditorAtATime)
{
    support::TemporaryFolder temporary;
    const fs::path folder = CopyWorld(temporary);
    {
        // Held to the end of this block, so the second lock is tried while the first is alive,
        // even within one process.
        const WorldFolderLock first(folder);
        try {
            const WorldFolderLock second(folder);
            FAIL() << "two editors on one folder";
        } catch (const WorldFolderError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Another editor"));
        }
    }
    EXPECT_NO_THROW(WorldFolderLock{folder}) << "let go of when the first editor ends";
}

} // namespace
} // namespace editor
