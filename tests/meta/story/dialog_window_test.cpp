#include "gui/view_manager.h"

#include "engine/assets/localization.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "meta/story/characters_dialog_parameters.h"
#include "model/config/system_model.h"
#include "model/story/dialogs_model.h"
#include "support/game/game_driver.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

constexpr auto ThreePhrases = "Dialog_plaza_start";
/// Long enough for any phrase of the story to be typed out.
constexpr double RevealSeconds = 6;

class DialogWindow : public support::GameDriver {
public:
    DialogWindow() { StartToHome(); }

    void Open(const std::string& branch)
    {
        GameDriver::Open(Window::CharactersDialog, CharacterDialogParameters{.dialogId = branch});
    }

    std::string Shown() { return Require("CharactersDialog/Speech").Require<engine::Label>().Text(); }
    bool IsActive(std::string_view path)
    {
        const engine::Node* node = Find(fmt::format("CharactersDialog/{}", path));
        return node && node->IsActiveInHierarchy();
    }

    void TapWindow() { TapAt({640, 540}); }
};

TEST(Dialogues, APhraseIsTypedOutAndATapFinishesItOrGoesOnUntilTheLastClosesTheWindow)
{
    DialogWindow game;
    const auto branch = Config().DialogsModel->GetDialogModelById(ThreePhrases);
    ASSERT_EQ(branch->Phrases.size(), 3u);
    game.Open(ThreePhrases);
    const auto& speech = game.Require("CharactersDialog/Speech").Require<engine::Label>();
    EXPECT_LT(speech.VisibleCharacters(), speech.CharacterCount()) << "still typing";
    game.TapWindow();
    game.Step();
    EXPECT_EQ(speech.VisibleCharacters(), speech.CharacterCount());
    EXPECT_TRUE(Views().IsShowing(Window::CharactersDialog)) << "a tap while typing only finishes the phrase";

    for (int phrase = 1; phrase < 3; ++phrase) {
        game.TapWindow();
        game.Advance(RevealSeconds);
        EXPECT_EQ(game.Shown(), engine::Localization::Current().Text(branch->Phrases[phrase].TextId));
    }
    game.TapWindow();
    game.WaitForNoWindow();
}

TEST(Dialogues, AForkOffersTwoAnswersAndTheChosenOneOpensItsBranch)
{
    DialogWindow game;
    std::shared_ptr<DialogBranch> fork;
    for (const auto& branch : Config().DialogsModel->Dialogs)
        if (branch->Fork.size() == 2 && branch->ShowForkTutorial && !fork)
            fork = branch;
    ASSERT_TRUE(fork) << "the story has a fork with its tutorial";
    game.Open(fork->Id);
    for (std::size_t phrase = 1; phrase < fork->Phrases.size(); ++phrase) {
        game.Advance(RevealSeconds);
        game.TapWindow();
    }
    game.Advance(RevealSeconds);
    EXPECT_TRUE(game.IsActive("Answer0"));
    EXPECT_TRUE(game.IsActive("Answer1"));
    EXPECT_TRUE(game.IsActive("Pointer")) << "the fork's tutorial shows the way";
    game.Screenshots("CharactersDialog.fork");
    game.TapWindow();
    game.Advance(1);
    EXPECT_TRUE(Views().IsShowing(Window::CharactersDialog)) << "an answer must be chosen";

    game.Tap("CharactersDialog/Answer1");
    game.Advance(RevealSeconds);
    const auto next = Config().DialogsModel->GetDialogModelById(fork->Fork[1].ContinuationBranchId);
    EXPECT_EQ(game.Shown(), engine::Localization::Current().Text(next->Phrases.front().TextId));
    EXPECT_FALSE(game.IsActive("Answer0"));
    EXPECT_FALSE(game.IsActive("Pointer"));
}

TEST(Dialogues, ABranchWithNothingToReadIsLoggedAndTheWindowCloses)
{
    DialogWindow game;
    game.Errors().Expect("the dialogue \"nowhere\" does not exist");
    Views().Show(Window::CharactersDialog, CharacterDialogParameters{.dialogId = "nowhere"});
    game.WaitForNoWindow();
}

/// Every speaker of the story, in the first phrase where they speak, in both languages.
TEST(Dialogues, EverySpeakerShowsWithTheirNameAndPortrait)
{
    DialogWindow game;
    std::set<std::string> seen;
    for (const auto& branch : Config().DialogsModel->Dialogs)
        for (std::size_t index = 0; index < branch->Phrases.size(); ++index) {
            const PhraseModel& phrase = branch->Phrases[index];
            std::string speaker;
            for (const auto* side : {&phrase.ParticipantsOnLeft, &phrase.ParticipantsOnRight})
                for (const auto& participant : *side)
                    if (participant.IsSpeaker)
                        speaker = participant.Id.substr(0, participant.Id.find('_'));
            if (speaker.empty() || !seen.insert(speaker).second)
                continue;

            game.Open(branch->Id);
            for (std::size_t tap = 0; tap < index; ++tap) {
                game.Advance(RevealSeconds);
                game.TapWindow();
            }
            game.Advance(RevealSeconds);
            const bool left = game.IsActive("LeftName");
            const std::string name =
                game.Require(left ? "CharactersDialog/LeftName/Title" : "CharactersDialog/RightName/Title")
                    .Require<engine::Label>()
                    .Text();
            EXPECT_EQ(name, engine::Localization::Current().Text(speaker)) << branch->Id;
            EXPECT_FALSE(game.Require(left ? "CharactersDialog/Left" : "CharactersDialog/Right").Children().empty());
            game.Screenshots("CharactersDialog." + speaker);
            Views().Hide(Window::CharactersDialog);
            game.WaitForNoWindow();
        }
    EXPECT_EQ(seen.size(), 6u) << "the host, the parrot and the four resort people";
}

} // namespace
} // namespace game
