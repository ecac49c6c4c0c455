/*
 * Checks the world editor from its pieces up to the whole application: the system pointers shared
 * by its controllers, the build of the layers with fakes in place of real ones, then a full editor
 * on a copied world. The whole-editor tests construct the driver, which makes the copy, change
 * files or take the folder's lock if the case needs it, and only then call Open. Errors that the
 * editor is to log are announced to the driver before the step that causes them.
 */
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "model/world/world_model.h"
#include "support/core/temporary_folder.h"
#include "support/engine/engine_driver.h"
#include "support/game/shipped_world_copy.h"
#include "world/objects/world_object.h"
#include "world/scene/kept_world.h"
#include "worldeditor/editor_core_application.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_resource_manager.h"
#include "worldeditor/editor_system_controller.h"
#include "worldeditor/editor_world_object_controller.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/save_controller.h"
#include "worldeditor/world_editor_controller.h"
#include "worldeditor/world_folder.h"
#include "worldeditor/world_view_controller.h"

#include <gmock/gmock.h>

#include <fstream>

namespace editor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(EditorHub, TheFirstWorkingStateAndDocumentHandedInAreKept)
{
    EditorData first;
    EditorData second;
    EditorModel document;
    BaseMonoController::SetSystemData(first);
    BaseMonoController::SetSystemData(second);
    BaseMonoController::SetSystemModel(document);
    EXPECT_EQ(BaseMonoController::EditorData(), &first);
    EXPECT_EQ(BaseMonoController::EditorModel(), &document);
    // The pointer is shared by the whole process, and the first one handed in is kept. Left in
    // place, it would outlive the local it points to and keep a later editor's data out.
    BaseMonoController::ForgetSystem();
    EXPECT_FALSE(BaseMonoController::EditorData()) << "outside an editor, as in the game, there is none";
}

/// A layer that puts `views` objects into its container, or fails.
class FakeLayer final : public BaseEditorWorldController {
public:
    FakeLayer(int views, bool fails) : _views(views), _fails(fails) {}

    // Takes the sort container whatever kind the layer is registered under, so the views of all
    // fakes land there. It has to be called before Build, which adds to that container.
    void SetContainers(const EditorContainers& containers) override { _container = containers.sortObjects; }
    Task<> Build() override
    {
        // Counted before the throw, so a build that fails still shows up as one attempt.
        ++builds;
        if (_fails)
            throw std::runtime_error("the sprites are gone");
        for (int i = 0; i < _views; ++i)
            _container->AddChild(fmt::format("View {}", i)).Add<game::BaseEditorObject>();
        // Makes Build a coroutine, so the exception above goes to the task's promise and not
        // straight out of the call.
        co_return;
    }
    // Removes nothing, so when old views are gone after a reload, that was not the layer's doing.
    void Clear() override { ++clears; }
    std::vector<game::BaseEditorObject*> GetObjectsByIndex(Vec2) const override { return {}; }

    int builds = 0;
    int clears = 0;

private:
    int _views;
    bool _fails;
    Ref<Node> _container;
};

