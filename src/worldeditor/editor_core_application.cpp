/*
 * Opens the world editor on one world folder and ties its services together. Start loads the
 * resources, locks and reads the folder, and then publishes the hub, from which MakeServices,
 * MakeScene and ConnectInput each take what the step before them made; the panels and the built
 * world come last. From then on EditorFrame steps the input and the saving once a frame, and input
 * signals run handlers that hold references into the hub. The hub must therefore outlive the
 * scene, which the destructor sees to. A folder that cannot be opened ends in Fail, with no hub
 * published.
 */
#include "worldeditor/editor_core_application.h"

#include "core/dispatch/coroutine_helper.h"
#include "core/dispatch/event_aggregator.h"
#include "core/hub.h"
#include "core/resources/resource_manager.h"
#include "core/restart.h"
#include "engine/input/input.h"
#include "engine/json/fields.h"
#include "engine/json/json_reader.h"
#include "engine/platform/engine.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "gui/windows/start_failure_window.h"
#include "model/world/world_model.h"
#include "world/atmosphere/global_effect_system.h"
#include "world/atmosphere/water_controller.h"
#include "world/characters/characters_controller.h"
#include "world/ground/geom_utils.h"
#include "world/ground/tile_brushes.h"
#include "world/scene/dont_destroy_world_controller.h"
#include "world/scene/map_config.h"
#include "world/scene/map_vfx_controller.h"
#include "world/scene/world_layers.h"
#include "world/scene/world_object_controller.h"
#include "world/scene/world_progress.h"
#include "worldeditor/day_time_controller.h"
#include "worldeditor/drag_helper_controller.h"
#include "worldeditor/drawing/draw_mode.h"
#include "worldeditor/editor_characters_controller.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_resource_manager.h"
#include "worldeditor/editor_system_controller.h"
#include "worldeditor/editor_world_object_controller.h"
#include "worldeditor/input_controller.h"
#include "worldeditor/layers/grid_controller.h"
#include "worldeditor/layers/key_objects_edit_controller.h"
#include "worldeditor/layers/prefab_objects_edit_controller.h"
#include "worldeditor/layers/sort_objects_edit_controller.h"
#include "worldeditor/layers/tile_edit_controller.h"
#include "worldeditor/layers/tile_stroke.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/objects_input_controller.h"
#include "worldeditor/panels/editor_interface.h"
#include "worldeditor/panels/editor_view_manager.h"
#include "worldeditor/path_input.h"
#include "worldeditor/save_controller.h"
#include "worldeditor/world_editor_controller.h"
#include "worldeditor/world_folder.h"
#include "worldeditor/world_view_controller.h"
#include "worldeditor/zone_input.h"

#include <fmt/format.h>

#include <algorithm>

namespace editor {
namespace {

/// What the editor loads: the world's art, sounds and templates, and the editor's own.
const std::vector<game::GroupTypes> EditorGroups{game::GroupTypes::core,
                                                 game::GroupTypes::configs,
                                                 game::GroupTypes::gui,
                                                 game::GroupTypes::keyObjects,
                                                 game::GroupTypes::default_keyObjects,
                                                 game::GroupTypes::default_sound,
                                                 game::GroupTypes::editor};

/// What the world's scene sets for its layers, read from its template, which the editor never shows: the map's
/// settings and the ground's brushes.
struct WorldSceneSettings {
    // Binds each field to the key of the same name under the template's WorldController, from
    // which ReadWorldSceneSettings populates the struct.
    static void Describe(Fields<WorldSceneSettings>& fields)
    {
        fields.Add("config", &WorldSceneSettings::config);
        fields.Add("brushes", &WorldSceneSettings::brushes);
        fields.Add("globalEffectConfig", &WorldSceneSettings::globalEffectConfig);
        fields.Add("charactersConfig", &WorldSceneSettings::charactersConfig);
        fields.Add("vfxDictionary", &WorldSceneSettings::vfxDictionary);
    }

