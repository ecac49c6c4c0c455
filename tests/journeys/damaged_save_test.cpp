// A save that a broken disk or a hand has spoilt in places: the player starts into their own resort, mended.
#include "engine/storage/file_system.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/world/world_model.h"
#include "support/game/game_driver.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

#include <regex>

namespace game {
namespace {

TEST(DamagedSave, AStartKeepsThePlayerAndMendsWhatTheWorldCannotShow)
{
    const support::TemporaryFolder folder;
    std::string userId;
    std::string spoilt;
    {
        support::GameDriver game({.driver = {.dataFolder = folder.Path()}});
        game.StartToHome();
        userId = User().statisticData.userId;

        // The first building goes past its last stage, the weather has no meaning, and the camera stands where no
        // number reaches, which makes the whole file unreadable to a strict reading.
        const auto state = game.SavedState();
        ASSERT_FALSE(Config().WorldModel->KeyObjects.empty());
        spoilt = Config().WorldModel->KeyObjects.front()->ID;
        state->userWorld.AddItem(spoilt, 99'999'999, 0);
        state->userWorld.WeatherType = WeatherType(999);
        state->userWorld.CameraPosition = {.X = 1900, .Y = 980, .Zoom = 300};
        const std::string text = std::regex_replace(state->Serialize(), std::regex(R"("X":1900\b)"), R"("X":1e400)");
        ASSERT_NE(text, state->Serialize());
        for (const char* file : {"state.json", "state_temp.json"})
            engine::FileSystem::Current().Write(folder.Path() / file, text);
        game.EndWithoutQuitting();
    }

    support::GameDriver again({.driver = {.dataFolder = folder.Path()}});
    again.Errors().Allow("number overflow");
    for (const std::string& repair :
         {std::string("state.json: userWorld.CameraPosition.X: 1e400 is too large for a number; it is left out"),
          "The state is repaired: userWorld.ItemsData[0].UpgradeData.UpgradeId: 99999999 is no stage of " + spoilt,
          std::string("The state is repaired: userWorld.WeatherType: 999 has no meaning; it takes 0")})
        again.Errors().Expect(repair);
    again.StartToHome();

    EXPECT_EQ(User().statisticData.userId, userId) << "the player is who they were";
    const KeyObjectModel& object = *Config().WorldModel->FindKeyObject(spoilt);
    EXPECT_EQ(User().userWorld.GetItem(spoilt)->UpgradeData->UpgradeId, std::ssize(object.KeyObjectUpgradeModels) - 1);
    const Building* building = Views().GetSceneController<WorldController>()->KeyObjectController().GetBuilding(spoilt);
    ASSERT_NE(building, nullptr);
    EXPECT_NE(building->CurrentUpgradeObject(), nullptr) << "the building stands at its last stage";
    EXPECT_EQ(int(User().userWorld.WeatherType), 0);
}

} // namespace
} // namespace game
