/*
 * Checks how world files turn into a WorldModel and back: the exact text written, what may be left
 * out of it, how odd entries are read, and how a full save tidies the world. The first tests build
 * small worlds by hand and compare text or a second reading of it. The later ones start the engine
 * through a driver, read the shipped files and hold them to rules that connect them, such as light
 * and animation ids that have to exist in another file. Those rules concern the data, so an edit
 * of the assets alone can make them fail.
 */
#include "engine/assets/assets.h"
#include "engine/json/fields.h"
#include "model/world/animation_preset_model.h"
#include "model/world/world_files.h"
#include "support/core/error_watch.h"
#include "support/engine/engine_driver.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Position is zero unless a caller gives one, and a zero position does not appear in the written
// text.
std::shared_ptr<TileModel> Tile(Vec2 index, Vec2 position = {0, 0})
{
    auto tile = std::make_shared<TileModel>();
    tile->IndexSource = index;
    tile->Position = position;
    tile->Name = "tile_grass_0";
    return tile;
}

TEST(WorldFiles, WrapTheirListAndIndentByTwoBlanks)
{
    // The odd spacing around the list's key is part of the format, since shipped files have to be
    // written back byte for byte. The tile's position is absent because reading gives it back
    // anyway, and whole numbers keep their .0.
    WorldModel world;
    world.Tiles.push_back(Tile({3, 4}));
    EXPECT_EQ(WorldFileText(world, WorldFile::Tiles), "{ \"Tiles\" :[\n"
                                                      "  {\n"
                                                      "    \"IndexSource\": {\n"
                                                      "      \"x\": 3.0,\n"
                                                      "      \"y\": 4.0\n"
                                                      "    },\n"
                                                      "    \"Name\": \"tile_grass_0\"\n"
                                                      "  }\n"
                                                      "]}");
    EXPECT_EQ(WorldFileText(world, WorldFile::Path), "{ \"Path\" :[]}");
    // A file's name need not follow its list, so it is to be taken from FileNameOf and not put
    // together from the key.
    EXPECT_EQ(FileNameOf(WorldFile::DisappearanceObjectModels), "roofs.json");
}

TEST(WorldFiles, LeaveOutOnlyWhatReadingGivesBack)
{
    WorldModel world;
    // ZScale is written in all three cases, zero included, while the side LEFT, whose number is 0,
    // is left out of a sort object and still comes back when the text is read.
    const auto sorted = [&](float zScale, BrushSide side) {
        auto object = std::make_shared<SortObjectModel>();
        object->ZScale = zScale;
        object->BrushSide = side;
        object->ID = fmt::format("{}_{}", zScale, int(side));
        world.SortObjects.push_back(object);
    };
    sorted(0, BrushSide::LEFT);
    sorted(1, BrushSide::RIGHT);
    sorted(0.25f, BrushSide::CENTER);

    auto part = std::make_shared<UpgradeComponentModel>();
    // For a component the same LEFT is written, unlike for a sort object, so whether a value may
    // be dropped is settled for each type and not for the enum.
    part->BrushSide = BrushSide::LEFT;
    part->SpriteName = "ko_hut_s1_walls";
    auto look = std::make_shared<UpgradeVisualModel>();
    look->UpgradeComponentModels.push_back(part);
    // An empty list of lights is not the same as none: this look writes [], while the other look
    // has no list and must have none after reading.
    look->UpgradeLightModelsIds.emplace();
    auto empty = std::make_shared<UpgradeVisualModel>();
    auto stage = std::make_shared<KeyObjectUpgradeModel>();
    stage->UpgradeVisualModels = {look, empty};
    stage->name = "Hut";
    auto hut = std::make_shared<KeyObjectModel>();
    hut->KeyObjectUpgradeModels.push_back(stage);
    hut->name = "Beach hut";
    world.KeyObjects.push_back(hut);

    auto prefab = std::make_shared<PrefabObjectModel>();
    prefab->Scale = {2, 2};
    prefab->Name = "gulls";
    world.Prefabs.push_back(prefab);

    const std::string sortText = WorldFileText(world, WorldFile::SortObjects);
    EXPECT_THAT(sortText, HasSubstr("\"ZScale\": 0.0,"));
    EXPECT_THAT(sortText, HasSubstr("\"ZScale\": 1.0,"));
    EXPECT_THAT(sortText, HasSubstr("\"ZScale\": 0.25,"));
    EXPECT_THAT(sortText, Not(HasSubstr("\"BrushSide\": 0")));
    EXPECT_THAT(sortText, Not(HasSubstr("ObjectType")));

    const std::string keyText = WorldFileText(world, WorldFile::KeyObjects);
    EXPECT_THAT(keyText, HasSubstr("\"BrushSide\": 0,"));
    EXPECT_THAT(keyText, HasSubstr("\"name\": \"Beach hut\""));
    EXPECT_THAT(keyText, HasSubstr("\"name\": \"Hut\""));
    EXPECT_THAT(keyText, HasSubstr("\"UpgradeComponentModels\": []"));
    EXPECT_THAT(keyText, HasSubstr("\"UpgradeLightModelsIds\": []"));
    EXPECT_THAT(WorldFileText(world, WorldFile::Prefabs), HasSubstr("\"Name\": \"gulls\""));

    // What a new element would not have again is all written, so reading it back gives the same world.
    WorldModel read;
    for (const WorldFile file : {WorldFile::SortObjects, WorldFile::KeyObjects, WorldFile::Prefabs})
        ReadWorldFile(read, WorldFileText(world, file), FileNameOf(file));
    ASSERT_EQ(read.SortObjects.size(), 3);
    EXPECT_EQ(read.SortObjects[0]->ZScale, 0);
    EXPECT_EQ(read.SortObjects[0]->BrushSide, BrushSide::LEFT);
    EXPECT_EQ(read.SortObjects[1]->ZScale, 1);
    const auto& readLooks = read.KeyObjects.at(0)->KeyObjectUpgradeModels.at(0)->UpgradeVisualModels;
    EXPECT_EQ(readLooks.at(0)->UpgradeComponentModels.at(0)->BrushSide, BrushSide::LEFT);
    EXPECT_TRUE(readLooks.at(0)->UpgradeLightModelsIds.has_value());
    EXPECT_FALSE(readLooks.at(1)->UpgradeLightModelsIds.has_value());
    EXPECT_EQ(read.Prefabs.at(0)->Scale, Vec2(2, 2));
    // The loop covers the files that were not read too: their lists are empty on both sides and
    // have to give the same text.
    for (const WorldFile file : AllWorldFiles)
        EXPECT_EQ(WorldFileText(read, file), WorldFileText(world, file)) << FileNameOf(file);
}