    game::MapConfig config;
    std::vector<std::shared_ptr<game::WorldEditorBrushConfig>> brushes;
    game::GlobalEffectConfig globalEffectConfig;
    game::CharactersConfig charactersConfig;
    game::MapVFXController::VFXDictionary vfxDictionary;
};

// Reads the settings out of the expanded template without instantiating it, so no node of the
// world's scene comes to be. A template without a WorldController throws, since the layers cannot
// be made without its settings.
WorldSceneSettings ReadWorldSceneSettings()
{
    constexpr std::string_view Scene = "World";
    WorldSceneSettings settings;
    const engine::Json* controller = engine::Stage::Current().Templates().Expanded(Scene).Find("WorldController");
    if (!controller)
        throw std::runtime_error("the world's scene has no WorldController");
    engine::PopulateJson(settings, *controller, {.file = Scene});
    // Every brush is initialised here, before MakeScene hands the list to the working state and
    // the layers.
    for (const auto& brush : settings.brushes)
        brush->Init();
    return settings;
}

/// Steps the editor once a frame, from its scene.
class EditorFrame final : public Component {
public:
    explicit EditorFrame(std::function<void()> step) : _step(std::move(step)) {}

private:
    void Update() override { _step(); }

    std::function<void()> _step;
};

/// The one cell of the ground under a world point, and the point: "25_40 (1600.0, 640.0)".
std::string CoordsText(Vec2 world)
{
    const Vec2 cell = game::GeomUtils::CalcTileIndex({world, 0});
    return fmt::format("{}_{} ({:.1f}, {:.1f})", int(cell.x), int(cell.y), world.x, world.y);
}

/// Where the island lies: the box around its ground, which the widest view shows.
Rect IslandBounds(const game::WorldModel& world)
{
    // A world without ground has no first tile to start the box from, so it gets a square of 2000
    // units around the origin.
    if (world.Tiles.empty())
        return {{-1000, -1000}, {1000, 1000}};
    // The box starts at the first tile and not at zero, or an island far from the origin would be
    // given a box stretching back to it.
    Rect bounds{world.Tiles.front()->Position, world.Tiles.front()->Position};
    for (const auto& tile : world.Tiles)
        bounds = bounds.Joined({tile->Position, tile->Position});
    constexpr float Margin = 128;
    // Tile positions are points, so the margin is added on all sides. Tiles from (0, 0) to (1000,
    // 500) give a box from (-128, -128) to (1128, 628).
    return {bounds.min - Vec2(Margin), bounds.max + Vec2(Margin)};
}

/// Where the preview character stands: in the sea just west of the island, halfway up it, within the camera's reach.
Vec3 CharacterSpot(Rect island)
{
    // The box already reaches 128 beyond the westernmost tile position, so 64 in from its edge is
    // still 64 west of that tile. The box from (-128, -128) to (1128, 628) gives x = -64 and y =
    // 250.
    const Vec2 spot{island.min.x + 64, (island.min.y + island.max.y) / 2};
    // Depth equals height, the same rule that ModelController keeps while the character walks.
    return {spot, spot.y};
}

/// One preview character for each of the world's characters, by its id without the templates' prefix.
std::vector<PersonageModel> PreviewPersonages(const game::CharactersConfig& config)
{
    std::vector<PersonageModel> personages;
    for (std::string_view name : config.characters) {
        // "Character_Smith" becomes "Smith", and EditorCharactersController::TemplateOf puts the
        // prefix back when it instantiates the template. A name without the prefix is kept whole.
        if (name.starts_with("Character_"))
            name.remove_prefix(std::string_view("Character_").size());
        personages.push_back({.ID = std::string(name)});
    }
    return personages;
}

} // namespace

/// The hub: owns the document, the working state and every service, in the order in which they are made.
class EditorSystemController final : public IEditorSystemController {
public:
    editor::EditorModel& EditorModel() const override { return *model; }
    editor::EditorData& EditorData() const override { return *data; }
    editor::SaveController& SaveController() const override { return *save; }
    editor::EditorResourceManager& EditorResourceManager() const override { return *resources; }
    editor::WorldEditorController& WorldEditorController() const override { return *worldEditor; }
    EditorWorldObjectController& WorldObjectController() const override { return *templates; }
    editor::WorldController& WorldController() const override { return *world; }
    editor::EditorCoreApplication& EditorCoreApplication() const override { return application; }
    editor::EditorCharactersController& EditorCharactersController() const override { return *characters; }

    explicit EditorSystemController(editor::EditorCoreApplication& owner) : application(owner) {}

