// What an investigation pays for a slot, and what its configuration must hold to be played fairly.
#include "engine/assets/assets.h"
#include "model/config/config_reader.h"
#include "model/config/system_model.h"
#include "model/minigames/investigation_model.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Entry i of the rewards is what is paid after i wrong answers. The right answer's index keeps its
// default, which the tests below change where they need a wrong one.
InvestigationModel::Slot SlotPaying(std::vector<int> rewards, int answers = 3)
{
    InvestigationModel::Slot slot;
    slot.LocalizationKey = "key";
    slot.Answers.resize(answers);
    for (const int reward : rewards)
        slot.AttemptRewards.emplace_back(reward);
    return slot;
}

// A table shorter than the tries pays its last entry; an empty one pays nothing.
TEST(InvestigationReward, TakesTheTryOrTheLastEntryAndNothingFromAnEmptyTable)
{
    // With {10, 6}, two wrong answers already lie past the end, so the last entry, 6, is paid, and
    // seven pay the same. With {10, 6, 3}, two wrong answers still reach an entry of their own, 3.
    const struct {
        std::vector<int> rewards;
        int attempts;
        int paid;
    } cases[] = {
        {{10, 6, 3}, 0, 10}, {{10, 6, 3}, 2, 3}, {{10, 6}, 2, 6}, {{10, 6}, 7, 6}, {{}, 0, 0}, {{}, 3, 0},
    };
    for (const auto& each : cases)
        EXPECT_EQ(SlotPaying(each.rewards).RewardFor(each.attempts).reward.Value(), each.paid)
            << each.rewards.size() << " rewards, " << each.attempts << " wrong answers";
}

TEST(InvestigationReward, EveryTryHasAWordAndLaterTriesTakeTheFifth)
{
    // Terms count from 0, so the fifth is number 4, and a count of 5 stays on it.
    EXPECT_EQ(InvestigationModel::TryTerm(0), "Investigation_Try_0");
    EXPECT_EQ(InvestigationModel::TryTerm(4), "Investigation_Try_4");
    EXPECT_EQ(InvestigationModel::TryTerm(5), "Investigation_Try_4");
}

TEST(InvestigationProblems, NameAWrongRightAnswerTooFewRewardsAndTooManyAnswers)
{
    InvestigationModel model;
    model.Id = "case";
    auto& slots = model.AreasOfInterest.emplace_back().Slots;
    // A sound slot comes first, to show that the helper's slots raise no problem themselves; each
    // slot added after it then differs in one respect.
    slots.push_back(SlotPaying({10, 6, 3}));
    EXPECT_TRUE(model.Problems().empty());

    slots.push_back(SlotPaying({10, 6, 3}));
    // Three answers have the indexes 0 to 2, so 3 is the first one past the end.
    slots.back().RightAnswerIndex = 3;
    slots.push_back(SlotPaying({10, 6}));
    // Six rewards go with the six answers, so that only the number of answers is reported and not
    // a short table as well.
    slots.push_back(SlotPaying({1, 1, 1, 1, 1, 1}, 6));
    slots.push_back(SlotPaying({10, 6, 3}));
    slots.back().RightAnswerIndex = -1;
    const auto problems = model.Problems();
    // The checks below index the list, so a wrong count must stop the test here. The problems come
    // in the order of the slots, and the sound first slot adds none.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("answer 3 of 3"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("2 attempt rewards for 3 answers"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("6 answers"), std::string::npos) << problems[2];
    EXPECT_NE(problems[3].find("answer -1"), std::string::npos) << problems[3];
}

// The shipped cases: the one the cheat window opens is among them, and each is sound and pays a perfect bonus.
TEST(InvestigationContent, EveryShippedCaseIsSound)
{
    // Must live as long as the test reads assets, both for the configuration and for the pictures
    // looked up in the loop.
    const support::EngineDriver driver;
    const auto read = [](const std::string& file) {
        return engine::Assets::Current().Read(engine::AssetKind::Data, std::filesystem::path(file).stem().string());
    };
    const auto config = ConfigReader(read, true).ReadCommonFiles();
    const auto& cases = config->Investigations;
    EXPECT_EQ(cases.size(), 2u);
    EXPECT_TRUE(std::ranges::count(cases, std::string("investigation_gazebo"), &InvestigationModel::Id));
    for (const auto& investigation : cases) {
        SCOPED_TRACE(investigation.Id);
        // Each problem is a failure of its own, so one run lists them all.
        for (const auto& problem : investigation.Problems())
            ADD_FAILURE() << problem;
        EXPECT_TRUE(investigation.PerfectCompletionReward);
        EXPECT_FALSE(investigation.AfterCompletionSnapshots.empty());
        // Summed over all areas of a case: areas with 2, 1 and 2 slots make 5, which is still
        // allowed.
        int slots = 0;
        for (const auto& area : investigation.AreasOfInterest) {
            EXPECT_TRUE(engine::Assets::Current().Has(engine::AssetKind::Sprite, area.ImageId)) << area.ImageId;
            slots += static_cast<int>(area.Slots.size());
        }
        EXPECT_TRUE(slots >= 4 && slots <= 5) << slots;
    }
}

} // namespace
} // namespace game
