/*
 * Tests the editor's builder zones and lock zones at three levels: plain rules with no fixture,
 * folder operations on a temporary directory, and edit layers running on a world of 4 by 4 cells.
 * Operations that return an optional report success as nullopt and a refusal as a message.
 * ZoneFolderOperations compares the disk before and after a call, while Zones keeps a document,
 * its saved files and the layers side by side so that a test can check that they agree.
 * FailingFiles stands in for the disk to break a save at a chosen step. In the layer tests Make
 * comes before Build, and a zone is made current before its cells are edited.
 */
#include "engine/render/components/sprite_renderer.h"
#include "support/core/error_watch.h"
#include "support/core/file_text.h"
#include "support/core/temporary_folder.h"
#include "world/constructions/tile_object.h"
#include "world/objects/world_object.h"
#include "worldeditor/editor_layers_fixture.h"
#include "worldeditor/layers/builders_zone_edit_controller.h"
#include "worldeditor/layers/lock_edit_zone_controller.h"
#include "worldeditor/layers/lock_zone.h"
#include "worldeditor/layers/sort_objects_edit_controller.h"
#include "worldeditor/layers/tile_edit_controller.h"
#include "worldeditor/panels/id_check.h"
#include "worldeditor/save_controller.h"
#include "worldeditor/world_folder.h"
#include "worldeditor/zone_folders.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace editor {
namespace {

namespace fs = std::filesystem;

// Replaces the file's whole content. Binary mode keeps line ends as given, so the text read back
// can be compared exactly. The parent folder must exist already: a stream that cannot open reports
// nothing here, and the test would go on without the file.
void Write(const fs::path& file, std::string_view text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// A nullopt means the id is accepted. The length limit is tested on both sides, 64 letters passing
// and 65 refused.
TEST(ZoneIds, AreFolderNamesOfLettersDigitsUnderscoresAndDashesUpTo64)
{
    for (const std::string& id : std::vector<std::string>{"Harbour", "BuilderZone_42", "a-b_C9", std::string(64, 'z')})
        EXPECT_EQ(IdCheck::ZoneFolder(id), std::nullopt) << id;
    // The last id is built with an explicit length of 3 to keep its embedded zero. Without the
    // length the string would end at the zero and become "a", which is a valid id.
    for (const std::string& id :
         std::vector<std::string>{"", "..", ".", "a/b", "tiles.json", "a b", "auto_save_1.2.2026_3.4.5", "C:\\x",
                                  std::string(65, 'z'), std::string("a\0b", 3)})
        EXPECT_NE(IdCheck::ZoneFolder(id), std::nullopt) << id;
}

// Gives each test a fresh world folder with one file, and beside it a folder that zone operations
// have no business touching. A change in the second shows that an operation left the world folder.
class ZoneFolderOperations : public ::testing::Test {
protected:
    ZoneFolderOperations()
    {
        fs::create_directories(world);
        Write(world / "tiles.json", "tiles");
        fs::create_directories(outside / "kept");
        Write(outside / "kept" / "file.json", "outside");
    }

    /// Every file under the temporary folder, with its text.
    std::map<fs::path, std::string> Everything() const
    {
        // Keyed by path, so two snapshots are equal when the same files hold the same text.
        // Folders are left out, which means a newly made empty folder does not show up and needs a
        // check of its own.
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(temporary.Path()))
            if (entry.is_regular_file())
                files[entry.path()] = support::FileText(entry.path());
        return files;
    }

    // The order of these members matters: they are initialised from top to bottom, and world and
    // outside are built from temporary, folders from world. Destruction runs the other way, so the
    // temporary folder goes last.
    support::TemporaryFolder temporary;
    fs::path world = temporary / "world";
    fs::path outside = temporary / "outside";
    ZoneFolders folders{world};
};

// Rename is tried with the bad id on either side, since both the old and the new name become part
// of a path.
TEST_F(ZoneFolderOperations, ABadIdIsRefusedByEveryOperationWithOneLineNamingItAndTouchesNothing)
{
    const auto before = Everything();
    for (const std::string& id : std::vector<std::string>{"..", "", "a/b", "tiles.json"}) {
        SCOPED_TRACE(id);
        support::ErrorWatch errors;
        // The id is expected within its quotes, so even the empty id has something to match: a
        // pair of quotes with nothing between them.
        errors.Expect(fmt::format("\"{}\"", id));
        EXPECT_NE(folders.Create(id), std::nullopt);
        EXPECT_NE(folders.Delete(id), std::nullopt);
        EXPECT_NE(folders.Rename(id, "Good"), std::nullopt);
        EXPECT_NE(folders.Rename("Good", id), std::nullopt);
    }
    EXPECT_EQ(Everything(), before);
    // The snapshot lists regular files and would miss an empty folder left by a refused rename, so
    // the folder is looked for directly.
    EXPECT_FALSE(fs::exists(world / "Good"));
    EXPECT_TRUE(fs::exists(world));
}

TEST_F(ZoneFolderOperations, DeletionTakesOnlyARealFolderNeverALinkOrAFile)
{
    // The link sits in the world folder under a valid id, so the id check alone cannot stop it.
    // Deleting through it would reach outside/kept, whose file is checked below.
    fs::create_directory_symlink(outside / "kept", world / "Linked");
    Write(world / "Plain", "a file where a folder would be");
    support::ErrorWatch errors;
    errors.Expect("no folder of its own");
    EXPECT_NE(folders.Delete("Linked"), std::nullopt);
    EXPECT_NE(folders.Delete("Plain"), std::nullopt);
    // Create accepts a name that is already a folder, as shown further down, but not one held by a
    // plain file.
    EXPECT_NE(folders.Create("Plain"), std::nullopt);
    EXPECT_EQ(support::FileText(outside / "kept" / "file.json"), "outside");
    EXPECT_EQ(support::FileText(world / "Plain"), "a file where a folder would be");
    // Puts a tile behind the link. Without it, an empty result from ReadZoneFiles would also fit a
    // reader that followed the link and found nothing there.
    Write(outside / "kept" / "tiles.json", R"({ "Tiles" :[{"Name": "elsewhere"}]})");
    errors.Expect("Linked is no folder of its own");
    game::WorldModel read;
    ReadZoneFiles(world / "Linked", read);
    EXPECT_TRUE(read.Tiles.empty()) << "nothing is read through a link";

    // From here on a real folder is used, and both operations can be repeated: creating it again
    // succeeds and keeps the file inside, and deleting it a second time succeeds with nothing to
    // do.
    ASSERT_EQ(folders.Create("Harbour"), std::nullopt);
    Write(world / "Harbour" / "tiles.json", "zone");
    EXPECT_EQ(folders.Create("Harbour"), std::nullopt) << "a folder there is kept";
    EXPECT_EQ(support::FileText(world / "Harbour" / "tiles.json"), "zone");
    EXPECT_EQ(folders.Delete("Harbour"), std::nullopt);
    EXPECT_FALSE(fs::exists(world / "Harbour"));
    EXPECT_EQ(folders.Delete("Harbour"), std::nullopt) << "nothing to delete";
}

TEST_F(ZoneFolderOperations, ARenameMovesTheFolderAndIsRefusedWhenTheTargetExists)
{
    ASSERT_EQ(folders.Create("Harbour"), std::nullopt);
    Write(world / "Harbour" / "tiles.json", "zone");
    // Dock is empty, yet it still blocks the rename: an existing target is refused whatever it
    // holds. Harbour must survive that refusal, because the next rename moves it to Pier.
    ASSERT_EQ(folders.Create("Dock"), std::nullopt);
    support::ErrorWatch errors;
    errors.Expect("that folder exists");
    EXPECT_NE(folders.Rename("Harbour", "Dock"), std::nullopt);
    EXPECT_EQ(folders.Rename("Harbour", "Pier"), std::nullopt);
    EXPECT_EQ(support::FileText(world / "Pier" / "tiles.json"), "zone");
    EXPECT_FALSE(fs::exists(world / "Harbour"));
}

// The Add and Remove calls return whether the model changed, so a repeated add or the removal of
// an absent id gives false. The checks read the model itself, as the wrapper edits the shared one
// it was given.
TEST(LockZoneWrapper, AnIdIsNeverBothExceptedAndAdditional)
{
    auto model = std::make_shared<game::LockZoneModel>();
    LockZone zone(model);
    EXPECT_TRUE(zone.AddExcept("palm"));
    // Adding to one list takes the id out of the other, so palm moves from Except to Additionals
    // and does not stand in both.
    EXPECT_TRUE(zone.AddAdditional("palm"));
    EXPECT_FALSE(zone.AddAdditional("palm"));
    EXPECT_THAT(model->Additionals, ::testing::ElementsAre("palm"));
    EXPECT_TRUE(model->Except.empty());
    EXPECT_TRUE(zone.AddTile("1_2"));
    EXPECT_FALSE(zone.AddTile("1_2"));
    EXPECT_FALSE(zone.RemoveTile("9_9"));
    EXPECT_THAT(model->TilesIds, ::testing::ElementsAre("1_2"));
}

TEST(LockZoneClouds, LieByTheirCellsAnchorAndDrawsTheOddRowsShiftedHalfATile)
{
    // Columns are 64 apart and rows 16. For cell 2_4, x is 2 * 64 + 0.5 * 32 = 144 and y is 4 * 16
    // + 0.25 * 16 = 68. Row 5 is odd and adds half a tile to x: 128 + 32 + 16 = 176, with y 80 + 4
    // = 84.
    EXPECT_EQ(LockeEditZoneController::CloudPosition({2, 4}, {32, 16}, 0.5f, 0.25f), Vec2(144, 68));
    EXPECT_EQ(LockeEditZoneController::CloudPosition({2, 5}, {32, 16}, 0.5f, 0.25f), Vec2(176, 84));
}

/// The zone layers on a small world of the test's own, saved in a world folder of its own.
class Zones : public testing::EditorLayers {
protected:
    Zones()
    {
        fs::create_directories(folder);
        // Ground on the cells 0_0 to 3_3, a decoration and a light on 1_1, a decoration on 3_3.
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) {
                // Sixteen tiles in all. The crop test counts down from this number.
                auto tile = std::make_shared<game::TileModel>();
                tile->IndexSource = {x, y};
                tile->Position = Vec2(game::GeomUtils::GetTargetPosition({x, y}));
                tile->Name = art.grass;
                Document().Tiles.push_back(tile);
            }
        Document().SortObjects.push_back(Decoration("palm_1", {1, 1}));
        Document().SortObjects.push_back(Decoration("palm_2", {3, 3}));
        auto light = std::make_shared<game::LightModel>();
        light->ID = "Light_1";
        light->Type = "default";
        light->Position = Vec2(game::GeomUtils::GetTargetPosition({1, 1}));
        Document().Lights.push_back(light);
        Document().LockZones.emplace();
        // The controller is made once the folder exists and the document is filled. This first
        // save puts the world's files on disk, which the tests read as their starting state.
        save = std::make_unique<SaveController>(folder, data, document);
        // EXPECT is used because the ASSERT macros return from the function, which does not
        // compile in a constructor.
        EXPECT_TRUE(save->Save());
    }