    editor::EditorCoreApplication& application;
    /// The world's event bus, which the day-time system listens on; the editor's hub holds nothing else of the game's.
    std::unique_ptr<game::ISystemController> events;
    // Members are destroyed in the reverse of this order, so the document and the working state
    // outlive the services below that were given references to them. Keep a new member after
    // everything it refers to.
    std::unique_ptr<editor::EditorModel> model;
    std::unique_ptr<editor::EditorData> data;
    std::unique_ptr<editor::SaveController> save;
    std::unique_ptr<game::ResourceManager> gameResources;
    std::unique_ptr<editor::EditorResourceManager> resources;
    // A component of the editor's scene, which the scene owns; the hub only refers to it.
    Ref<EditorWorldObjectController> templates;
    std::unique_ptr<editor::WorldController> world;
    // Kept as long as the hub and declared ahead of the layers and the map effects, which are made
    // from its settings.
    WorldSceneSettings worldScene;
    std::unique_ptr<game::DocumentProgress> progress;
    std::unique_ptr<game::WorldLayers> layers;
    std::unique_ptr<editor::WorldEditorController> worldEditor;
    std::unique_ptr<InputController> input;
    std::unique_ptr<ObjectsInputController> objects;
    std::unique_ptr<PathInput> paths;
    std::unique_ptr<TileStroke> tileStroke;
    std::unique_ptr<DrawMode> drawMode;
    std::unique_ptr<EditorInterface> panels;
    std::unique_ptr<editor::EditorCharactersController> characters;
    /// The dust and leaves of a part's animation played on the map, in pools of the editor's own.
    std::unique_ptr<game::MapVFXController> mapEffects;
};

EditorCoreApplication::EditorCoreApplication(Options options) : _options(std::move(options))
{
    engine::Engine::Current().SetTargetFrameRate(60);
    // Start is a coroutine that first waits for the resource groups, so SystemController() may
    // still be null once the constructor has returned.
    Start();
}

EditorCoreApplication::~EditorCoreApplication()
{
    // The scene goes first, because its components hold references into the hub: EditorFrame's
    // step, for one, uses the input and the save controller. Resetting the hub earlier would leave
    // them dangling while the nodes are torn down.
    engine::Engine::Current().ClearScene();
    BaseMonoController::ForgetSystem();
    _systemController.reset();
}

IEditorSystemController* EditorCoreApplication::SystemController() const
{
    return _systemController.get();
}

// Null until Start has published the hub, and still null after that until MakeServices has made
// the input, so callers must check it.
InputController* EditorCoreApplication::InputController() const
{
    return _systemController ? _systemController->input.get() : nullptr;
}

void EditorCoreApplication::Fail(const std::string& reason)
{
    Log::Error("The world editor cannot open. {}", reason);
    // Every reason is logged, but only the first opens a window; the exchange sets the flag before
    // the window is tried, so a failure in showing it cannot lead to a second one.
    if (std::exchange(_failed, true))
        return;
    try {
        Node& failure = engine::Instantiate("WorldEditorFailure", engine::Stage::Current().Root());
        failure.Find("StartFailure")->Require<game::StartFailureWindow>().Show(reason);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // Without the window there is nothing on the screen to read or to close, so the
        // application quits and the log alone keeps the reason.
        engine::Engine::Current().RequestQuit();
    }
}

// Makes everything in the order in which the parts need each other, waiting twice: for the
// resource groups and for the build of the world. Only a WorldFolderError is caught and shown
// through Fail; any other exception leaves through the task.
Task<> EditorCoreApplication::Start()
{
    // The interface's words and the failure window come first, so that even a refusal can be read.
    auto system = std::make_unique<EditorSystemController>(*this);
    system->events = std::make_unique<game::ISystemController>();
    system->events->Create<game::EventAggregator>();
    system->gameResources = std::make_unique<game::ResourceManager>();
    co_await system->gameResources->LoadGroups(EditorGroups);

    // The document, whole or not at all: an editor opened on part of a world would save the rest away.
    system->model = std::make_unique<EditorModel>();
    // The lock is taken before the folder is read, and a WorldFolderError from either ends the
    // start. The hub is still a local here, so SystemController() stays null after the return.
    try {
        _lock = std::make_unique<WorldFolderLock>(_options.worldFolder);
        for (const std::string& key : OpenWorldFolder(_options.worldFolder, *system->model))
            Log::Warning("passed over: {}", key);
    } catch (const WorldFolderError& error) {
        Fail(error.what());
        co_return;
    }

    // The working state and the hub, before any node of the scene.
    system->data = std::make_unique<EditorData>();
    // The editor opens such a world, so that it can be mended; each repeated id is named.
    for (const std::string& line : RepeatedIds(system->model->WorldModel())) {
        Log::Error("{}", line);
        system->data->SetStatus(line);
    }
    // The steps below reach the hub through this member and not through the local, so it has to be
    // set before them.
    _systemController = std::move(system);
    BaseMonoController::SetSystemData(*_systemController->data);
    BaseMonoController::SetSystemModel(*_systemController->model);

    // The order is fixed: the scene's layers and handlers need the resources and the input, and
    // ConnectInput needs the layers, the views and the scene. The panels take the scene and the
    // input and come after all three, so handlers connected earlier must allow for panels that are
    // still null.
    MakeServices();
    MakeScene();
    ConnectInput();
    _systemController->panels = std::make_unique<EditorInterface>(*_scene, *_systemController->input);
    // What the panels hide of the world, the grid leaves out, and the world's cameras draw only the rest: the water,
    // the ground and at night the light map and its tint beneath the panels cost a software renderer their pixels for
    // nothing.
    EditorViewManager& views = _systemController->panels->ViewManager();
    if (Node* node = _scene->Find("Grid"))
        if (auto* grid = node->Get<GridController>())
            views.Drawn.Connect(grid, [grid](const std::vector<engine::Rect>& hidden) { grid->SetHidden(hidden); });
    // The template has to hold both cameras, while the grid above and the water below may be
    // missing.
    for (const char* name : {"WorldCamera", "LightCamera"}) {
        Camera& camera = _scene->Find(name)->Require<Camera>();
        views.Drawn.Connect(&camera, [&camera](const std::vector<engine::Rect>& hidden) {
            // The boxes are worked out from the screen's size at the time of each signal, so they
            // follow a window that has been resized.
            camera.SetScissor(GridController::UncoveredBoxes(engine::Screen::Current().Size(), hidden));
        });
    }

    WorldEditorBuildController& build = _systemController->worldEditor->BuildController();
    // The containers are made ahead of the build, so that the "Tiles" container exists when the
    // sea is given its ground below, before any tile is laid.
    build.CreateContainers();
    // The sea is laid only where the ground leaves it seen, as in the game.
    if (Node* water = _scene->Find("Water"))
        if (auto* sea = water->Get<game::WaterController>())
            if (auto* ground = build.Container("Tiles").Get<engine::SpriteBatch>())
                sea->SetGround(*ground);
    // Everything after this line runs only when the whole world has been built, so _built is not
    // set while the build is still under way.
    co_await build.BuildWorld();
    _built = true;
    engine::Engine& engine = engine::Engine::Current();
    // The handler disconnects itself at its first call, so the line is logged once, for the first
    // frame presented after the build, and not for every frame.
    engine.Presented.Connect(this, [&engine, this] {
        engine.Presented.Disconnect(this);
        Log::Info("the editor shows its world");
    });
}

// Makes the services that need no scene. The hub must already hold the document, the working state
// and the game's resources, since the save controller and the resource manager are built on them.
void EditorCoreApplication::MakeServices()
{
    EditorSystemController& system = *_systemController;
    system.save = std::make_unique<SaveController>(_options.worldFolder, *system.data, *system.model);
    // The file holds the packs under the key by which the game's configuration names them.
    const engine::Json packsFile =
        engine::Json::Parse(system.gameResources->RequireDataFile("expansionsAssets.json"), "expansionsAssets.json");
    game::ExpansionsModel expansions;
    // The file's name is passed along so that a reading error can say where it arose.
    const engine::JsonReader packsReader(packsFile, {.file = "expansionsAssets.json"});
    if (const auto packs = packsReader.Find("ExpansionsModel"))
        packs->Read(expansions);
    else
        packsReader.Fail("has no ExpansionsModel");
    system.resources = std::make_unique<EditorResourceManager>(*system.gameResources, expansions.ExpansionAssetsModels);
    system.resources->CheckDocument(*system.model);
    // This file and the next are optional, and without them their step is passed over. The packs'
    // file above is asked for with RequireDataFile instead, because the resource manager is
    // constructed from it.
    if (const std::optional<std::string> folders = system.gameResources->getDataFile("spriteFolders.json"))
        system.resources->ReadFolderSprites(*folders);
    if (const std::optional<std::string> assets = system.gameResources->getDataFile("assetConfig.json"))
        system.resources->ReadAssetConfig(*assets);
    // Made here because three later steps use it: EditorFrame steps it, ConnectInput connects to
    // its signals, and the panels are constructed with it.
    system.input = std::make_unique<editor::InputController>();
}

// Instantiates the editor's scene and builds on it what needs a camera or a node: the layers, the
// day time, the view, the effects and the preview character. It ends by adding the component that
// drives the editor each frame.
void EditorCoreApplication::MakeScene()
{
    EditorSystemController& system = *_systemController;
    Node& scene = engine::Instantiate("WorldEditor", engine::Stage::Current().Root());
    _scene = scene;
    system.templates = scene.Require<EditorWorldObjectController>();
    Camera& camera = scene.Find("WorldCamera")->Require<Camera>();
    // GeomUtils gets the world's camera before the layers are made and before CoordsText asks it
    // for a cell.
    game::GeomUtils::init(&camera);
    system.world = std::make_unique<WorldController>(camera);

    // The world's own scene lends its table of templates, its map settings and its brushes; it is never shown.
    system.worldScene = ReadWorldSceneSettings();
    // The working state and the layers' context below are filled from this one list, so both offer
    // the same brushes in the same order.
    system.data->Brushes = {system.worldScene.brushes.begin(), system.worldScene.brushes.end()};
    const game::MapConfig& map = system.worldScene.config;
    system.progress = std::make_unique<game::DocumentProgress>();
    // The context refers to the document, the progress and the resources, so all of them have to
    // exist by now. Its designated initialisers must keep the order in which Context declares its
    // members.
    system.layers = std::make_unique<game::WorldLayers>(game::WorldLayers::Context{
        .document = system.model->WorldModel(),
        .progress = *system.progress,
        .templates = scene.Find("World Templates")->Require<game::WorldObjectController>(),
        .resources = *system.gameResources,
        .sprites = *system.resources,
        .presets = system.model->AnimationPresetModel(),
        .map = map,
        .brushes = {system.worldScene.brushes.begin(), system.worldScene.brushes.end()},
    });
    system.worldEditor = std::make_unique<WorldEditorController>(
        EditorLayerContext{*system.layers, *system.model, *system.data, system.resources.get(),
                           system.gameResources.get(), _options.worldFolder},
        *scene.Find("World Container"));
    camera.SetClearColor(map.ColorOfBackgound());

    // The island opens at day; each build hands the day-time system its new lights.
    auto& dayTime = scene.Add<DayTimeController>(system.worldScene.globalEffectConfig, system.layers->LightController(),
                                                 camera, scene.Find("LightCamera")->Require<Camera>(), *system.data);
    WorldEditorBuildController& build = system.worldEditor->BuildController();
    // Connected before Start awaits the first build, so that the first lights are followed as well
    // as those of later builds.
    build.Built.Connect(&dayTime, [&dayTime, &build] { dayTime.Follow(build.Container("Light")); });

    WorldViewController& view = system.world->WorldViewController();
    const Rect island = IslandBounds(system.model->WorldModel());
    view.SetWorldBounds(island);
    // The bounds are set first, since the widest view is the one that shows them.
    view.ShowWholeWorld();
    // The host of the routines that the world's effects start, as the game has one.
    scene.Add<game::CoroutineHelper>();
    system.mapEffects = std::make_unique<game::MapVFXController>(system.worldScene.vfxDictionary);
    Node& effects = scene.AddChild("Map Effects");
    // Nodes added in code take the layer of "World Container", as the character's spot and the
    // drag preview do, so that they lie on the same layer as the world.
    effects.SetLayer(scene.Find("World Container")->Layer());
    system.mapEffects->Keep(effects.Add<game::DontDestroyWorldController>());
    // The cast is to a reference, so a controller of another class registered under this type
    // would throw std::bad_cast here and not pass unnoticed. The same holds for the casts in
    // ConnectInput.
    if (system.worldEditor->HasController(EditableType::KeyObject))
        dynamic_cast<KeyObjectsEditController&>(system.worldEditor->GetController(EditableType::KeyObject))
            .SetMapEffects(*system.mapEffects);
    // The preview characters are the world's, seeded afresh at each opening.
    system.model->Personages() = PreviewPersonages(system.worldScene.charactersConfig);
    Node& spot = scene.AddChild("Character Spot");
    spot.SetLayer(scene.Find("World Container")->Layer());
    spot.SetPosition(CharacterSpot(island));
    // The personages have to be seeded by now, because ChangeCharacter looks each id up in the
    // document and shows nothing for one that is not there.
    system.characters =
        std::make_unique<editor::EditorCharactersController>(editor::EditorCharactersController::Context{
            .characterContainer = spot,
            .view = view,
            .document = *system.model,
            .data = *system.data,
            .keysFree =
                [&system] {
                    const engine::Input& keys = engine::Input::Current();
                    // With Control held a letter is part of a shortcut, and in a text field it is
                    // text, so neither may walk the character. `typing` is an optional callback,
                    // and while it is unset nothing counts as typed into.
                    return !keys.IsHeld(engine::Key::Control) && !(system.input->typing && system.input->typing());
                },
        });
    // The input is stepped before the saving, so a change made by this frame's input is already in
    // the document when the save controller ticks. The capture refers to the hub object itself and
    // not to the local name, so it stays valid after MakeScene returns.
    scene.Add<EditorFrame>([&system] {
        system.input->Step(engine::Input::Current(), engine::Now());
        system.save->Tick(engine::DeltaTime());
    });
}

// Connects the input's signals to the views, the layers and the save controller, and makes the
// helpers that turn pointer events into edits. The handlers keep references to the hub's objects,
// so it must run after MakeScene and before the hub goes.
void EditorCoreApplication::ConnectInput()
{
    EditorSystemController& system = *_systemController;
    editor::InputController& input = *system.input;
    WorldViewController& view = system.world->WorldViewController();
    // Asked for at each call and not stored, so zooming, copying coordinates and deleting work at
    // the place where the pointer is when the signal comes.
    const auto pointer = [] { return engine::Input::Current().PointerPosition(); };

    input.cameraDown.Connect(this, [&view](Vec2 at) { view.BeginPan(at); });
    input.cameraDrag.Connect(this, [&view](Vec2 at) { view.Pan(at); });
    input.zoom.Connect(this, [&view, pointer](float notches) { view.Zoom(notches, pointer()); });
    input.escape.Connect(this, [&system] {
        // The brush, the instance flag and the draw mode are cleared together without asking which
        // is on, so one Escape is enough whatever was being placed.
        system.data->SetCurrentBrush(std::nullopt);
        system.data->instanceDrawFlag = false;
        system.data->EndDrawMode();
    });
    input.hide.Connect(this, [&system] { system.data->BarsHidden = !system.data->BarsHidden; });
    input.getCoords.Connect(this, [&system, &view, pointer] {
        // The pointer is in screen units, while the cell is computed from a world point, so the
        // camera converts it first; the same text goes to the clipboard and the status.
        const std::string text = CoordsText(view.MainCamera().ScreenToWorld(pointer()));
        engine::Engine::Current().GetDesktop().SetClipboard(text);
        system.data->SetStatus(text);
    });
    input.quickSave.Connect(this, [&system] { system.save->Save(); });
    // Painting and placing lay ground and decorations, or draw into a building's look while one is drawn into.
    system.drawMode = std::make_unique<DrawMode>(DrawMode::Context{
        .data = *system.data,
        .document = *system.model,
        .save = *system.save,
        .ground = dynamic_cast<TileEditController&>(system.worldEditor->GetController(EditableType::Tile)),
        .buildings =
            dynamic_cast<KeyObjectsEditController&>(system.worldEditor->GetController(EditableType::KeyObject)),
    });
    // The stroke paints through drawMode and not through the ground's controller directly. The
    // callback looks drawMode up when it runs, so drawMode must be in place before the first
    // stroke.
    system.tileStroke = std::make_unique<TileStroke>(TileStroke::Context{
        .input = input,
        .data = *system.data,
        .paint = [&system](Vec2 cell, const auto& brush) { return system.drawMode->Paint(cell, brush); },
        .toWorld = [&view](Vec2 screen) { return view.MainCamera().ScreenToWorld(screen); },
    });
    input.reloadWorld.Connect(this, [&system] { system.worldEditor->BuildController().HandlerReload(); });
    input.hideObjects.Connect(this, [&system](HideType layer) { system.data->ToggleHidden(layer); });
    ConnectZoneInput(input, system, this);
    input.toggleWater.Connect(this, [this] {
        // The node is looked up at each toggle, and a scene without water ignores the key. The
        // flag read is the node's own, so the toggle does not depend on whether its parents are
        // active.
        if (Node* water = _scene->Find("Water"))
            water->SetActive(!water->IsActiveSelf());
    });

    // Placing, moving and deleting decorations and templates, and the preview of what a click places.
    const auto toWorld = [&view](Vec2 screen) { return view.MainCamera().ScreenToWorld(screen); };
    system.objects = std::make_unique<ObjectsInputController>(ObjectsInputController::Context{
        .data = *system.data,
        .decorations = dynamic_cast<SortObjectsEditController&>(system.worldEditor->GetController(EditableType::Sort)),
        .templates =
            dynamic_cast<PrefabObjectsEditController&>(system.worldEditor->GetController(EditableType::Prefab)),
        .save = *system.save,
        .toWorld = toWorld,
        .intoLook = [&system](const game::SortObjectModel& decoration) { return system.drawMode->Place(decoration); },
    });
    // The handlers below hold a reference to this one controller, so putting another into
    // system.objects later would leave them dangling.
    ObjectsInputController& objects = *system.objects;
    input.mouseDown.Connect(this, [&objects](Vec2 at) { objects.OnMouseDown(at); });
    input.mouseDrag.Connect(this, [&objects](Vec2 at, bool left) { objects.OnMouseDrag(at, left); });
    input.mouseUp.Connect(this, [&objects](Vec2 at) { objects.OnMouseUp(at); });
    input.doubleClick.Connect(this, [&objects](Vec2 at) { objects.OnDoubleClick(at); });
    input.deleteObject.Connect(this, [&objects, pointer] { objects.OnDelete(pointer()); });
    system.paths = std::make_unique<PathInput>(input, *system.data, *system.worldEditor);
    Node& preview = _scene->AddChild("DragHelper");
    preview.SetLayer(_scene->Find("World Container")->Layer());
    preview.Add<DragHelperController>().SetPointer([&system, toWorld, pointer]() -> std::optional<Vec2> {
        // The panels are made only after ConnectInput, so they may still be null here. Over a
        // panel there is no world point to give, and the empty result says so.
        if (system.panels && system.panels->PointerOverPanel())
            return std::nullopt;
        return toWorld(pointer());
    });
}

void EditorCoreApplication::StartGame()
{
    // The arguments are passed by value, so _options keeps its own list unchanged.
    game::RequestRestart(GameArguments(_options.arguments, _options.worldFolder));
}

void EditorCoreApplication::Exit()
{
    engine::Engine::Current().RequestQuit();
}

// Turns the editor's arguments into the game's: the editor flag goes, each folder flag goes
// together with its value, and one folder flag with this world's folder is put at the end. With E
// for the editor flag and F for the folder flag, {"a", E, F, "old", "b"} becomes {"a", "b", F,
// worldFolder}.
std::vector<std::string> EditorCoreApplication::GameArguments(std::vector<std::string> arguments,
                                                              const std::filesystem::path& worldFolder)
{
    std::erase(arguments, game::WorldEditorFlag);
    // Searched afresh after each removal, because erasing from a vector invalidates the iterator,
    // and so that a flag given several times is removed every time.
    for (auto at = std::ranges::find(arguments, game::WorldFolderFlag); at != arguments.end();
         at = std::ranges::find(arguments, game::WorldFolderFlag))
        arguments.erase(at, std::min(at + 2, arguments.end()));
    arguments.emplace_back(game::WorldFolderFlag);
    arguments.push_back(worldFolder.string());
    return arguments;
}

} // namespace editor
