/*
 * Checks whether an id may be given to a world element, and finds the places that still name an
 * id. IdCheck answers with a refusal text or nothing, while NameIndex joins configuration files
 * with a world passed to each query. The fixture loads the two separately, so a test can change
 * the world and ask the same index again.
 */
#include "worldeditor/panels/id_check.h"
#include "worldeditor/panels/name_index.h"

#include "engine/assets/assets.h"
#include "model/world/key_object_model.h"
#include "model/world/world_files.h"
#include "model/world/world_model.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

TEST(IdCheck, ATakenOrEmptyIdIsRefusedAndAnElementKeepsItsOwn)
{
    const std::vector<std::shared_ptr<game::LightModel>> lights{std::make_shared<game::LightModel>(),
                                                                std::make_shared<game::LightModel>()};
    lights[0]->ID = "Light_7";
    lights[1]->ID = "Light_8";
    EXPECT_EQ(IdCheck::Unique("Light_7", lights), "Light_7 is taken");
    EXPECT_EQ(IdCheck::Unique("", lights), "an id cannot be empty");
    EXPECT_EQ(IdCheck::Unique("Light_9", lights), std::nullopt);
    EXPECT_EQ(IdCheck::Unique("light_7", lights), std::nullopt) << "ids tell case apart";
    // The last argument is the element being named, which is left out of the comparison: lights[0]
    // may keep Light_7 but not take Light_8.
    EXPECT_EQ(IdCheck::Unique("Light_7", lights, lights[0].get()), std::nullopt);
    EXPECT_EQ(IdCheck::Unique("Light_8", lights, lights[0].get()), "Light_8 is taken");
}

/// The shipped configuration, and the world as the document holds it.
class NameIndexTest : public testing::Test {
protected:
    // Fills one world from the world files in turn. Assets are named without an extension, so
    // light.json is read as the asset light.
    NameIndexTest()
    {
        for (const game::WorldFile file : game::AllWorldFiles) {
            const std::string name = game::FileNameOf(file);
            game::ReadWorldFile(
                world,
                engine::Assets::Current().Read(engine::AssetKind::Data, std::filesystem::path(name).stem().string()),
                name);
        }
    }

    const support::EngineDriver driver;
    const NameIndex index{std::filesystem::path(PROJECT_FOLDER) / "content/config"};
    game::WorldModel world;
};

TEST_F(NameIndexTest, TheHotelIsNamedByTheWatchAndTwoScenarioStepsButNotByItsOwnId)
{
    EXPECT_EQ(index.Warning("KO_hotel", world),
              "KO_hotel is still named by preWatchConfig.json /PreWatchModels/0/Kos/3/KoId, "
              "scenarios.json /ScenariosModel/Scenarios/5/steps/3/buildingId, "
              "scenarios.json /ScenariosModel/Scenarios/27/steps/4/buildingId");
    EXPECT_EQ(index.Warning("No_such_id", world), "");
}

TEST_F(NameIndexTest, TheWorldIsReadAsTheDocumentStands)
{
    const std::vector<std::string> before = index.PlacesNaming("KO_hotel_2", world);
    EXPECT_NE(std::ranges::find(before, "world/light.json /Lights/3/RoofObjectId"), before.end());

    // The change is made in memory and the index is not rebuilt, so the new answer must come from
    // the world passed in. Configuration files may still name the id, hence the check on the
    // world/ prefix.
    for (const auto& light : world.Lights)
        if (auto* underRoof = dynamic_cast<game::BaseUnderRoofLightModel*>(light.get());
            underRoof && underRoof->RoofObjectId == "KO_hotel_2")
            underRoof->RoofObjectId = "KO_spa_2";
    const std::vector<std::string> after = index.PlacesNaming("KO_hotel_2", world);
    EXPECT_TRUE(std::ranges::none_of(after, [](const std::string& place) { return place.starts_with("world/"); }));
}

TEST(NameIndex, PointersEscapeTheirKeysAndSkipAnElementsOwnId)
{
    NameIndex index;
    // A JSON pointer writes ~ as ~0 and / as ~1, so a/b and m~n become a~1b and m~0n; Lamp, second
    // in its array, adds 1. Both ID values are skipped, but Parent is a reference and counts.
    index.AddFile("odd.json", engine::Json::Parse(R"({"a/b": {"m~n": ["x", "Lamp"]}, "ID": "Lamp",
                                                     "List": [{"ID": "Lamp", "Parent": "Lamp"}]})",
                                                  "odd.json"));
    const game::WorldModel empty;
    EXPECT_EQ(index.PlacesNaming("Lamp", empty),
              (std::vector<std::string>{"odd.json /a~1b/m~0n/1", "odd.json /List/0/Parent"}));
}

} // namespace
} // namespace editor
