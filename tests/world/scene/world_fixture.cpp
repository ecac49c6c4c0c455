/*
 * Makes the small worlds, models and drivers that the world tests share. UseWorld puts a fresh
 * world and matching brushes in place before a game starts, Tile and Decoration make the models to
 * fill it, and BuildDocumentWorld builds a world without a game under a node of the driver's root.
 * A DocumentWorld owns what was built and takes it down again.
 */
#include "world/scene/world_fixture.h"

#include "engine/assets/asset_kind.h"
#include "engine/assets/assets.h"
#include "engine/json/fields.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "support/game/world_island.h"
#include "world/ground/tile_brushes.h"
#include "world/objects/world_object.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/dont_destroy_world_controller.h"
#include "world/scene/kept_world.h"

#include <fmt/ranges.h>

namespace game::testing {

FixtureArt::FixtureArt()
{
    // Gives 17 names, border_grass_00 to border_grass_16, so an index in the list equals the
    // number in the name.
    for (int i = 0; i < 17; ++i)
        grassBorder.push_back(fmt::format("border_grass_{:02}", i));
}

std::string FixtureArt::BrushesJson() const
{
    // Two names a and b become ["a", "b"]. The names go in unescaped, so they may not contain
    // quotes or backslashes, and an empty list would give one empty name.
    const auto quoted = [](const std::vector<std::string>& names) {
        return fmt::format("[\"{}\"]", fmt::join(names, "\", \""));
    };
    return fmt::format(R"([{{"WorldEditorBrush": {{"variants": {}, "type": "TILE", "border": {{"variants": {}}}}}}},
        {{"WorldEditorBrush": {{"variants": {}, "type": "TILE"}}}},
        {{"WorldEditorBrush": {{"variants": {}, "type": "ROAD"}}}}])",
                       quoted({grass}), quoted(grassBorder), quoted({bare}), quoted({road}));
}

TileController::Brushes FixtureArt::Brushes() const
{
    auto brushes = engine::ReadJson<std::vector<std::shared_ptr<WorldEditorBrushConfig>>>(BrushesJson(), "brushes");
    for (const auto& brush : brushes)
        brush->Init();
    return {brushes.begin(), brushes.end()};
}

void UseWorld(const FixtureArt& art, std::function<void(WorldModel&)> fill)
{
    WorldModel& world = *Config().WorldModel;
    // Assigns into the existing object instead of replacing the pointer, so whoever already holds
    // the model sees the new world. Nothing of the former world is left when fill runs.
    world = WorldModel();
    fill(world);

    support::DefineWorldTemplate(art.BrushesJson());
}

std::shared_ptr<TileModel> Tile(Vec2 index, std::string sprite)
{
    // Each call makes a new object, so two tiles with the same index and sprite are still
    // different models to the controllers.
    auto tile = std::make_shared<TileModel>();
    tile->IndexSource = index;
    tile->Position = Vec2(GeomUtils::GetTargetPosition(index));
    tile->Even = GeomUtils::IsEven(index.y);
    tile->Name = std::move(sprite);
    return tile;
}

std::shared_ptr<SortObjectModel> Decoration(std::string id, Vec2 position, std::string sprite, float zScale)
{
    auto decoration = std::make_shared<SortObjectModel>();
    decoration->ID = std::move(id);
    decoration->Position = position;
    decoration->Scale = {1, 1};
    decoration->Name = std::move(sprite);
    decoration->ObjectType = OBJECT_TYPE::SORT;
    decoration->BrushSide = BrushSide::CENTER;
    decoration->ZScale = zScale;
    return decoration;
}

std::vector<std::string> BorderSprites(const TileController& ground, Vec2 cell)
{
    std::vector<std::string> shown;
    // The cell must have borders, since at() throws for a missing one. The names keep the order of
    // the border objects.
    for (const Ref<WorldObject>& border : ground.Borders().at(cell)) {
        const engine::SpritePtr& sprite = border->CurrentSprite();
        shown.push_back(sprite ? sprite->name : "");
    }
    return shown;
}

DocumentWorld::~DocumentWorld()
{
    // The builder goes first, then the node it built under; the layers it refers to are a member
    // and outlive both calls. Either may be unset if building stopped early.
    if (build)
        build->SelfDestroy();
    if (scenes)
        scenes->Destroy();
}

KeptWorld& DocumentWorld::Kept() const
{
    return build->DontDestroyWorldController().Kept();
}

std::unique_ptr<DocumentWorld> BuildDocumentWorld(support::EngineDriver& driver, WorldLayers::Context context,
                                                  Camera& camera, std::string_view parent, double limitSeconds)
{
    auto built = std::make_unique<DocumentWorld>();
    // Bound before the context is moved from, because the builder below needs the map as well.
    const MapConfig& map = context.map;
    built->layers = std::make_unique<WorldLayers>(std::move(context));
    Node& scenes = driver.Root().AddChild(std::string(parent));
    // Stored before the wait, so that if building fails the destructor still removes the node.
    built->scenes = scenes;
    built->build = std::make_unique<BuildWorldController>(*built->layers, map, scenes.AddChild("World"), camera);
    driver.Await(built->build->BuildWorld(), limitSeconds);
    return built;
}

WorldController& WorldDriver::World()
{
    auto* world = Views().GetSceneController<WorldController>();
    // Fails with a clear message instead of returning a reference through a null pointer.
    if (!world)
        throw support::DriverFailure("the world is not shown", std::source_location::current());
    return *world;
}

Node& WorldDriver::Layer(std::string_view name)
{
    return World().BuildWorldController().Container(std::string(name));
}

} // namespace game::testing