    std::shared_ptr<game::SortObjectModel> Decoration(std::string id, Vec2 cell)
    {
        auto model = std::make_shared<game::SortObjectModel>();
        model->ID = std::move(id);
        model->Name = art.decoration;
        model->ObjectType = game::OBJECT_TYPE::SORT;
        model->BrushSide = game::BrushSide::CENTER;
        model->Position = Vec2(game::GeomUtils::GetTargetPosition(cell));
        return model;
    }

    // Makes a zone that no layer knows yet. A test lists it with AddBuilderZone, or hands it
    // straight to a call such as Crop.
    std::shared_ptr<game::BuilderZoneModel> Zone(std::string id, std::vector<std::string> cells)
    {
        auto zone = std::make_shared<game::BuilderZoneModel>();
        zone->ID = std::move(id);
        zone->TilesIds = std::move(cells);
        return zone;
    }

    // Takes the folder as a parameter because the world and a zone use the same file names, the
    // world's directly in its folder and the zone's in a subfolder named after its id.
    std::string File(const fs::path& in, game::WorldFile file) const
    {
        return support::FileText(in / game::FileNameOf(file));
    }

    support::TemporaryFolder temporary;
    fs::path folder = temporary / "world";
    std::unique_ptr<SaveController> save;
};

TEST_F(Zones, ACropMovesWhatStandsOnTheCellsIntoTheZonesFilesAndASecondCropKeepsThem)
{
    auto& layer = Make<BuildersZoneEditController>();
    layer.SetSavePath(folder);
    Build();
    // A template, a roof and a building on the zone's second cell, and a template beside it.
    const Vec2 inZone(game::GeomUtils::GetTargetPosition({2, 1}));
    // Fills in the object behind the pointer and returns the same pointer, so one helper serves
    // the three model types below.
    const auto placed = [](std::string id, Vec2 at, auto model) {
        model->ID = std::move(id);
        model->Position = at;
        return model;
    };
    Document().Prefabs = {placed("buoy_in", inZone, std::make_shared<game::PrefabObjectModel>()),
                          placed("buoy_out", Vec2(game::GeomUtils::GetTargetPosition({3, 3})),
                                 std::make_shared<game::PrefabObjectModel>())};
    Document().DisappearanceObjectModels = {
        placed("roof_in", inZone, std::make_shared<game::DisappearanceObjectModel>())};
    Document().KeyObjects = {placed("KO_in", inZone, std::make_shared<game::KeyObjectModel>())};
    // Saves the new objects into the world's files first. Otherwise their absence from those files
    // after the crop would prove nothing, as they would not have been there before.
    ASSERT_TRUE(save->Save());
    // Cell 1_1 holds palm_1 and the light, and 2_1 the objects placed above. palm_2 and buoy_out
    // stand on 3_3, outside the zone, and must stay in the world for now.
    const auto harbour = Zone("Harbour", {"1_1", "2_1"});
    ASSERT_EQ(layer.AddBuilderZone(harbour), std::nullopt);
    ASSERT_EQ(layer.Crop(*harbour, *save, nullptr), std::nullopt);

    game::WorldModel zone;
    ReadZoneFiles(folder / "Harbour", zone);
    EXPECT_THAT(zone.SortObjects,
                ::testing::ElementsAre(::testing::Pointee(::testing::Field(&game::SortObjectModel::ID, "palm_1"))));
    EXPECT_EQ(zone.Lights.size(), 1u);
    EXPECT_EQ(zone.Tiles.size(), 2u);
    EXPECT_THAT(zone.Prefabs,
                ::testing::ElementsAre(::testing::Pointee(::testing::Field(&game::PrefabObjectModel::ID, "buoy_in"))));
    EXPECT_EQ(zone.DisappearanceObjectModels.size(), 1u);
    EXPECT_EQ(zone.KeyObjects.size(), 1u);
    for (const game::WorldFile file :
         {game::WorldFile::Prefabs, game::WorldFile::DisappearanceObjectModels, game::WorldFile::KeyObjects})
        for (const char* id : {"buoy_in", "roof_in", "KO_in"})
            EXPECT_THAT(File(folder, file), ::testing::Not(::testing::HasSubstr(id))) << game::FileNameOf(file);
    EXPECT_THAT(File(folder, game::WorldFile::Prefabs), ::testing::HasSubstr("buoy_out"));
    // Two of the 16 ground tiles moved into the zone, which leaves 14.
    EXPECT_EQ(Document().Tiles.size(), 14u);
    EXPECT_THAT(File(folder, game::WorldFile::SortObjects), ::testing::Not(::testing::HasSubstr("palm_1")));
    EXPECT_THAT(File(folder, game::WorldFile::SortObjects), ::testing::HasSubstr("palm_2"));
    int files = 0;
    // Counts every entry in the folder, so a temporary file left behind by the save would raise
    // the number above six.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder / "Harbour"))
        ++files;
    EXPECT_EQ(files, 6);

    // A second crop after the zone grew: what the first moved stays in the zone's files.
    harbour->TilesIds.push_back("3_3");
    // By now palm_1 and the first two tiles are gone from the document. Writing just what the
    // document still has on the zone's cells would lose them, so the crop has to join the new
    // objects to those in the zone's files: 1 + 1 decorations and 2 + 1 tiles.
    ASSERT_EQ(layer.Crop(*harbour, *save, nullptr), std::nullopt);
    game::WorldModel again;
    ReadZoneFiles(folder / "Harbour", again);
    EXPECT_EQ(again.SortObjects.size(), 2u);
    EXPECT_EQ(again.Tiles.size(), 3u);
    EXPECT_EQ(again.Lights.size(), 1u);
    EXPECT_TRUE(Document().SortObjects.empty());
}