TEST(WorldFiles, ReadLightsByKindAndSkipThoseWithout)
{
    support::ErrorWatch errors;
    errors.Expect("light.json: Lights[1]: b: no \"Type\", left out");
    WorldModel world;
    ReadWorldFile(world, R"({ "Lights" :[{"Type": "color", "ID": "a"}, {"ID": "b"},
        {"Type": "underRoof", "RoofObjectId": "roof", "ID": "c"}]})",
                  "light.json");
    ASSERT_EQ(world.Lights.size(), 2);
    EXPECT_EQ(world.Lights[0]->Type, "color");
    // Type decides which class is created, so an underRoof light keeps its RoofObjectId in a list
    // of base pointers. The entry without a type leaves no gap: c moves up to index 1.
    const auto* underRoof = dynamic_cast<const BaseUnderRoofLightModel*>(world.Lights[1].get());
    ASSERT_TRUE(underRoof);
    EXPECT_EQ(underRoof->RoofObjectId, "roof");
    EXPECT_THAT(WorldFileText(world, WorldFile::Lights), HasSubstr("\"RoofObjectId\": \"roof\""));
}

TEST(FullSave, StageTilesReplaceTheGroundUnderThemAndTheLastLightOfAnIdStays)
{
    WorldModel world;
    // Index (1, 1) lies under the plaza and (5, 5) under the hut; (2, 1) is covered by nothing and
    // is the one tile left.
    world.Tiles = {Tile({1, 1}, {10, 20}), Tile({2, 1}, {30, 20}), Tile({5, 5}, {50, 50})};
    const auto lay = [&](KeyObjectType type, Vec2 index) {
        auto look = std::make_shared<UpgradeVisualModel>();
        look->UpgradeTileModels.emplace();
        auto tile = std::make_shared<UpgradeTileModel>();
        tile->IndexSource = index;
        look->UpgradeTileModels->push_back(tile);
        auto stage = std::make_shared<KeyObjectUpgradeModel>();
        // The second look has no list of tiles at all, which the clean-up has to step over.
        stage->UpgradeVisualModels = {look, std::make_shared<UpgradeVisualModel>()};
        auto keyObject = std::make_shared<KeyObjectModel>();
        keyObject->KeyObjectType = type;
        keyObject->KeyObjectUpgradeModels.push_back(stage);
        world.KeyObjects.push_back(keyObject);
        return tile;
    };
    const auto plaza = lay(KeyObjectType::Tile, {1, 1});
    // The index is two float steps above 5, so matching by exact equality would miss the ground
    // tile. The kind of key object makes no difference to the match.
    const auto hut = lay(KeyObjectType::Object, {5.000001f, 5});
    const auto far = lay(KeyObjectType::Tile, {9, 9});
    for (const char* colour : {"#a", "#b", "#c"}) {
        auto light = std::make_shared<LightModel>();
        light->ID = "lamp";
        light->HEXcolor = colour;
        light->Type = "default";
        world.Lights.push_back(light);
    }
    auto other = std::make_shared<LightModel>();
    other->ID = "porch";
    // The order is now lamp #a, porch, lamp #b, lamp #c. The last lamp stays in its place, which
    // leaves porch first and #c second.
    world.Lights.insert(world.Lights.begin() + 1, other);

    CleanUpForFullSave(world);

    // The removed ground tile's position passes to the stage tile that replaces it; far has no
    // ground under it and keeps zero.
    ASSERT_EQ(world.Tiles.size(), 1);
    EXPECT_EQ(world.Tiles[0]->IndexSource, Vec2(2, 1));
    EXPECT_EQ(plaza->Position, Vec2(10, 20));
    EXPECT_EQ(hut->Position, Vec2(50, 50));
    EXPECT_EQ(far->Position, Vec2(0, 0));
    ASSERT_EQ(world.Lights.size(), 2);
    EXPECT_EQ(world.Lights[0]->ID, "porch");
    EXPECT_EQ(world.Lights[1]->HEXcolor, "#c");
}