TEST(EditorWorld, BuildsEveryLayerInItsFourteenContainersAndSkipsOneThatFailsAlone)
{
    support::EngineDriver driver;
    driver.Errors().Expect("build: a layer failed: the sprites are gone");
    Node& world = driver.Root().AddChild("World Container");
    WorldEditorController::Layers layers;
    layers[EditableType::Sort] = std::make_unique<FakeLayer>(2, false);
    layers[EditableType::Light] = std::make_unique<FakeLayer>(0, true);
    layers[EditableType::Tile] = std::make_unique<FakeLayer>(3, false);
    // Taken before the map is moved into the controller. The move hands over the owning pointers
    // but leaves the layers where they are, so these references hold while the controller lives.
    auto& sort = static_cast<FakeLayer&>(*layers[EditableType::Sort]);
    auto& light = static_cast<FakeLayer&>(*layers[EditableType::Light]);
    auto& tile = static_cast<FakeLayer&>(*layers[EditableType::Tile]);
    WorldEditorController editor(std::move(layers), world);
    WorldEditorBuildController& build = editor.BuildController();

    // Comes before the build, since the layers put their views into these containers.
    build.CreateContainers();
    driver.Await(build.BuildWorld());
    std::vector<std::string> names;
    for (const auto& child : world.Children())
        names.push_back(child->Name());
    EXPECT_THAT(names, ElementsAre("Tiles", "Borders", "Under Objects", "Under Water Objects", "Sort Objects",
                                   "Above Objects", "Lock Zone Tiles", "Builder Zone Tiles", "Way points",
                                   "Key Objects", "Light", "Sounds", "Roofs", "Prefabs"));
    EXPECT_EQ(build.Container("Tiles").LocalPosition().z, 9999);
    EXPECT_EQ(build.Container("Under Water Objects").LocalPosition().z, 11000);
    EXPECT_EQ(build.Container("Roofs").LocalPosition().z, -9000);
    EXPECT_TRUE(build.Container("Tiles").Get<engine::SpriteBatch>()) << "the ground is drawn in batches";
    EXPECT_EQ(sort.builds, 1);
    EXPECT_EQ(light.builds, 1);
    EXPECT_EQ(tile.builds, 1) << "built after the layer that failed";
    // Two views from the sort layer, none from the failed one and three from the tile layer.
    EXPECT_EQ(editor.InstantiatedObjects().size(), 5u);

    // Run twice so that leftovers would pile up: views kept from earlier builds would make 10,
    // then 15. The light layer fails again on each reload, so its error is expected each time.
    for (int reload = 1; reload <= 2; ++reload) {
        driver.Errors().Expect("build: a layer failed");
        driver.Await(build.HandlerReload());
        driver.Step();
        EXPECT_EQ(world.ChildCount(), 14);
        EXPECT_EQ(editor.InstantiatedObjects().size(), 5u) << "only the views of the new build";
        // One clear for each reload, which also shows that the first build cleared nothing.
        EXPECT_EQ(sort.clears, reload);
    }
}

TEST(EditorWorld, FindsTheKindOfAModelByItsExactClass)
{
    support::EngineDriver driver;
    // No layers are given: finding a model's kind works without them, while asking for a layer's
    // controller throws.
    WorldEditorController editor(WorldEditorController::Layers{}, driver.Root());
    EXPECT_EQ(editor.GetEditorType(game::LightModel()), EditableType::Light);
    EXPECT_EQ(editor.GetEditorType(game::SortObjectModel()), EditableType::Sort);
    EXPECT_EQ(editor.GetEditorType(game::DisappearanceObjectModel()), EditableType::Roof);
    EXPECT_THROW(editor.GetEditorType(game::BaseUnderRoofLightModel()), std::out_of_range)
        << "a light under a roof is of another class";
    EXPECT_THROW(editor.GetController(EditableType::Tile), std::out_of_range);
}

/// The editor on a copy of the shipped world, run on the test driver's clock.
class EditorDriver : public support::EngineDriver {
public:
    // The copy is made here and not in Open, so a test can change its files in between.
    EditorDriver() { folder = support::CopyShippedWorld(temporary.Path()); }

    void Open()
    {
        application = std::make_unique<EditorCoreApplication>(EditorCoreApplication::Options{folder, {}});
        // Waits for either outcome, since an editor that cannot open sets an exit code and never
        // reports a built world.
        WaitUntil([&] { return application->IsBuilt() || application->ExitCode() != 0; });
    }

    // Only for an editor that opened; after a failed start there is no system controller to
    // dereference.
    IEditorSystemController& System() { return *application->SystemController(); }
    Camera& MainCamera() { return *application->Scene()->Find("WorldCamera")->Get<Camera>(); }

    // Declared first and so destroyed last: the application working in this folder is gone before
    // the folder's owner is.
    support::TemporaryFolder temporary;
    fs::path folder;
    std::unique_ptr<EditorCoreApplication> application;
};

TEST(Editor, OpensTheWorldFolderAndBuildsItsWorld)
{
    EditorDriver editor;
    editor.Open();
    ASSERT_TRUE(editor.application->IsBuilt());
    EXPECT_EQ(editor.application->ExitCode(), 0);
    EXPECT_EQ(editor.Require("WorldEditor/World Container").ChildCount(), 14);
    EXPECT_GT(editor.System().EditorModel().WorldModel().Tiles.size(), 1000u);
    EXPECT_EQ(BaseMonoController::EditorModel(), &editor.System().EditorModel());
}