/// The disk, but the Nth write or rename fails.
class FailingFiles final : public SaveFiles {
public:
    // The count starts at 1, so failing = 1 breaks the first write or rename.
    explicit FailingFiles(int failing) : _failing(failing) {}

    void Write(const fs::path& file, std::string_view text) override
    {
        // The step is counted before the disk is touched, so a failing operation has no effect at
        // all rather than half of one.
        Step();
        Disk().Write(file, text);
    }
    void Rename(const fs::path& from, const fs::path& to) override
    {
        Step();
        Disk().Rename(from, to);
    }
    // Removing files and making folders are not counted. Remove must not throw in any case: it is
    // noexcept, and an exception leaving it would end the program.
    void Remove(const fs::path& file) noexcept override { Disk().Remove(file); }
    void CreateFolder(const fs::path& folder) override { Disk().CreateFolder(folder); }

private:
    void Step()
    {
        // Fails once and then lets later operations through. With failing = 3, steps 1 and 2 reach
        // the disk, step 3 throws and step 4 works again.
        if (++_steps == _failing)
            throw std::runtime_error("the disk went away");
    }

    int _failing;
    int _steps = 0;
};

TEST_F(Zones, ACropWhoseNthFileOperationFailsLeavesEachFileWholeAndAllOldBeforeTheRenames)
{
    auto& layer = Make<BuildersZoneEditController>();
    layer.SetSavePath(folder);
    Build();
    // A crop writes each of these files twice, once for the world and once for the zone. With six
    // files that is 12 writes followed by 12 renames, so the loop below runs from 1 to 24.
    constexpr int Files = 2 * int(SaveController::ZoneFiles.size());
    std::map<game::WorldFile, std::string> before;
    for (const game::WorldFile file : SaveController::ZoneFiles)
        before[file] = File(folder, file);
    for (int failing = 1; failing <= 2 * Files; ++failing) {
        SCOPED_TRACE(fmt::format("operation {} fails", failing));
        driver.Errors().Allow("Not saved: ");
        // A round that fails among the renames may leave some new files in place, so the disk is
        // put back before the next one. The document needs no such reset, because a failed crop
        // must leave it as it was, which is checked below.
        fs::remove_all(folder / "Harbour");
        for (const auto& [file, text] : before)
            Write(folder / game::FileNameOf(file), text);
        const std::size_t decorations = Document().SortObjects.size();
        // Made anew in each round so that its count starts from zero, and declared before the
        // controller that is given it, so that it outlives that controller.
        FailingFiles failing_files(failing);
        SaveController failingSave(folder, data, document, failing_files);
        const auto harbour = Zone("Harbour", {"1_1"});
        EXPECT_NE(layer.Crop(*harbour, failingSave, nullptr), std::nullopt);

        // A file counts as whole when it can be parsed. The zone's copy may be missing, since the
        // failure can come before it is put in place.
        for (const game::WorldFile file : SaveController::ZoneFiles) {
            const std::string name = game::FileNameOf(file);
            game::WorldModel check;
            EXPECT_NO_THROW(game::ReadWorldFile(check, File(folder, file), name)) << name;
            if (fs::exists(folder / "Harbour" / name))
                EXPECT_NO_THROW(game::ReadWorldFile(check, File(folder / "Harbour", file), name)) << name;
            // While the failure falls among the writes, the world's files must match their old
            // text exactly. Once renames have begun, old and new files may stand side by side, and
            // being readable is all that is asked.
            if (failing <= Files)
                EXPECT_EQ(File(folder, file), before[file]) << name;
        }
        EXPECT_EQ(Document().SortObjects.size(), decorations) << "the document changes only after every file";
        // New text is written under the .saving extension before the renames. Such files must be
        // cleared away after a failure, in the world folder and in the zone's folder alike.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            EXPECT_NE(entry.path().extension(), ".saving") << entry.path();
    }
}