TEST(WorldElements, CopiesShareNothingButAShallowCloneSharesItsStages)
{
    auto stage = std::make_shared<KeyObjectUpgradeModel>();
    stage->ID = "hut_0";
    auto hut = std::make_shared<KeyObjectModel>();
    hut->ID = "hut";
    hut->KeyObjectUpgradeModels.push_back(stage);

    const auto clone = hut->Clone();
    EXPECT_NE(clone, hut);
    // The clone holds the same pointer, so a change to a stage through one shows in the other; a
    // change that must stay apart needs DeepCopy.
    EXPECT_EQ(clone->KeyObjectUpgradeModels.at(0), stage);

    const auto copy = DeepCopy(hut);
    ASSERT_EQ(copy->KeyObjectUpgradeModels.size(), 1);
    EXPECT_NE(copy->KeyObjectUpgradeModels[0], stage);
    EXPECT_EQ(copy->KeyObjectUpgradeModels[0]->ID, "hut_0");

    auto light = std::make_shared<BaseUnderRoofLightModel>();
    light->Type = "underRoofColor";
    light->RoofObjectId = "roof";
    const auto copiedLight = DeepCopy(std::shared_ptr<LightModel>(light));
    // The copy is made through a base pointer; if it lost its real type, this cast by reference
    // would throw.
    EXPECT_EQ(dynamic_cast<const BaseUnderRoofLightModel&>(*copiedLight).RoofObjectId, "roof");
}

/// Reading a file fills its list in place of what the list held, so that a document read again is the same document; a
/// key that names nothing is logged where it stands and passed over, and the reading goes on.
TEST(WorldFiles, ReadingAgainGivesTheSameDocumentAndAnUnknownKeyIsLoggedWhereItStands)
{
    const std::string tiles = R"({ "Tiles" :[{"Name": "a", "IndexSource": [1, 2]}, {"Name": "b", "Sise": 3}]})";
    const std::string zones = R"({ "LockZones" :[{"ID": "beach", "TilesIds": ["1_2"]}]})";
    WorldModel once;
    // The watch lives for one pass, so each of the two has to log the line itself. The list must
    // hold two tiles afterwards, not four.
    for (int reading = 0; reading < 2; ++reading) {
        support::ErrorWatch errors;
        errors.Expect("tiles.json: Tiles[1].Sise: unknown key");
        EXPECT_THAT(ReadWorldFile(once, tiles, "tiles.json"), ElementsAre("tiles.json: Tiles[1].Sise: unknown key"));
        EXPECT_THAT(ReadWorldFile(once, zones, "lockZones.json"), testing::IsEmpty());
    }
    ASSERT_EQ(once.Tiles.size(), 2u) << "not doubled";
    EXPECT_EQ(once.Tiles[1]->Name, "b") << "the rest of the entry is read";
    ASSERT_TRUE(once.LockZones);
    EXPECT_EQ(once.LockZones->size(), 1u);
    for (const WorldFile file : {WorldFile::Tiles, WorldFile::LockZones}) {
        WorldModel again;
        ReadWorldFile(again, WorldFileText(once, file), FileNameOf(file));
        ReadWorldFile(again, WorldFileText(once, file), FileNameOf(file));
        EXPECT_EQ(WorldFileText(again, file), WorldFileText(once, file)) << FileNameOf(file);
    }

    // The name decides which list is filled, so one that belongs to no world file is refused.
    EXPECT_THROW(ReadWorldFile(once, tiles, "quests.json"), std::invalid_argument) << "not a file of the world";
    EXPECT_THROW(ReadWorldFile(once, engine::Json::Parse(tiles, "tiles.json"), "tiles.json", true), engine::JsonError)
        << "a strict reading refuses the key";
}

