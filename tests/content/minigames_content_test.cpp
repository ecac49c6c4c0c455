#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "minigames/rotate/rotate_controller.h"
#include "minigames/rotate/rotate_minigame_piece.h"
#include "model/config/config_reader.h"
#include "model/config/reward_items.h"
#include "model/config/system_model.h"
#include "model/minigames/rotate_minigame_model.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

namespace game {
namespace {

std::unique_ptr<SystemModel> ReadShipped()
{
    return ConfigReader(
               [](const std::string& file) {
                   return engine::Assets::Current().Read(engine::AssetKind::Data,
                                                         std::filesystem::path(file).stem().string());
               },
               true)
        .ReadCommonFiles();
}

/// Every rotate puzzle pays, and each piece that it counts can be turned into place: one that cannot would leave the
/// picture unfinished for good.
TEST(MiniGameContent, EveryRotatePuzzlePaysAndCanBeFinished)
{
    support::EngineDriver driver;
    const auto shipped = ReadShipped();
    ASSERT_GE(shipped->RotateMinigameModels.size(), 2u);
    engine::Node root("Puzzles");
    for (const RotateMinigameModel& game : shipped->RotateMinigameModels) {
        SCOPED_TRACE(game.Id);
        EXPECT_TRUE(game.CompletionReward && game.CompletionReward->reward.Value() > 0) << "no reward";
        EXPECT_TRUE(engine::Assets::Current().FindSprite(game.BackgroundId)) << "no background";
        auto* puzzle = engine::Instantiate(game.PrefabId, root).Get<RotateController>();
        ASSERT_TRUE(puzzle) << game.PrefabId << " is no rotate puzzle";
        int counted = 0;
        for (const auto& piece : puzzle->Pieces()) {
            if (!piece->CheckToComplete())
                continue;
            ++counted;
            EXPECT_TRUE(piece->DragAvailable()) << piece->GetNode().Path() << " counts but cannot turn";
            EXPECT_FALSE(piece->IsComplete()) << piece->GetNode().Path() << " counts but starts in place";
        }
        EXPECT_GT(counted, 0);
    }
}

} // namespace
} // namespace game