TEST_F(Zones, SavesGoWhereTheOpenDocumentSaysNeverWhereTheZoneEditorIs)
{
    const std::string world = File(folder, game::WorldFile::SortObjects);
    // Choosing a zone in the editor does not redirect the save. The target changes with SetOpened,
    // further down.
    data.CurrentBuilderZone = Zone("Harbour", {});
    Document().SortObjects.push_back(Decoration("palm_3", {0, 0}));
    ASSERT_TRUE(save->Save());
    EXPECT_FALSE(fs::exists(folder / "Harbour"));
    EXPECT_THAT(File(folder, game::WorldFile::SortObjects), ::testing::HasSubstr("palm_3"));

    // Taken after the world save, so it already includes palm_3. Saving to the zone must leave the
    // world's file equal to this text.
    const std::string saved = File(folder, game::WorldFile::SortObjects);
    save->SetOpened(SaveController::Opened::Zone, "Harbour");
    ASSERT_TRUE(save->Save());
    EXPECT_EQ(File(folder, game::WorldFile::SortObjects), saved);
    EXPECT_THAT(File(folder / "Harbour", game::WorldFile::SortObjects), ::testing::HasSubstr("palm_3"));
    EXPECT_FALSE(fs::exists(folder / "Harbour" / "lockZones.json")) << "a zone keeps its six files alone";

    driver.Errors().Expect("choose one zone to save");
    save->SetOpened(SaveController::Opened::AllZones);
    EXPECT_FALSE(save->Save());
    // Joined to the world folder, this id would name the folder's parent, so the save must be
    // refused rather than write there.
    save->SetOpened(SaveController::Opened::Zone, "..");
    driver.Errors().Expect("no folder of its own");
    EXPECT_FALSE(save->Save());
    EXPECT_EQ(File(folder, game::WorldFile::SortObjects), saved);
}

