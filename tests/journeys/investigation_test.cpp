// The investigation as a player meets it: the case's picture, the places to look at, the host's questions, the
// answers picked by pointer, the toasts, the completion panel and the reward over the world; and a skip that pays
// nothing, even in the middle of a right answer.
#include "core/hub.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "gui/loader/loader_controller.h"
#include "minigames/investigation/investigation_rewards.h"
#include "minigames/investigation/investigation_window_controller.h"
#include "minigames/investigation/slot_presenter.h"
#include "minigames/investigation/speech_bubble.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "support/game/game_driver.h"
#include "support/game/minigame_play.h"

#include <gtest/gtest.h>

namespace game::investigation {
namespace {

class Investigation : public testing::Test {
protected:
    Investigation()
    {
        game.StartToHome();
        Coins = game.SavedState()->money.GetValue();
    }

    InvestigationWindowController& Open(const std::string& id)
    {
        game.Open(Window::Investigation, id);
        auto* window = Views().Get<InvestigationWindowController>(Window::Investigation);
        EXPECT_TRUE(window);
        if (id == "cake") {
            game.Advance(0.5);
            game.ScreenshotsInEveryShape("investigation_tutorial_page");
        }
        support::minigames::ReadTutorialPage(game);
        return *window;
    }

    /// The slot that the area's tap opens: the area's first configured slot, which is spawned last.
    SlotPresenter& Slot(InvestigationWindowController& window, int index) { return *window.Slots().at(index); }

    /// The lower part of the place, below the hints that stand over its middle.
    void TapArea(SlotPresenter& slot)
    {
        Node& area = slot.AreaButton->GetNode();
        const Rect rect = area.WorldRect();
        game.TapAt(
            area.GetInParents<engine::Canvas>()->WorldToScreen({rect.Center().x, rect.min.y + rect.Size().y * 0.15f}));
    }

    void Answer(SlotPresenter& slot, int answer)
    {
        game.Tap(slot.Answers().at(answer)->GetNode());
        game.Advance(0.2);
        game.Tap(slot.CompleteButton().GetNode());
        game.Advance(0.1);
    }

    /// Taps the area, waits for the answers to open, answers right after `wrong` wrong tries, and waits out the
    /// right answer's flight and the toast.
    void Solve(InvestigationWindowController& window, SlotPresenter& slot, std::vector<int> wrong, int right,
               std::string_view screens = {})
    {
        game.WaitUntil([&] { return !slot.AnyTweenInProcess(); });
        if (!slot.Founded)
            game.Tap(slot.DescriptionBubble());
        else
            game.Tap(slot.SlotButton());
        game.WaitUntil([&] { return slot.Active && !slot.AnyTweenInProcess(); });
        for (const int answer : wrong) {
            Answer(slot, answer);
            game.Advance(0.5);
            if (!screens.empty())
                game.ScreenshotsInEveryShape(fmt::format("{}_wrong", screens));
        }
        Answer(slot, right);
        ASSERT_TRUE(slot.IsCompleted);
        game.WaitUntil([&] { return window.RewardToast().IsShown(); });
        game.Advance(1.2);
        if (!screens.empty())
            game.ScreenshotsInEveryShape(fmt::format("{}_toast", screens));
        game.WaitUntil([&] { return !window.RewardToast().IsShown(); });
    }

    static InvestigationModel& Gazebo()
    {
        auto& cases = Config().Investigations;
        const auto gazebo = std::ranges::find(cases, std::string("investigation_gazebo"), &InvestigationModel::Id);
        if (gazebo == cases.end())
            throw std::runtime_error("the gazebo case is not shipped");
        return *gazebo;
    }

    /// Taps through the host's phrases until the dialogue has gone.
    void ReadDialogue()
    {
        for (int phrase = 0; phrase < 20 && Views().IsShowing(Window::CharactersDialog); ++phrase) {
            game.Advance(2.5);
            game.TapAt({640, 540});
            game.Advance(0.6);
        }
        ASSERT_FALSE(Views().IsShowing(Window::CharactersDialog));
    }

