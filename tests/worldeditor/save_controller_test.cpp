/*
 * Saves copies of the shipped world through SaveController and compares the files on disk with
 * their earlier text and with the text the document gives. Each test works in a temporary folder
 * of its own; the usual course is to read the old files, change the document, save, and read
 * again. One test puts a failing file layer under the controller to check the order of its steps:
 * new text goes to siblings ending in ".saving", which take the real names by renaming once all
 * are written.
 */
#include "model/world/world_files.h"
#include "support/core/error_watch.h"
#include "support/core/file_text.h"
#include "support/core/temporary_folder.h"
#include "support/game/shipped_world_copy.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/save_controller.h"
#include "worldeditor/world_folder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace editor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A copy of the shipped world in a folder "world" of its own, with the scenarios above it.
class WorldCopy {
public:
    // With `under` given, the world lies that much deeper in the temporary folder, which lets a
    // test choose the names above it.
    explicit WorldCopy(const fs::path& under = {})
    {
        folder = support::CopyShippedWorld(under.empty() ? temporary.Path() : temporary / under);
        OpenWorldFolder(folder, document);
    }

    std::string File(game::WorldFile file) const { return support::FileText(folder / game::FileNameOf(file)); }

    // Declared first and so destroyed last, after the document and the data that were read from
    // the folder.
    support::TemporaryFolder temporary;
    fs::path folder;
    EditorModel document;
    EditorData data;
};

TEST(SaveController, AnUneditedWorldIsWrittenBackByteForByte)
{
    WorldCopy world;
    // Read before the controller exists, so that the comparison is with the shipped bytes.
    std::map<game::WorldFile, std::string> before;
    for (const game::WorldFile file : game::AllWorldFiles)
        before[file] = world.File(file);

    SaveController save(world.folder, world.data, world.document);
    ASSERT_TRUE(save.Save());
    EXPECT_EQ(world.data.Status(), "World Saved");
    // Compared inside EXPECT_TRUE, so a mismatch prints the name of the file and not two whole
    // world files.
    for (const game::WorldFile file : game::AllWorldFiles)
        EXPECT_TRUE(world.File(file) == before[file]) << game::FileNameOf(file) << " changed";
    for (const auto& entry : fs::directory_iterator(world.folder))
        EXPECT_NE(entry.path().extension(), ".saving") << "left behind: " << entry.path();
}

/// The disk, but the Nth write or rename fails.
class FailingFiles final : public SaveFiles {
public:
    // `failing` counts from 1 and runs over writes and renames together: with 10 files, 3 is the
    // third write and 12 the second rename, if the writes all come first.
    explicit FailingFiles(int failing) : _failing(failing) {}

    void Write(const fs::path& file, std::string_view text) override
    {
        // The step is counted before the disk is touched, so a failing operation leaves nothing
        // behind of its own.
        Step("no space left");
        Disk().Write(file, text);
    }
    void Rename(const fs::path& from, const fs::path& to) override
    {
        Step("the disk went away");
        Disk().Rename(from, to);
    }
    // Removing and creating folders are not counted, so the clean-up after a failure neither fails
    // here nor shifts the number of the failing operation.
    void Remove(const fs::path& file) noexcept override { Disk().Remove(file); }
    void CreateFolder(const fs::path& folder) override { Disk().CreateFolder(folder); }

private:
    void Step(const char* why)
    {
        // Equality, not "at least": just one operation fails, and those after it reach the disk
        // again.
        if (++_steps == _failing)
            throw std::runtime_error(why);
    }

    int _failing;
    int _steps = 0;
};