TEST_F(Zones, ARenameMovesTheZonesFolderAndIsRefusedForATakenOrBadIdWhichIsNamed)
{
    auto& layer = Make<BuildersZoneEditController>();
    layer.SetSavePath(folder);
    const auto harbour = Zone("Harbour", {});
    ASSERT_EQ(layer.AddBuilderZone(harbour), std::nullopt);
    ASSERT_EQ(layer.AddBuilderZone(Zone("Dock", {})), std::nullopt);
    // Relies on AddBuilderZone having made the Harbour folder, since Write does not create
    // folders.
    Write(folder / "Harbour" / "tiles.json", "{ \"Tiles\" :[]}");
    // value_or turns an unexpected success into an empty text, which fails the match instead of
    // reading an empty optional.
    EXPECT_THAT(layer.Rename(*harbour, "Dock").value_or(""), ::testing::HasSubstr("Dock"));
    EXPECT_THAT(layer.AddBuilderZone(Zone("a/b", {})).value_or(""), ::testing::HasSubstr("a/b"));
    EXPECT_THAT(layer.Rename(*harbour, "a/b").value_or(""), ::testing::HasSubstr("a/b"));
    // The refused renames must leave the model's id alone, because it still has to name the folder
    // on disk.
    EXPECT_EQ(harbour->ID, "Harbour");
    ASSERT_EQ(layer.Rename(*harbour, "Pier"), std::nullopt);
    EXPECT_EQ(harbour->ID, "Pier");
    EXPECT_TRUE(fs::exists(folder / "Pier" / "tiles.json"));
    EXPECT_FALSE(fs::exists(folder / "Harbour"));

    // A zone read with a bad id leaves the list, and no folder is touched for it.
    layer.BuilderZones().push_back(Zone("..", {}));
    driver.Errors().Expect("\"..\"");
    EXPECT_EQ(layer.RemoveBuilderZone(*layer.BuilderZones().back()), std::nullopt);
    // Pier and Dock remain.
    EXPECT_EQ(layer.BuilderZones().size(), 2u);
    // Deleting the folder ".." would have removed the parent of the world folder, and this file
    // with it.
    EXPECT_TRUE(fs::exists(folder / "tiles.json"));
}

