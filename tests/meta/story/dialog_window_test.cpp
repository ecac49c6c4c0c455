#include "gui/view_manager.h"

#include "engine/assets/localization.h"
#include "engine/clips/clip_player.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/story/characters_dialog_parameters.h"
#include "model/config/system_model.h"
#include "model/story/dialogs_model.h"
#include "support/game/game_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
    EXPECT_GE(speech.VisibleCharacters(), speech.CharacterCount());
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
    game.ScreenshotsInEveryShape("CharactersDialog.fork");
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
            game.ScreenshotsInEveryShape("CharactersDialog." + speaker);
            Views().Hide(Window::CharactersDialog);
            game.WaitForNoWindow();
        }
    EXPECT_EQ(seen.size(), 6u) << "the host, the parrot and the four resort people";
}

/// A listener is paled by its material, never by a tint that would darken it.
bool IsPaled(const engine::Renderer& picture)
{
    EXPECT_EQ(picture.GetColor(), Color{}) << picture.GetNode().Name() << " is tinted";
    return picture.GetMaterial() && picture.GetMaterial()->GetShader().Name() == "listener";
}

/// The portraits shown, by sprite, with whether each is in full colour.
std::map<std::string, bool> Portraits(DialogWindow& game)
{
    std::map<std::string, bool> shown;
    for (const char* side : {"Left", "Right"})
        for (const auto& slot : game.Require(fmt::format("CharactersDialog/{}", side)).Children())
            if (slot->IsActiveSelf())
                for (const engine::Renderer* picture : slot->GetAllInChildren<engine::Renderer>()) {
                    const auto* image = dynamic_cast<const engine::Image*>(picture);
                    shown[image && image->GetSprite() ? image->GetSprite()->name : picture->GetNode().Name()] =
                        !IsPaled(*picture);
                }
    return shown;
}

/// The portrait drawn last, over those it overlaps.
std::string FrontPortrait(DialogWindow& game)
{
    std::string front;
    for (const auto& side : game.Require("CharactersDialog").Children())
        if (side->Name() == "Left" || side->Name() == "Right")
            for (const auto& slot : side->Children())
                if (slot->IsActiveSelf())
                    for (const engine::Image* image : slot->GetAllInChildren<engine::Image>())
                        front = image->GetSprite()->name;
    return front;
}

/// The finale gathers all six: in each phrase the speaker is shown in front, named and in full colour, and all who
/// listen grey.
TEST(Dialogues, InACrowdedPhraseTheSpeakerIsShownAndNamedAndTheListenersAreGrey)
{
    DialogWindow game;
    const auto branch = Config().DialogsModel->GetDialogModelById("Dialog_finale_finish");
    game.Open(branch->Id);
    for (std::size_t index = 0; index < branch->Phrases.size(); ++index) {
        game.Advance(RevealSeconds);
        const PhraseModel& phrase = branch->Phrases[index];
        std::map<std::string, bool> expected;
        for (const auto* side : {&phrase.ParticipantsOnLeft, &phrase.ParticipantsOnRight})
            for (const auto& participant : *side)
                expected[participant.Id] = participant.IsSpeaker;
        EXPECT_EQ(Portraits(game), expected) << phrase.TextId;

        const auto speaker = std::ranges::find_if(expected, [](const auto& entry) { return entry.second; });
        EXPECT_EQ(FrontPortrait(game), speaker->first) << phrase.TextId << ": the speaker stands in front";
        const bool left = game.IsActive("LeftName");
        EXPECT_EQ(game.Require(left ? "CharactersDialog/LeftName/Title" : "CharactersDialog/RightName/Title")
                      .Require<engine::Label>()
                      .Text(),
                  engine::Localization::Current().Text(speaker->first.substr(0, speaker->first.find('_'))))
            << phrase.TextId;
        if (index == 2)
            game.ScreenshotsInEveryShape("CharactersDialog.crowd");
        game.TapWindow();
    }
    game.WaitForNoWindow();
}

/// A portrait drawn by a figure of clip parts pales as a listener just as a picture does.
TEST(Dialogues, AListenerDrawnAsAFigureIsGreyToo)
{
    DialogWindow game;
    auto branch = std::make_shared<DialogBranch>(DialogBranch{.Id = "Dialog_test_crab"});
    PhraseModel phrase{.TextId = "Dialog_plaza_start_1"};
    phrase.ParticipantsOnLeft.push_back(
        {.Id = "talwyn_happy", .IsSpeaker = true, .Look = PhraseModel::Direction::Right});
    phrase.ParticipantsOnRight.push_back({.Id = "crab", .Look = PhraseModel::Direction::Left});
    branch->Phrases.push_back(phrase);
    Config().DialogsModel->Dialogs.push_back(branch);

    game.Open(branch->Id);
    game.Advance(1);
    const auto& figure = game.Require("CharactersDialog/Right").GetAllInChildren<engine::ClipPlayer>();
    ASSERT_EQ(figure.size(), 1u);
    EXPECT_TRUE(IsPaled(*figure.front()));
    Views().Hide(Window::CharactersDialog);
    game.WaitForNoWindow();
    std::erase(Config().DialogsModel->Dialogs, branch);
}

} // namespace
} // namespace game