TEST(Editor, MakesEachKindOfItsTableFromItsTemplateAndRefusesAKindWithout)
{
    EditorDriver editor;
    editor.Open();
    const EditorWorldObjectController& templates = editor.System().WorldObjectController();
    ASSERT_FALSE(templates.WorldObjects().empty());
    Node& parent = editor.Root().AddChild("Made");
    for (const auto& [kind, from] : templates.WorldObjects()) {
        SCOPED_TRACE(EnumName(kind));
        EXPECT_NO_THROW(templates.InstantiateGameObject(kind, parent));
    }
    EXPECT_EQ(parent.ChildCount(), int(templates.WorldObjects().size()));
    EXPECT_THROW(templates.InstantiateGameObject(EDITOR_WORLD_OBJECT::Maevin_Rain, parent), std::out_of_range);

    editor.Errors().Allow("нет такого компонента/объекта");
    // The object is made first and only then asked for a camera, which it lacks, so the throw
    // leaves it under the parent. The kind refused above made nothing, hence just one more child.
    EXPECT_THROW(templates.InstantiatePrefab<Camera>(EDITOR_WORLD_OBJECT::SortObject, parent), std::runtime_error);
    EXPECT_EQ(parent.ChildCount(), int(templates.WorldObjects().size()) + 1) << "the object stays";
}

TEST(Editor, TheCameraPansPointForPointAndZoomsAboutTheCursorOutToTheWholeIsland)
{
    EditorDriver editor;
    editor.Open();
    Camera& camera = editor.MainCamera();
    WorldViewController& view = editor.System().WorldController().WorldViewController();
    const float widest = camera.View().Size().y;
    EXPECT_FLOAT_EQ(widest, view.MaxSize()) << "it opens on the whole island";

    // In by three notches about a point off the middle: that point stays under the cursor.
    const Vec2 cursor{900, 200};
    editor.MovePointer(cursor);
    const Vec2 under = camera.ScreenToWorld(cursor);
    editor.Wheel(3);
    editor.Step();
    // Each notch divides the view's height by 1.1, so three divide it by 1.331: a view 1000 high
    // would become about 751.
    EXPECT_NEAR(camera.View().Size().y, widest / std::pow(1.1f, 3.f), 0.5f);
    EXPECT_NEAR(glm::distance(camera.ScreenToWorld(cursor), under), 0, 0.5f);

    // A middle drag takes the world with the pointer.
    const Vec2 from{640, 360};
    const Vec2 grabbed = camera.ScreenToWorld(from);
    editor.MovePointer(from);
    editor.GetEngine().Handle(engine::MouseButtonChanged{from, engine::MouseButton::Middle, true});
    editor.Step();
    const Vec2 to{500, 420};
    editor.MovePointer(to);
    editor.Step();
    editor.GetEngine().Handle(engine::MouseButtonChanged{to, engine::MouseButton::Middle, false});
    editor.Step();
    EXPECT_NEAR(glm::distance(camera.ScreenToWorld(to), grabbed), 0, 0.5f);

    // Out as far as it goes: the whole island, no further.
    editor.Wheel(-40);
    editor.Step();
    // Forty notches out against three in would go far past the island, so the size must have
    // stopped at its limit.
    EXPECT_FLOAT_EQ(camera.View().Size().y, view.MaxSize());

    // A panel brings a point into view in a second, eased in and out.
    const Vec3 start = camera.GetNode().Position();
    // The second argument shifts the target along x, so the camera ends at 1000 + 100 = 1100. The
    // point's own z of 7 is not used; the camera keeps its depth.
    auto move = view.MoveCameraToPoint({1000, 500, 7}, 100);
    editor.Advance(0.5);
    const Vec2 halfway = Vec2(camera.GetNode().Position());
    EXPECT_NEAR(halfway.x, (start.x + 1100) / 2, 60) << "half the way at half the time, within a frame";
    editor.Await(std::move(move));
    EXPECT_EQ(camera.GetNode().Position(), Vec3(1100, 500, start.z));
}

TEST(Editor, CPutsTheCellAndThePointUnderTheCursorOnTheClipboardAndTheStatusLine)
{
    EditorDriver editor;
    editor.Open();
    editor.MovePointer(editor.ToScreen({1600, 640}));
    editor.GetEngine().Handle(engine::KeyChanged{engine::Key::C, true});
    editor.Step();
    // The cell comes first, then the world point with one decimal. Here 1600 / 64 = 25 and 640 /
    // 16 = 40.
    EXPECT_EQ(editor.GetDesktop().Clipboard(), "25_40 (1600.0, 640.0)");
    EXPECT_EQ(editor.System().EditorData().Status(), "25_40 (1600.0, 640.0)");
}