TEST_F(Zones, ABuilderZonesCellsAreDrawnInMagentaAndAStrokeAddsAndRemovesThem)
{
    auto& layer = Make<BuildersZoneEditController>();
    layer.SetSavePath(folder);
    Build();
    for (int i = 0; i < 20; ++i)
        EXPECT_THAT(layer.CreateBuilderZone()->ID, ::testing::MatchesRegex("BuilderZone_(0|[1-9][0-9]{0,3})"));
    EXPECT_TRUE(layer.BuilderZones().empty()) << "a zone made is not listed";
    const auto harbour = Zone("Harbour", {"3_5"});
    ASSERT_EQ(layer.AddBuilderZone(harbour), std::nullopt);
    // A second zone with a listed id is refused, as the two would share one folder.
    EXPECT_NE(layer.AddBuilderZone(Zone("Harbour", {})), std::nullopt);
    EXPECT_TRUE(fs::is_directory(folder / "Harbour"));
    layer.BuildZone(harbour);
    ASSERT_EQ(layer.DrawnTiles(), 1u);
    engine::Node& cell = *Container("Builder Zone Tiles").Find("3_5");
    // Cell 3_5 lies in an odd row: x is 3 * 64 + 32 = 224 and y is 5 * 16 = 80.
    EXPECT_EQ(cell.Position(), Vec3(224, 80, -9000));
    EXPECT_EQ(cell.Get<engine::SpriteRenderer>()->GetColor(), Color(1, 0, 1, 0.4f));
    // EditTile returns whether the zone changed, so adding the same cell twice gives false. After
    // 3_5 is taken out, 1_1 is the one cell left, in the model and on screen.
    EXPECT_TRUE(layer.EditTile({1, 1}, true));
    EXPECT_FALSE(layer.EditTile({1, 1}, true));
    EXPECT_TRUE(layer.EditTile({3, 5}, false));
    EXPECT_THAT(harbour->TilesIds, ::testing::ElementsAre("1_1"));
    EXPECT_EQ(layer.DrawnTiles(), 1u);
    // Also empties the list, so that Zone0 below is the first zone and gets the first colour.
    EXPECT_EQ(layer.RemoveBuilderZone(*harbour), std::nullopt);
    EXPECT_FALSE(fs::exists(folder / "Harbour"));

    // Every zone shown (Ctrl+F11): zone i in the i-th colour of the six, the seventh in the first again.
    for (int i = 0; i < 7; ++i)
        ASSERT_EQ(layer.AddBuilderZone(Zone(fmt::format("Zone{}", i), {fmt::format("{}_0", i)})), std::nullopt);
    layer.ShowAll(true);
    ASSERT_EQ(layer.DrawnTiles(), 7u);
    const Color expected[] = {{1, 0, 1, 0.4f},          {1, 0, 0, 0.4f}, {0, 1, 1, 0.4f}, {0, 0, 1, 0.4f},
                              {1, 0.92f, 0.016f, 0.4f}, {1, 1, 1, 0.4f}, {1, 0, 1, 0.4f}};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(
            Container("Builder Zone Tiles").Find(fmt::format("{}_0", i))->Get<engine::SpriteRenderer>()->GetColor(),
            expected[i])
            << i;
    EXPECT_FALSE(layer.EditTile({1, 1}, true)) << "the view of every zone records nothing";
}

