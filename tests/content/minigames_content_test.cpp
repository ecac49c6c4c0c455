/*
 * Checks shipped minigame data against the views that show it. The rotate test instantiates the
 * puzzles' templates straight from the configuration and looks at their pieces as they start. The
 * investigation test first collects the ids of the cases, then plays up to the window of each in a
 * game of its own and compares the rectangles of hints and markers there.
 */
#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "minigames/investigation/investigation_window_controller.h"
#include "minigames/investigation/slot_presenter.h"
#include "minigames/rotate/rotate_controller.h"
#include "minigames/rotate/rotate_minigame_piece.h"
#include "model/config/config_reader.h"
#include "model/config/reward_items.h"
#include "model/config/system_model.h"
#include "model/minigames/investigation_model.h"
#include "model/minigames/rotate_minigame_model.h"
#include "support/engine/engine_driver.h"
#include "support/game/game_driver.h"
#include "support/game/minigame_play.h"

#include <gtest/gtest.h>

namespace game {
namespace {

std::unique_ptr<SystemModel> ReadShipped()
{
    // The reader asks for files by path, while the assets go by bare name, so the callback drops
    // folder and extension: a path ending in quests.json is read as quests.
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
    // Declared after the driver and so destroyed before it, with the puzzles still under it.
    engine::Node root("Puzzles");
    for (const RotateMinigameModel& game : shipped->RotateMinigameModels) {
        SCOPED_TRACE(game.Id);
        EXPECT_TRUE(game.CompletionReward && game.CompletionReward->reward.Value() > 0) << "no reward";
        EXPECT_TRUE(engine::Assets::Current().FindSprite(game.BackgroundId)) << "no background";
        auto* puzzle = engine::Instantiate(game.PrefabId, root).Get<RotateController>();
        // Must stop the test, as the pieces are read through this pointer next.
        ASSERT_TRUE(puzzle) << game.PrefabId << " is no rotate puzzle";
        int counted = 0;
        for (const auto& piece : puzzle->Pieces()) {
            // A piece that does not count towards completion may be fixed or start in place, so it
            // is left out.
            if (!piece->CheckToComplete())
                continue;
            ++counted;
            EXPECT_TRUE(piece->DragAvailable()) << piece->GetNode().Path() << " counts but cannot turn";
            EXPECT_FALSE(piece->IsComplete()) << piece->GetNode().Path() << " counts but starts in place";
        }
        // Without a counted piece the checks in the loop above would have passed without looking
        // at anything.
        EXPECT_GT(counted, 0);
    }
}

/// Each hint of a shipped investigation stands clear of every marker of its case, its own among them, and of the other
/// hints, which show together: a marker drawn over a hint hides the middle of its text.
TEST(MiniGameContent, NoHintOfAnInvestigationLiesUnderAMarker)
{
    // The ids are copied out, because the configuration goes at the end of the block. The engine
    // driver goes with it, before the first GameDriver is made.
    std::vector<std::string> cases;
    {
        support::EngineDriver driver;
        const auto shipped = ReadShipped();
        for (const InvestigationModel& investigation : shipped->Investigations)
            cases.push_back(investigation.Id);
    }
    ASSERT_GE(cases.size(), 2u);
    for (const std::string& id : cases) {
        SCOPED_TRACE(id);
        support::GameDriver game;
        game.StartToHome();
        game.Open(Window::Investigation, id);
        // The tutorial page is read and the game moved on before anything is measured, so that the
        // rectangles are those of the window in play.
        support::minigames::ReadTutorialPage(game);
        game.Advance(1);
        const auto& slots = Views().Get<investigation::InvestigationWindowController>(Window::Investigation)->Slots();
        for (const auto& slot : slots) {
            const Rect hint = slot->DescriptionBubble().WorldRect();
            for (const auto& other : slots) {
                // The slot itself is not left out here, so a hint is also held against its own
                // marker. In the next check it is, since a hint would overlap itself.
                EXPECT_FALSE(hint.Overlaps(other->SlotButton().WorldRect()))
                    << slot->Phrase().Id << "'s hint lies under the marker of " << other->Phrase().Id;
                EXPECT_TRUE(other == slot || !hint.Overlaps(other->DescriptionBubble().WorldRect()))
                    << slot->Phrase().Id << "'s hint overlaps that of " << other->Phrase().Id;
            }
        }
    }
}

} // namespace
} // namespace game