TEST(SaveController, AFullSaveWhoseNthFileOperationFailsLeavesEveryFileWholeAndAllOldUntilTheRenames)
{
    constexpr int Files = int(game::AllWorldFiles.size());
    // A full save does one write and one rename for each file, so 2 * Files covers every operation
    // that can fail.
    for (int failing = 1; failing <= 2 * Files; ++failing) {
        SCOPED_TRACE(fmt::format("operation {} fails", failing));
        support::ErrorWatch errors;
        // The failure is expected in the error log too, so it has to be announced before the save.
        errors.Expect("Not saved: ");
        WorldCopy world;
        std::map<game::WorldFile, std::string> before;
        for (const game::WorldFile file : game::AllWorldFiles)
            before[file] = world.File(file);

        // Every file changes: each list gets one more element.
        game::WorldModel& document = world.document.WorldModel();
        document.Path.push_back(std::make_shared<game::PathModel>());
        document.Sounds.push_back(std::make_shared<game::SoundModel>());
        document.Lights.push_back(std::make_shared<game::LightModel>());
        document.Lights.back()->Type = "default";
        document.LockZones->push_back(std::make_shared<game::LockZoneModel>());
        document.Tiles.push_back(std::make_shared<game::TileModel>());
        document.Tiles.back()->IndexSource = {-50, -50};
        document.SortObjects.push_back(std::make_shared<game::SortObjectModel>());
        document.Prefabs.push_back(std::make_shared<game::PrefabObjectModel>());
        document.KeyObjects.push_back(std::make_shared<game::KeyObjectModel>());
        document.DisappearanceObjectModels.push_back(std::make_shared<game::DisappearanceObjectModel>());
        document.BuilderZoneModels.push_back(std::make_shared<game::BuilderZoneModel>());

        // Made anew in each round, since its count of steps starts at zero with the object.
        FailingFiles files(failing);
        SaveController save(world.folder, world.data, world.document, files);
        EXPECT_FALSE(save.Save());
        EXPECT_THAT(world.data.Status(), HasSubstr("Not saved: "));
        // The status names the file, followed by the reason that the exception gave.
        EXPECT_THAT(world.data.Status(), HasSubstr(".json: "));

        // Counts the files that already hold the new text. Operations 1 to Files are writes and
        // Files + 1 is the first rename, so a failure there still leaves 0 renamed; a failure at
        // Files + 3 comes after 2 renames, as failing - Files - 1 gives.
        int renamed = 0;
        for (const game::WorldFile file : game::AllWorldFiles) {
            const std::string now = world.File(file);
            const bool old = now == before[file];
            // A file may hold its old text or exactly the new one. Anything else, such as a part
            // of the new text, means that it was written in place.
            EXPECT_TRUE(old || now == game::WorldFileText(document, file)) << game::FileNameOf(file) << " is torn";
            renamed += !old;
        }
        // Nothing is renamed before every file is written; then the files take their places in order.
        EXPECT_EQ(renamed, std::max(0, failing - Files - 1));
        // The temporary siblings have to go after a failed save as well, both those written and
        // not yet renamed and the one that failed.
        for (const auto& entry : fs::directory_iterator(world.folder))
            EXPECT_NE(entry.path().extension(), ".saving") << "left behind: " << entry.path();
    }
}

TEST(SaveController, AFullSaveKeepsTheLastLightOfARepeatedIdAndSaysHowManyWentAway)
{
    WorldCopy world;
    auto& lights = world.document.WorldModel().Lights;
    // The shipped lights go first, so that the counts below concern these three alone.
    lights.clear();
    for (const char* name : {"A", "B", "C"}) {
        auto light = std::make_shared<game::LightModel>();
        light->ID = "Light_1";
        light->Type = "default";
        light->Name = name;
        lights.push_back(light);
    }
    SaveController save(world.folder, world.data, world.document);
    ASSERT_TRUE(save.Save());
    // `lights` refers to the document's own list, so this checks that the save drops the repeated
    // lights from memory too and not just from the file. It is fatal because the next line reads
    // element 0.
    ASSERT_EQ(lights.size(), 1);
    EXPECT_EQ(lights[0]->Name, "C");
    // Three lights under one ID leave one, so two went away.
    EXPECT_EQ(save.DroppedLights(), 2);
    EXPECT_THAT(world.data.Status(), HasSubstr("2 lights"));
    const std::string text = world.File(game::WorldFile::Lights);
    EXPECT_THAT(text, HasSubstr("\"Name\": \"C\""));
    EXPECT_THAT(text, testing::Not(HasSubstr("\"Name\": \"A\"")));
}