TEST_F(Zones, ALockZonesCellsAreMarkedGreyAndGiveTheirColourBackWhenTakenOut)
{
    // The lock zone layer colours ground tiles and decorations that belong to these two layers, so
    // they are made as well.
    auto& ground = Make<TileEditController>();
    auto& sorts = Make<SortObjectsEditController>();
    auto& locks = Make<LockeEditZoneController>();
    Build();
    auto model = locks.CreateLockZone("");
    // The generated id is a number below 1000. std::stoi throws if the id does not begin with one.
    EXPECT_LT(std::stoi(model->ID), 1000);
    ASSERT_TRUE(locks.AddLockZone(model));
    EXPECT_FALSE(locks.AddLockZone(locks.CreateLockZone(model->ID)));
    // The current zone has to be set before BuildLockZone(false), which opens that zone for
    // editing. Passing true shows all zones together instead.
    data.CurrentLockZone = locks.GetLockZone(model);
    locks.BuildLockZone(false);

    const Vec2 onPalm = Vec2(game::GeomUtils::GetTargetPosition({1, 1}));
    EXPECT_TRUE(locks.EditLockZoneTile(onPalm, true));
    EXPECT_FALSE(locks.EditLockZoneTile(onPalm, true)) << "a cell already in the zone";
    EXPECT_THAT(model->TilesIds, ::testing::ElementsAre("1_1"));
    game::WorldObject* palm = sorts.FindWorldObject("palm_1");
    ASSERT_NE(palm, nullptr);
    ASSERT_NE(palm->GetSpriteRenderer(), nullptr);
    EXPECT_EQ(palm->GetSpriteRenderer()->GetColor(), LockeEditZoneController::ZoneGrey);

    // A cell without ground gets the grey diamond, at the odd row's shifted place.
    EXPECT_TRUE(locks.EditLockZoneTile({}, true, "2_5"));
    const engine::Node* marker = Container("Lock Zone Tiles").Find("2_5");
    ASSERT_NE(marker, nullptr);
    // x is 2 * 64 + 32 = 160 and y is 5 * 16 = 80.
    EXPECT_EQ(marker->Position(), Vec3(160, 80, -9000));

    // Looks the tile up again on each call, so the same check works before and after the cell is
    // taken out.
    const auto groundColour = [&] { return ground.FindTileObjectByPosition({1, 1})->SpriteRenderer()->GetColor(); };
    EXPECT_EQ(groundColour(), LockeEditZoneController::ZoneGrey);
    EXPECT_TRUE(locks.EditLockZoneTile(onPalm, false));
    EXPECT_EQ(palm->GetSpriteRenderer()->GetColor(), LockeEditZoneController::White);
    EXPECT_EQ(groundColour(), LockeEditZoneController::White);
    EXPECT_FALSE(locks.EditLockZoneTile(onPalm, false)) << "a cell not in the zone";
    EXPECT_THAT(model->TilesIds, ::testing::ElementsAre("2_5"));

    // Except takes the decoration under the cursor out of the zone, white.
    locks.EditLockZoneTile(onPalm, true);
    // The mode decides what the same call acts on: the cell until now, the decoration under the
    // cursor from here. The cell was put back into the zone just before, so there is something to
    // except from.
    data.CurrentLockZone->Mode = LockZoneEditMode::Except;
    EXPECT_TRUE(locks.EditLockZoneTile(onPalm, true));
    EXPECT_THAT(model->Except, ::testing::ElementsAre("palm_1"));
    EXPECT_EQ(palm->GetSpriteRenderer()->GetColor(), LockeEditZoneController::White);

    // An excepted id naming nothing is dropped when the zone opens.
    model->Except.push_back("gone");
    // Clearing and building again reopens the zone, and that is when its ids are checked against
    // the world: palm_1 is found and stays, while the unknown id goes.
    locks.ClearLockZoneTiles();
    locks.BuildLockZone(false);
    EXPECT_THAT(model->Except, ::testing::ElementsAre("palm_1"));

    // Additional adds the decorations under the cursor, grey, out of Except; a right click takes them out, white.
    data.CurrentLockZone->Mode = LockZoneEditMode::Additional;
    EXPECT_TRUE(locks.EditLockZoneTile(onPalm, true));
    EXPECT_THAT(model->Additionals, ::testing::ElementsAre("palm_1"));
    EXPECT_TRUE(model->Except.empty());
    EXPECT_EQ(palm->GetSpriteRenderer()->GetColor(), LockeEditZoneController::ZoneGrey);
    EXPECT_TRUE(locks.EditLockZoneTile(onPalm, false));
    EXPECT_TRUE(model->Additionals.empty());
    EXPECT_EQ(palm->GetSpriteRenderer()->GetColor(), LockeEditZoneController::White);
    // Cell 3_0 has ground but no decoration, and this mode looks for decorations, so nothing
    // changes.
    EXPECT_FALSE(locks.EditLockZoneTile(Vec2(game::GeomUtils::GetTargetPosition({3, 0})), true)) << "nothing there";
}