TEST(ShippedWorld, EveryFileReadsAndWritesBackByteForByte)
{
    // The driver has to live for the whole test, because the assets are read through the engine it
    // sets up.
    const support::EngineDriver driver;
    const auto text = [](const std::string& file) {
        // Assets go by name without extension: tiles.json is asked for as tiles.
        return engine::Assets::Current().Read(engine::AssetKind::Data, std::filesystem::path(file).stem().string());
    };
    for (const WorldFile file : AllWorldFiles) {
        WorldModel world;
        const std::string shipped = text(FileNameOf(file));
        ReadWorldFile(world, shipped, FileNameOf(file));
        EXPECT_EQ(WorldFileText(world, file), shipped) << FileNameOf(file);
    }
    AnimationPresetModel presets;
    const std::string shipped = text("animationsPreset.json");
    ReadAnimationPresetFile(presets, shipped, "animationsPreset.json");
    EXPECT_FALSE(presets.AnimationPresets.empty());
    EXPECT_EQ(AnimationPresetFileText(presets), shipped);
}

/// The whole shipped world, read as the game reads it.
class ShippedIsland : public testing::Test {
protected:
    ShippedIsland()
    {
        for (const WorldFile file : AllWorldFiles)
            ReadWorldFile(world, Text(FileNameOf(file)), FileNameOf(file));
    }

    static std::string Text(const std::string& file)
    {
        return engine::Assets::Current().Read(engine::AssetKind::Data, std::filesystem::path(file).stem().string());
    }

    // A member is set up before the constructor's body runs, and that body already reads assets.
    const support::EngineDriver driver;
    WorldModel world;
};

TEST_F(ShippedIsland, BuildingsGrowInStagesToLooksToChooseFrom)
{
    std::set<std::string> groundKeys;
    // fmt writes a whole float without a fraction, so index (1, 2) gives the key 1_2, the form in
    // which zones name their tiles.
    for (const auto& tile : world.Tiles)
        groundKeys.insert(fmt::format("{}_{}", tile->IndexSource.x, tile->IndexSource.y));

    AnimationPresetModel presets;
    ReadAnimationPresetFile(presets, Text("animationsPreset.json"), "animationsPreset.json");
    // A part has to appear with at least one animation, but it may have none for disappearing.
    // Every preset id in either list has to be known.
    const auto arisesKnown = [&](const UpgradeComponentModel& part) {
        for (const auto* animations : {&part.AnimationUpgradeModels, &part.DisappearingAnimationUpgradeModels})
            for (const auto& animation : *animations)
                if (!presets.GetAnimationPreset(animation->AnimationId))
                    return false;
        return !part.AnimationUpgradeModels.empty();
    };

    int buildings = 0;
    for (const auto& keyObject : world.KeyObjects) {
        SCOPED_TRACE(keyObject->ID);
        const auto& stages = keyObject->KeyObjectUpgradeModels;
        // An assertion, because front and back below need a stage to be there.
        ASSERT_GE(stages.size(), 2);
        EXPECT_LE(stages.size(), 3);
        EXPECT_EQ(stages.front()->UpgradeVisualModels.size(), 1);
        // The sculpture garden's plinths each hold the one statue that a ruler event's prize puts there.
        if (keyObject->ID.starts_with("KO_garden_pedestal_")) {
            EXPECT_EQ(stages.back()->UpgradeVisualModels.size(), 1);
        } else {
            EXPECT_GE(stages.back()->UpgradeVisualModels.size(), 2);
            EXPECT_LE(stages.back()->UpgradeVisualModels.size(), 3);
        }
        buildings += keyObject->KeyObjectType == KeyObjectType::Object;
        for (const auto& stage : stages) {
            const auto& looks = stage->UpgradeVisualModels;
            for (const auto& look : looks) {
                EXPECT_EQ(look->UpgradeLightModelsIds, looks.front()->UpgradeLightModelsIds) << look->ID;
                // A key object either lays tiles or shows parts: for one that lays none, the tile
                // list has to be absent and not just empty.
                const bool laysTiles = keyObject->KeyObjectType == KeyObjectType::Tile;
                EXPECT_EQ(look->UpgradeTileModels.has_value(), laysTiles) << look->ID;
                EXPECT_EQ(look->UpgradeComponentModels.empty(), laysTiles) << look->ID;
                for (const auto& part : look->UpgradeComponentModels)
                    EXPECT_TRUE(arisesKnown(*part)) << part->ID;
                // A full save removes ground tiles under stage tiles, so the shipped ground must
                // have none there.
                for (const auto& tile : look->UpgradeTileModels.value_or(Elements<UpgradeTileModel>{}))
                    EXPECT_FALSE(groundKeys.contains(fmt::format("{}_{}", tile->IndexSource.x, tile->IndexSource.y)));
            }
        }
    }
    EXPECT_GE(buildings, 8);
    EXPECT_EQ(world.KeyObjects.size() - buildings, 2);
    EXPECT_GE(world.SortObjects.size(), 900);
    std::set<std::string> lightIds;
    for (const auto& light : world.Lights)
        EXPECT_TRUE(lightIds.insert(light->ID).second) << light->ID;
}