TEST(SaveController, TheScenariosGoIntoTheParentOfTheWorldFolderWhateverItsPathHoldsAndWorldIsRefused)
{
    support::ErrorWatch errors;
    errors.Expect("Not saved: ");
    // The folder above lies under one whose name begins with "world" too.
    WorldCopy world("worldbuilder");
    world.document.ScenariosModel().Scenarios.resize(1);
    world.document.ScenariosModel().Scenarios[0] = std::make_shared<game::ScenarioItemModel>();
    world.document.ScenariosModel().Scenarios[0]->id = "Scenario_Editor";
    // The slash at the end matters: the parent_path of "a/world/" is "a/world", not "a", so taking
    // the parent of the path as it stands would put the scenarios inside the world folder.
    SaveController save(world.folder.string() + "/", world.data, world.document);
    ASSERT_TRUE(save.Save(SaveType::Scenarios));
    EXPECT_EQ(save.SavePath(), world.temporary / "worldbuilder" / "scenarios.json");
    EXPECT_THAT(support::FileText(save.SavePath()), HasSubstr("Scenario_Editor"));

    const std::string tiles = world.File(game::WorldFile::Tiles);
    // The document now differs from the file, so a tiles file written in spite of the refusal
    // would show in the comparison below.
    world.document.WorldModel().Tiles.clear();
    for (const SaveType refused : {SaveType::World, SaveType::Personages}) {
        EXPECT_FALSE(save.Save(refused));
        EXPECT_THAT(world.data.Status(), HasSubstr("Not saved"));
    }
    // The part that can be written comes first, so the list has to be checked whole before the
    // first file is touched.
    const std::array several{SaveType::Tiles, SaveType::World};
    EXPECT_FALSE(save.Save(several)) << "a list with a part that has no file writes none of it";
    EXPECT_EQ(world.File(game::WorldFile::Tiles), tiles);
}

TEST(SaveController, AutomaticSavesWriteEveryFileIntoANewFolderAfterFiveMinutesOfEditing)
{
    // std::tm counts months from 0 and years from 1900, so 2 is March and 121 is 2021. The name
    // carries the numbers without leading zeros.
    std::tm march{};
    march.tm_mday = 5;
    march.tm_mon = 2;
    march.tm_year = 121;
    march.tm_hour = 9;
    march.tm_min = 7;
    march.tm_sec = 2;
    EXPECT_EQ(SaveController::AutoSaveFolderName(march), "auto_save_5.3.2021_9.7.2");

    WorldCopy world;
    const std::string tiles = world.File(game::WorldFile::Tiles);
    SaveController save(world.folder, world.data, world.document);
    // An edit has to be pending, or the next Tick would return nothing for want of one and would
    // not test the switch.
    save.Edited(SaveType::Tiles);
    EXPECT_FALSE(save.Tick(600)) << "off by default";

    save.SetAutomatic(true);
    world.document.WorldModel().Tiles.pop_back();
    // 299 seconds fall short and one more makes the 300 of five minutes. The 600 that passed while
    // saving was off do not count.
    EXPECT_FALSE(save.Tick(299));
    const auto folder = save.Tick(1);
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->parent_path(), world.folder);
    EXPECT_THAT(folder->filename().string(), testing::StartsWith("auto_save_"));
    // Only the tiles were marked as edited, yet the folder gets each world file, with the text of
    // the document as it is now.
    for (const game::WorldFile file : game::AllWorldFiles)
        EXPECT_EQ(support::FileText(*folder / game::FileNameOf(file)),
                  game::WorldFileText(world.document.WorldModel(), file));
    EXPECT_EQ(world.File(game::WorldFile::Tiles), tiles) << "the world's own files wait for the designer's save";
    // An automatic save is no save of the world's own files, so the edit stays unsaved; the next
    // Tick still makes no second folder, since nothing was edited after the first.
    EXPECT_TRUE(save.HasUnsavedEdits());
    EXPECT_FALSE(save.Tick(600)) << "nothing new to keep";

    ASSERT_TRUE(save.Save(SaveType::Tiles));
    EXPECT_FALSE(save.HasUnsavedEdits());
    // The tile taken off the list earlier reaches the world's own file only with this save.
    EXPECT_NE(world.File(game::WorldFile::Tiles), tiles);
}

} // namespace
} // namespace editor