TEST_F(Zones, GeneratedCloudsAreNamedAndCountedAndTheViewOfEveryZoneRecordsNothing)
{
    auto& ground = Make<TileEditController>();
    Make<SortObjectsEditController>();
    auto& locks = Make<LockeEditZoneController>();
    auto model = locks.CreateLockZone("cove");
    model->Type = game::LockZoneType::Cloud;
    model->TilesIds = {"0_0", "1_1", "2_2", "3_3"};
    auto stored = std::make_shared<game::LockZoneDecorModel>();
    // Has the form of a generated id, so the ids made later have to avoid it. Its sprite name
    // matches nothing, yet the cloud must be kept and counted as shown.
    stored->ID = "Clouds_0";
    stored->Name = "cloud_9_is_no_sprite";
    model->LockZoneDecorModels.push_back(stored);
    locks.AddLockZone(model);
    Build();
    EXPECT_EQ(locks.ShownClouds(), 1u);
    EXPECT_FALSE(Container("Lock Zone Tiles").IsActiveSelf());

    locks.BuildLockZone(true);
    EXPECT_EQ(locks.MarkedCells(), 4u);
    // The zone's colour: red, green and blue each up to a half, then red or green raised by a half; opaque.
    const Color tint = ground.FindTileObjectByPosition({1, 1})->SpriteRenderer()->GetColor();
    // The test does not know which channel was raised. For example, 0.2, 0.4, 0.1 with red raised
    // becomes 0.7, 0.4, 0.1: the larger of red and green is at least 0.5, and the smaller is at
    // most 0.5.
    EXPECT_TRUE(std::max(tint.r, tint.g) >= 0.5f && std::min(tint.r, tint.g) <= 0.5f && tint.b <= 0.5f && tint.a == 1)
        << tint.r << " " << tint.g << " " << tint.b << " " << tint.a;
    EXPECT_EQ(ground.FindTileObjectByPosition({2, 2})->SpriteRenderer()->GetColor(), tint) << "one colour a zone";
    data.CurrentLockZone = locks.GetLockZone(model);
    EXPECT_FALSE(locks.EditLockZoneTile({}, true, "3_0")) << "the view of every zone records nothing";
    // While all zones are shown, generating adds nothing either, even with a current zone set, so
    // the stored cloud stays alone.
    locks.GenerateClouds();
    EXPECT_EQ(model->LockZoneDecorModels.size(), 1u);

    locks.BuildLockZone(false);
    locks.GenerateClouds();
    // The number of clouds can vary, so an upper bound is checked: the stored one plus at most
    // three for each of the four cells, 13 in all.
    ASSERT_LE(model->LockZoneDecorModels.size(), 1u + 4 * 3);
    // insert reports false for an id already in the set, so a generated cloud that reuses Clouds_0
    // or another cloud's id fails here.
    std::set<std::string> ids;
    for (const auto& cloud : model->LockZoneDecorModels)
        EXPECT_TRUE(ids.insert(cloud->ID).second) << cloud->ID;
    EXPECT_EQ(stored->Name, "cloud_9_is_no_sprite") << "a name that finds no sprite is kept";
}

} // namespace
} // namespace editor