TEST_F(ShippedIsland, LampsAndWindowsAreLightsThatTheLooksOfTheirStageShare)
{
    std::map<std::string, const LightModel*> lights;
    for (const auto& light : world.Lights) {
        // The map holds plain pointers to lights that world.Lights owns, so that list must not
        // lose any while the map is in use.
        EXPECT_TRUE(lights.emplace(light->ID, light.get()).second) << light->ID << " is there twice";
        EXPECT_TRUE(engine::Assets::Current().Has(engine::AssetKind::Sprite, light->Name)) << light->Name;
    }
    std::set<std::string> ofStages;
    for (const auto& keyObject : world.KeyObjects) {
        for (const auto& stage : keyObject->KeyObjectUpgradeModels) {
            SCOPED_TRACE(stage->ID);
            // These are optionals: a look without a list differs from a look with an empty one, so
            // the looks of a stage have to agree in this as well. Since all should match, walking
            // the first look's ids is enough.
            const auto& first = stage->UpgradeVisualModels.front()->UpgradeLightModelsIds;
            for (const auto& look : stage->UpgradeVisualModels)
                EXPECT_EQ(look->UpgradeLightModelsIds, first) << "every look lists the same lights, or none does";
            for (const std::string& id : first.value_or(std::vector<std::string>{})) {
                // This has to stop the test on a missing id, since the index operator below would
                // add a null pointer for it.
                ASSERT_TRUE(lights.contains(id)) << id;
                EXPECT_TRUE(lights[id]->IsKoLight);
                EXPECT_TRUE(ofStages.insert(id).second) << id << " belongs to two stages";
            }
        }
    }
    EXPECT_GE(world.Lights.size(), 40u);
    // The decorations' lamps, torches and beacons burn without a building to switch them.
    EXPECT_TRUE(std::ranges::any_of(world.Lights, [](const auto& light) { return !light->IsKoLight; }));
    EXPECT_TRUE(std::ranges::any_of(world.Lights, [](const auto& light) { return light->Type == "allDay"; }));
}

TEST_F(ShippedIsland, FourCloudedZonesLockItsOuterLandAndTwoShareTiles)
{
    ASSERT_TRUE(world.LockZones);
    ASSERT_EQ(world.LockZones->size(), 4);
    std::set<std::string> groundKeys;
    for (const auto& tile : world.Tiles)
        groundKeys.insert(fmt::format("{}_{}", tile->IndexSource.x, tile->IndexSource.y));
    std::map<std::string, int> zonesOfTile;
    for (const auto& zone : *world.LockZones) {
        SCOPED_TRACE(zone->ID);
        EXPECT_TRUE(zone->EnabledAtStart);
        EXPECT_GE(zone->LockZoneDecorModels.size(), 5);
        for (const std::string& key : zone->TilesIds) {
            EXPECT_TRUE(groundKeys.contains(key)) << key;
            // Counts how often the zones list the tile, so a 2 marks one that two zones share.
            ++zonesOfTile[key];
        }
        for (const std::string& id : zone->KeyObjectIds)
            EXPECT_TRUE(world.FindKeyObject(id)) << id;
    }
    EXPECT_TRUE(std::ranges::any_of(zonesOfTile, [](const auto& entry) { return entry.second == 2; }));
}

} // namespace
} // namespace game