    support::GameDriver game;
    int Coins = 0;
};

TEST_F(Investigation, ACaseSolvedByPointerPaysItsRewardsOnceAndTheRewardOpensOverTheWorld)
{
    InvestigationWindowController& window = Open("cake");
    ASSERT_EQ(window.Slots().size(), 4u);
    game.Advance(0.5);
    game.ScreenshotsInEveryShape("investigation_start");
    {
        // On a 4:3 screen the picture keeps its width: no place to look at falls off its sides.
        const glm::ivec2 usualSize = engine::Screen::Current().Size();
        game.Resize({1024, 768});
        const Rect screen = game.Require("Investigation").WorldRect();
        for (const Ref<SlotPresenter>& slot : window.Slots()) {
            const Rect place = slot->GetNode().WorldRect();
            EXPECT_TRUE(screen.Contains(place.min) && screen.Contains(place.max)) << slot->GetNode().Path();
        }
        game.Resize(usualSize);
    }

    // The kitchen's first question takes one wrong try: it pays its second reward.
    SlotPresenter& counter = Slot(window, 1);
    TapArea(counter);
    game.WaitUntil([&] { return counter.Active && !counter.AnyTweenInProcess() && window.Bubble().IsActive(); });
    game.Advance(0.4);
    game.ScreenshotsInEveryShape("investigation_question");
    Answer(counter, 2);
    game.Advance(0.6);
    EXPECT_FALSE(counter.IsCompleted);
    EXPECT_EQ(counter.Attempts, 0);
    game.ScreenshotsInEveryShape("investigation_wrong");
    Answer(counter, 0);
    EXPECT_TRUE(counter.CompleteAnimationInProcess);
    game.Advance(0.6);
    game.ScreenshotsInEveryShape("investigation_right");
    game.WaitUntil([&] { return window.RewardToast().IsShown(); });
    game.Advance(1.2);
    game.ScreenshotsInEveryShape("investigation_toast");
    game.WaitUntil([&] { return !window.RewardToast().IsShown(); });
    EXPECT_EQ(counter.Reward()->reward.Value(), 6);

    // Solving the first question finds the next one of the same place; it opens at a tap on its marker.
    SlotPresenter& door = Slot(window, 0);
    EXPECT_TRUE(door.Founded);
    EXPECT_FALSE(door.Active);
    Solve(window, door, {}, 1);
    Solve(window, Slot(window, 2), {}, 2);
    game.ScreenshotsInEveryShape("investigation_midgame");
    Solve(window, Slot(window, 3), {}, 0);
    // The solved case: the culprit and the cake come back into the picture.
    game.Advance(5.2);
    ASSERT_FALSE(window.Completion().GetNode().IsActiveInHierarchy());
    game.ScreenshotsInEveryShape("investigation_final_pictures");

    game.WaitUntil([&] { return window.Completion().GetNode().IsActiveInHierarchy(); }, 20);
    game.Advance(7);
    game.ScreenshotsInEveryShape("investigation_completion");
    EXPECT_EQ(window.Completion().Total(), 36) << "6 + 10 + 10 + 10, and no perfect bonus after a wrong try";
    EXPECT_EQ(game.SavedState()->money.GetValue(), Coins + 36) << "the money is on disk before the completion tap";

    int closes = 0;
    window.Completion().Closed.Connect([&] { ++closes; });
    game.Tap(window.Completion().GetNode());
    game.Step();
    game.Tap(window.Completion().GetNode());
    game.Step();
    game.Tap(window.Completion().GetNode());
    EXPECT_EQ(closes, 1);

    game.WaitForWindow(Window::Reward);
    EXPECT_FALSE(Views().IsShowing(Window::Investigation));
    game.Advance(2);
    game.ScreenshotsInEveryShape("investigation_reward");
    EXPECT_EQ(game.SavedState()->money.GetValue(), Coins + 36) << "paid once";
}

TEST_F(Investigation, APerfectGameEarnsTheBonus)
{
    InvestigationWindowController& window = Open("investigation_gazebo");
    ASSERT_EQ(window.Slots().size(), 4u);
    Solve(window, Slot(window, 1), {}, 1);
    Solve(window, Slot(window, 0), {}, 0);
    Solve(window, Slot(window, 2), {}, 3);
    Solve(window, Slot(window, 3), {}, 0);
    game.WaitUntil([&] { return window.Completion().GetNode().IsActiveInHierarchy(); }, 20);
    // A tap finishes the reveal at once; the next one closes the panel.
    game.Advance(0.3);
    game.Tap(window.Completion().GetNode());
    game.Advance(0.2);
    game.ScreenshotsInEveryShape("investigation_perfect");
    EXPECT_EQ(window.Completion().Total(), 60) << "four first tries of 10 and the bonus of 20";
    EXPECT_TRUE(Views().IsShowing(Window::Investigation));
    game.Tap(window.Completion().GetNode());
    game.WaitForWindow(Window::Reward);
    EXPECT_EQ(game.SavedState()->money.GetValue(), Coins + 60);
}

/// A shipped case and its slots in the order a player meets them, each with its right answer.
struct CaseWalk {
    std::string id;
    std::vector<std::pair<int, int>> slotsAndAnswers;
};

class HostsQuestions : public Investigation, public testing::WithParamInterface<CaseWalk> {
protected:
    static Vec2 Marker(SlotPresenter& slot) { return slot.SlotButton().WorldRect().Center(); }
};

// While the host asks about a place, her bubble covers neither the place's marker nor, once answered, its clue.
TEST_P(HostsQuestions, LeaveThePlaceTheyAskAboutInSight)
{
    InvestigationWindowController& window = Open(GetParam().id);
    for (const auto& [index, right] : GetParam().slotsAndAnswers) {
        SlotPresenter& slot = Slot(window, index);
        game.WaitUntil([&] { return !slot.AnyTweenInProcess(); });
        game.Tap(slot.Founded ? slot.SlotButton() : slot.DescriptionBubble());
        game.WaitUntil([&] { return slot.Active && !slot.AnyTweenInProcess() && window.Bubble().IsActive(); });
        game.Advance(0.4);
        EXPECT_FALSE(window.Bubble().GetNode().WorldRect().Contains(Marker(slot)))
            << "the question of slot " << index << ": " << window.Bubble().Text();
        Answer(slot, right);
        game.WaitUntil([&] { return window.RewardToast().IsShown(); });
        EXPECT_FALSE(window.Bubble().GetNode().WorldRect().Contains(Marker(slot)))
            << "the answer of slot " << index << ": " << window.Bubble().Text();
        game.WaitUntil([&] { return !window.RewardToast().IsShown(); });
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedCases, HostsQuestions,
                         testing::Values(CaseWalk{"cake", {{1, 0}, {0, 1}, {2, 2}, {3, 0}}},
                                         CaseWalk{"investigation_gazebo", {{1, 1}, {0, 0}, {2, 3}, {3, 0}}}),
                         [](const testing::TestParamInfo<CaseWalk>& info) { return info.param.id; });

// A skip accepted while a right answer flies onto its marker ends the game there: the next slot is not found, no toast
// shows, the final pictures play once, and the game leaves without paying.
TEST_F(Investigation, ASkipDuringARightAnswerEndsTheGameAndPaysNothing)
{
    InvestigationWindowController& window = Open("investigation_gazebo");
    SlotPresenter& cage = Slot(window, 1);
    SlotPresenter& floor = Slot(window, 0);
    TapArea(cage);
    game.WaitUntil([&] { return cage.Active && !cage.AnyTweenInProcess(); });
    Answer(cage, 1);
    ASSERT_TRUE(cage.CompleteAnimationInProcess);

    game.Tap(window.SkipButton().GetNode());
    game.WaitForWindow(Window::SkipMiniGame);
    game.Tap("SkipMiniGame/Skip");
    game.Advance(0.5);
    EXPECT_EQ(window.CurrentStage(), InvestigationWindowController::Stage::Ending);
    game.Advance(4);
    EXPECT_FALSE(floor.Founded) << "the next slot stays unfound once the game has ended";
    EXPECT_FALSE(window.RewardToast().IsShown());

    // A second skip, or the completion, changes nothing now.
    game.WaitUntil([] { return !Views().IsShowing(Window::Investigation); }, 20);
    game.Advance(3);
    EXPECT_FALSE(Views().IsShowing(Window::Reward));
    EXPECT_EQ(game.SavedState()->money.GetValue(), Coins);
}

TEST_F(Investigation, ASlotsOwnDialogueOpensItsAnswersWhenItHasGone)
{
    Gazebo().AreasOfInterest.front().Slots.front().StartDialogId = "Dialog_plaza_start";
    InvestigationWindowController& window = Open("investigation_gazebo");
    SlotPresenter& cage = Slot(window, 1);
    TapArea(cage);
    game.WaitForWindow(Window::CharactersDialog);
    game.Advance(0.5);
    EXPECT_TRUE(game.Find("CharactersDialog/Skip")) << "while the game runs the dialogue can be skipped";
    EXPECT_FALSE(game.Find("CharactersDialog/HoldSkip"));
    ReadDialogue();
    game.WaitUntil([&] { return cage.Active && !cage.AnyTweenInProcess(); });
}

TEST_F(Investigation, ACompletionDialogueAfterASkipOffersNoSkipAndTheGameLeavesUnpaid)
{
    // A case may close with the host's summing up; once the game is over nothing in it can be skipped any more.
    Gazebo().CompletionDialogId = "Dialog_plaza_start";
    InvestigationWindowController& window = Open("investigation_gazebo");
    game.Tap(window.SkipButton().GetNode());
    game.WaitForWindow(Window::SkipMiniGame);
    game.Tap("SkipMiniGame/Skip");
    game.WaitForWindow(Window::CharactersDialog);
    game.Advance(0.5);
    EXPECT_FALSE(game.Find("CharactersDialog/Skip")) << "the dialogue's own skip is off once the game has ended";
    EXPECT_FALSE(game.Find("CharactersDialog/HoldSkip")) << "and so is the ring that skips the whole scene";

    ReadDialogue();
    game.WaitUntil([] { return !Views().IsShowing(Window::Investigation); }, 20);
    EXPECT_FALSE(Views().IsShowing(Window::Reward));
    EXPECT_EQ(game.SavedState()->money.GetValue(), Coins);
}

TEST_F(Investigation, AnUnknownCaseLeavesThroughTheLoaderAndPaysNothing)
{
    game.Errors().Expect("There is no investigation nowhere");
    game::Views().Show(Window::Investigation, std::string("nowhere"));
    game.WaitUntil([] { return !Views().IsShowing(Window::Investigation); }, 10);
    EXPECT_EQ(game.SavedState()->money.GetValue(), Coins);
}

} // namespace
} // namespace game::investigation