TEST(Editor, ATileFileMissingACommaIsNamedWithItsPlaceAndNothingIsSavedOverTheWorld)
{
    EditorDriver editor;
    editor.Errors().Expect("The world editor cannot open. tiles.json: line ");
    std::ifstream in(editor.folder / "tiles.json", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const auto comma = text.find("},\n");
    ASSERT_NE(comma, std::string::npos);
    // The search gives the place of the brace, so the comma is one further: found at 50, the
    // character at 51 goes.
    text.erase(comma + 1, 1);
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // editor opens it.
    std::ofstream(editor.folder / "tiles.json", std::ios::binary) << text;

    editor.Open();
    EXPECT_EQ(editor.application->ExitCode(), 1);
    EXPECT_FALSE(editor.application->SystemController()) << "no document to save over the world";
    const Node& reason = editor.WaitFor("WorldEditorFailure/StartFailure/Frame/Reason");
    // The pattern must fit the whole text, but leaves the numbers open, so it does not depend on
    // where the first comma of the world's file stands.
    EXPECT_THAT(reason.Get<engine::Label>()->Text(), testing::MatchesRegex("tiles\\.json: line [0-9]+, column [0-9]+"));
    editor.Tap("WorldEditorFailure/StartFailure/Frame/Quit");
    EXPECT_TRUE(editor.GetEngine().IsQuitRequested());
}

TEST(Editor, ASecondEditorOnTheFolderIsRefused)
{
    EditorDriver editor;
    editor.Errors().Expect("Another editor has");
    // Has to be held before Open and until the test ends; it plays the part of the first editor.
    const WorldFolderLock first(editor.folder);
    editor.Open();
    EXPECT_EQ(editor.application->ExitCode(), 1);
    EXPECT_THAT(editor.WaitFor("WorldEditorFailure/StartFailure/Frame/Reason").Get<engine::Label>()->Text(),
                HasSubstr("Another editor has"));
}

TEST(Editor, ADecorationNamingNoSpriteShowsTheCheckerIsLoggedOnceAndIsSavedBackUnchanged)
{
    EditorDriver editor;
    const fs::path file = editor.folder / "sortObjects.json";
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const auto name = text.find("\"Name\": \"");
    ASSERT_NE(name, std::string::npos);
    // Skips the nine characters of the key and the opening quote: a key found at 100 has its value
    // at 109. The replacement then runs up to the closing quote.
    const auto start = name + std::string_view("\"Name\": \"").size();
    text.replace(start, text.find('"', start) - start, "no_such_sprite");
    std::ofstream(file, std::ios::binary) << text;

    int told = 0;
    // Installed before Open, because the world's build already asks for the missing sprite. The
    // counter then covers that and both requests below.
    const engine::ErrorHook hook([&](const std::string& message, const std::string&) {
        told += message.find("No sprite no_such_sprite") != std::string::npos;
    });
    editor.Errors().Expect("No sprite no_such_sprite (sortObjects.json [");
    editor.Open();
    EditorResourceManager& resources = editor.System().EditorResourceManager();
    const auto shown = editor.Await(resources.GetSpriteAsset("no_such_sprite"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown, resources.MissingTexture());
    EXPECT_EQ(shown->name, EditorResourceManager::MissingTextureName);
    EXPECT_EQ(resources.LoadSprite("no_such_sprite"), resources.MissingTexture());
    EXPECT_EQ(told, 1) << "once, however often it is asked for";
    // Asking for a tile's picture among the wrong type of sprites throws; the checker does not
    // stand in here.
    EXPECT_THROW(resources.GetAtlasSprite("tile_grass_0", SpriteTypes::Other), std::out_of_range);
    ASSERT_TRUE(resources.GetSpriteModelAsset("deco_barrel_0")) << "the packs' sprites are measured";
    EXPECT_TRUE(resources.GetAtlasSprite("tile_grass_0", SpriteTypes::Tile));

    ASSERT_TRUE(editor.System().SaveController().Save());
    std::ifstream saved(file, std::ios::binary);
    // Compared byte for byte, with both reads in binary, so the formatting must survive the save
    // as well as the name.
    EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(saved)), {}) == text) << "its name is kept";
}

TEST(Editor, StartGameRestartsWithoutTheEditorOnItsWorldFolder)
{
    // The editor's switch goes, and so does the old folder flag with its value. Other arguments
    // stay, and the new folder is added at the end.
    EXPECT_THAT(
        EditorCoreApplication::GameArguments({"-worldeditor", "-worldfolder", "/old", "-editormode"}, "/x/world"),
        ElementsAre("-editormode", "-worldfolder", "/x/world"));
}

} // namespace
} // namespace editor
