/*
 * Drives the story's dialogue window as a player would, through typing, taps, forks and skipping,
 * and then measures what is drawn. The first tests follow the flow of one branch; the later ones
 * compare names, portraits and colours with the dialogue models. The last group takes world
 * rectangles of faces, answers, names and hints, and requires them to stay apart on several screen
 * shapes and in the languages of the game. A tap means two things, finishing a phrase or leaving
 * it, so the tests let a phrase be typed out before they tap to go on.
 */
#include "gui/view_manager.h"

#include "core/hub.h"
#include "engine/assets/localization.h"
#include "engine/clips/clip_player.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/story/black_screen_controller.h"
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

// The tests create this driver themselves instead of using a fixture, and its constructor has
// already brought the game to the home screen when they open a branch.
class DialogWindow : public support::GameDriver {
public:
    DialogWindow() { StartToHome(); }

    // Hides the base's method of the same name, which is why the call below is qualified.
    void Open(const std::string& branch)
    {
        GameDriver::Open(Window::CharactersDialog, CharacterDialogParameters{.dialogId = branch});
    }

    std::string Shown() { return Require("CharactersDialog/Speech").Require<engine::Label>().Text(); }
    // False for a node that does not exist as well as for one that is switched off, itself or
    // through a parent. A misspelt path therefore looks like a hidden element.
    bool IsActive(std::string_view path)
    {
        const engine::Node* node = Find(fmt::format("CharactersDialog/{}", path));
        return node && node->IsActiveInHierarchy();
    }

    void TapWindow() { TapAt({640, 540}); }

    /// A tap, unless the phrase is already whole.
    void FinishTyping()
    {
        // A tap on a whole phrase would go on to the next one or close the window, so the
        // characters shown are compared with the total first. This spares the wait of
        // RevealSeconds where many phrases are visited.
        const auto& speech = Require("CharactersDialog/Speech").Require<engine::Label>();
        if (speech.VisibleCharacters() < speech.CharacterCount())
            TapWindow();
        Step(2);
    }
};

TEST(Dialogues, APhraseIsTypedOutAndATapFinishesItOrGoesOnUntilTheLastClosesTheWindow)
{
    DialogWindow game;
    const auto branch = Config().DialogsModel->GetDialogModelById(ThreePhrases);
    // The loop below relies on this number, and on the phrases being in the order in which they
    // are shown.
    ASSERT_EQ(branch->Phrases.size(), 3u);
    game.Open(ThreePhrases);
    const auto& speech = game.Require("CharactersDialog/Speech").Require<engine::Label>();
    EXPECT_LT(speech.VisibleCharacters(), speech.CharacterCount()) << "still typing";
    // Of the four taps in this test, this one completes the first phrase, the next two lead to the
    // second and third, and the last closes the window.
    game.TapWindow();
    game.Step();
    EXPECT_GE(speech.VisibleCharacters(), speech.CharacterCount());
    EXPECT_TRUE(Views().IsShowing(Window::CharactersDialog)) << "a tap while typing only finishes the phrase";

    for (int phrase = 1; phrase < 3; ++phrase) {
        game.TapWindow();
        // Without this wait the next tap would finish the phrase instead of leaving it.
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
    // Takes the first fork that has two answers and its tutorial, so the test is not tied to the
    // id of a branch.
    for (const auto& branch : Config().DialogsModel->Dialogs)
        if (branch->Fork.size() == 2 && branch->ShowForkTutorial && !fork)
            fork = branch;
    ASSERT_TRUE(fork) << "the story has a fork with its tutorial";
    game.Open(fork->Id);
    // Taps once less than there are phrases: with four phrases, three taps lead to the last one.
    // The answers are looked for after that one has been typed out.
    for (std::size_t phrase = 1; phrase < fork->Phrases.size(); ++phrase) {
        game.Advance(RevealSeconds);
        game.TapWindow();
    }
    game.Advance(RevealSeconds);
    EXPECT_TRUE(game.IsActive("Answer0"));
    EXPECT_TRUE(game.IsActive("Answer1"));
    EXPECT_TRUE(game.IsActive("Pointer")) << "the fork's tutorial shows the way";
    game.ScreenshotsInEveryShape("CharactersDialog.fork");
    // This tap lands beside the answers. On a last phrase without a fork it would close the
    // window.
    game.TapWindow();
    game.Advance(1);
    EXPECT_TRUE(Views().IsShowing(Window::CharactersDialog)) << "an answer must be chosen";

    game.Tap("CharactersDialog/Answer1");
    game.Advance(RevealSeconds);
    // The second answer was tapped, so the text must come from the branch named by the fork's
    // second entry.
    const auto next = Config().DialogsModel->GetDialogModelById(fork->Fork[1].ContinuationBranchId);
    EXPECT_EQ(game.Shown(), engine::Localization::Current().Text(next->Phrases.front().TextId));
    EXPECT_FALSE(game.IsActive("Answer0"));
    EXPECT_FALSE(game.IsActive("Pointer"));
}

TEST(Dialogues, ABranchWithNothingToReadIsLoggedAndTheWindowCloses)
{
    DialogWindow game;
    // The error is announced before the window is shown, because the missing branch is logged as
    // soon as the window looks for it.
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
            // The name is the part of the id before the underscore: "talwyn_happy" gives "talwyn".
            // An id without one, such as "crab", is taken whole, since substr then runs to the
            // end. If several participants spoke, the last would count.
            for (const auto* side : {&phrase.ParticipantsOnLeft, &phrase.ParticipantsOnRight})
                for (const auto& participant : *side)
                    if (participant.IsSpeaker)
                        speaker = participant.Id.substr(0, participant.Id.find('_'));
            // The insertion doubles as the test for a known speaker. An empty name is sorted out
            // before it, so a phrase without a speaker does not enter the set.
            if (speaker.empty() || !seen.insert(speaker).second)
                continue;

            game.Open(branch->Id);
            // The window opens at the branch's first phrase, so the one at this index is that many
            // taps away.
            for (std::size_t tap = 0; tap < index; ++tap) {
                game.Advance(RevealSeconds);
                game.TapWindow();
            }
            game.Advance(RevealSeconds);
            // The name stands on the side of the speaker, and that same side must also hold a
            // portrait.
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
    // Keeps the loop from passing by finding too few speakers; a new character in the story has to
    // be counted here.
    EXPECT_EQ(seen.size(), 6u) << "the host, the parrot and the four resort people";
}

/// A listener is paled by its material, never by a tint that would darken it.
bool IsPaled(const engine::Renderer& picture)
{
    // The expectation sits in the helper, so whoever asks about a picture also has it checked for
    // a tint, speaker or listener.
    EXPECT_EQ(picture.GetColor(), Color{}) << picture.GetNode().Name() << " is tinted";
    // A picture without a material of its own counts as being in full colour.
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
                    // A portrait made of clip parts is no image and has no sprite, so it is listed
                    // under the name of its node.
                    const auto* image = dynamic_cast<const engine::Image*>(picture);
                    shown[image && image->GetSprite() ? image->GetSprite()->name : picture->GetNode().Name()] =
                        !IsPaled(*picture);
                }
    return shown;
}

/// The portrait drawn last, over those it overlaps.
std::string FrontPortrait(DialogWindow& game)
{
    // Children are drawn in their order, later ones over earlier ones, so the last image visited
    // is the one in front. The walk goes through the window's own children because the order of
    // the two sides matters too.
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
        // Sprites carry the ids of the participants, so the model's map can be compared directly
        // with what is on the screen. The value is true for the speaker, who is to be in full
        // colour.
        for (const auto* side : {&phrase.ParticipantsOnLeft, &phrase.ParticipantsOnRight})
            for (const auto& participant : *side)
                expected[participant.Id] = participant.IsSpeaker;
        // Comparing whole maps catches a portrait too many as well as one that is missing or
        // wrongly coloured.
        EXPECT_EQ(Portraits(game), expected) << phrase.TextId;

        // The result is used without a check, so each phrase of this branch must have a speaker.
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

/// Where a portrait's face lies, in the pixels of its picture from the top left: from the brows to below the mouth, a
/// little wider than the eyes, so that a head turned a few degrees either way stays within it.
constexpr Rect PortraitFace{{176, 190}, {388, 400}};
// The size of a portrait's node before scaling. Faces measures its scale against this and passes
// over images of another size.
constexpr Vec2 PortraitSize{560, 760};

// A face in world coordinates, together with whether it belongs to the one who is talking.
struct Face {
    Rect area;
    bool speaks;
};

/// The faces of the portraits shown, on the screen, whichever way each looks.
std::vector<Face> Faces(DialogWindow& game)
{
    std::vector<Face> faces;
    for (const char* side : {"Left", "Right"})
        for (const auto& slot : game.Require(fmt::format("CharactersDialog/{}", side)).Children())
            if (slot->IsActiveSelf())
                for (const engine::Image* image : slot->GetAllInChildren<engine::Image>()) {
                    if (!image->GetSprite() || image->GetNode().Size() != PortraitSize)
                        continue;
                    const Rect picture = image->GetNode().WorldRect();
                    // Turns distances in the picture into distances on the screen, so the slot's
                    // own scale is already included.
                    const Vec2 scale = picture.Size() / PortraitSize;
                    // World y grows upwards, while PortraitFace counts down from the upper edge. A
                    // picture from 0 to 760 at scale 1 has its face from 760 - 400 = 360 to 760 -
                    // 190 = 570. The value in top is thus the smaller y and goes into the area's
                    // min.
                    const float top = picture.max.y - PortraitFace.max.y * scale.y;
                    const float bottom = picture.max.y - PortraitFace.min.y * scale.y;
                    // Mirrored, the face lies as far from the right edge as it otherwise does from the left.
                    const float left = std::min(picture.min.x + PortraitFace.min.x * scale.x,
                                                picture.max.x - PortraitFace.max.x * scale.x);
                    // The area covers both ways of looking. For a picture from 0 to 560 at scale
                    // 1, the face spans 176 to 388, or 172 to 384 when mirrored, which together
                    // gives 172 to 388.
                    const float right = std::max(picture.min.x + PortraitFace.max.x * scale.x,
                                                 picture.max.x - PortraitFace.min.x * scale.x);
                    // A listener stands a little smaller.
                    faces.push_back({{{left, top}, {right, bottom}}, std::abs(slot->LocalScale().y - 1) < 1e-3f});
                }
    return faces;
}

/// Every picture of every portrait stands between the film's bars, and ends behind the box of the phrase.
void ExpectPortraitsInTheirFrame(DialogWindow& game, const std::string& where)
{
    // The bars must be up, so the caller turns the cinema mode on first. Between them lies the
    // room from the top of the lower bar to the bottom of the upper one.
    const float top = game.Require("CinemaMod/TopBar").WorldRect().min.y;
    const float bottom = game.Require("CinemaMod/BottomBar").WorldRect().max.y;
    const Rect box = game.Require("CharactersDialog/Bubble").WorldRect();
    for (const char* side : {"Left", "Right"})
        for (const auto& slot : game.Require(fmt::format("CharactersDialog/{}", side)).Children())
            if (slot->IsActiveSelf())
                for (const engine::Renderer* picture : slot->GetAllInChildren<engine::Renderer>()) {
                    // The bounds of what is drawn, taken for each picture separately, since a
                    // portrait may consist of several.
                    const Rect drawn = picture->WorldBounds();
                    const std::string name = fmt::format("{}: {} of {}", where, slot->Name(), side);
                    EXPECT_GE(drawn.min.y, bottom) << name << " runs into the lower bar";
                    EXPECT_LE(drawn.max.y, top) << name << " runs into the upper bar";
                    // The lower edge has to lie below the top of the box, so that the box hides
                    // where the picture is cut off.
                    EXPECT_LT(drawn.min.y, box.max.y) << name << " ends above the box";
                    EXPECT_GE(drawn.min.x, box.min.x) << name << " ends beside the box";
                    EXPECT_LE(drawn.max.x, box.max.x) << name << " ends beside the box";
                }
}

// Meant for the last phrase of a branch with a fork, once its answers are shown.
void ExpectAnswersClearOfFaces(DialogWindow& game, const std::string& where)
{
    const std::vector<Face> faces = Faces(game);
    // Without a face the loops below would have nothing to compare and would pass.
    EXPECT_FALSE(faces.empty()) << where;
    for (const char* answer : {"Answer0", "Answer1"}) {
        // A fork may offer a single answer, so a button that is not shown is passed over.
        if (!game.IsActive(answer))
            continue;
        const Rect button = game.Require(fmt::format("CharactersDialog/{}", answer)).WorldRect();
        for (const Face& face : faces)
            EXPECT_FALSE(button.Overlaps(face.area)) << where << ": " << answer << " covers a face";
    }
}

/// The speaker's name covers no face and stands under the speaker's own, nearer to it than to any other.
void ExpectNameUnderItsSpeaker(DialogWindow& game, const std::string& where)
{
    const std::vector<Face> faces = Faces(game);
    const auto speaker = std::ranges::find_if(faces, &Face::speaks);
    if (speaker == faces.end())
        return; // A phrase that nobody shown speaks names nobody.
    const char* ribbon = game.IsActive("LeftName") ? "LeftName" : "RightName";
    // Leaves this helper, not the test that called it: the caller goes on with the next check.
    ASSERT_TRUE(game.IsActive(ribbon)) << where;
    const Rect name = game.Require(fmt::format("CharactersDialog/{}", ribbon)).WorldRect();
    // Measured between the centres and sideways only, as the name stands lower than the faces.
    const auto distance = [&](const Face& face) { return std::abs(face.area.Center().x - name.Center().x); };
    // The two spans must share some width: a name from 100 to 300 fits a face from 250 to 400, but
    // not one from 320 to 400.
    EXPECT_TRUE(name.min.x < speaker->area.max.x && speaker->area.min.x < name.max.x)
        << where << ": the name stands beside its speaker";
    for (const Face& face : faces) {
        EXPECT_FALSE(name.Overlaps(face.area)) << where << ": the name covers a face";
        // The comparison is strict, so a name exactly halfway between two faces fails as well.
        if (!face.speaks)
            EXPECT_LT(distance(*speaker), distance(face)) << where << ": the name stands under another portrait";
    }
}

/// The film's hint to hold its ring, in each language, stays on the screen and clear of every portrait.
void ExpectSkipHintClear(DialogWindow& game, const std::string& where)
{
    const auto& hint = game.Require("CinemaMod/BottomBar/Skip/Hint").Require<engine::Label>();
    const Rect screen = game.Require("CinemaMod").WorldRect();
    engine::Localization& terms = engine::Localization::Current();
    for (const std::string& language : terms.Languages()) {
        // The label is measured again after each change, since the length of the hint differs from
        // language to language.
        terms.SetLanguage(language);
        // Takes the bounds of the drawn text, which need not match the rectangle of its node, and
        // carries them over into world coordinates.
        const Rect text = hint.GetNode().LocalToWorld().Bounds(hint.Block().DrawnBounds());
        EXPECT_GE(text.min.x, screen.min.x) << where << " in " << language;
        for (const char* side : {"Left", "Right"})
            for (const auto& slot : game.Require(fmt::format("CharactersDialog/{}", side)).Children())
                if (slot->IsActiveSelf())
                    for (const engine::Renderer* picture : slot->GetAllInChildren<engine::Renderer>())
                        EXPECT_FALSE(text.Overlaps(picture->WorldBounds()))
                            << where << " in " << language << ": the hint runs under " << slot->Name() << " of "
                            << side;
    }
    // The phrases that follow are to be seen in English again, whichever language came last.
    terms.SetLanguage("English");
}

/// Every phrase of the story under the film's bars, on a 16:9, a 4:3 and a 21:9 screen.
TEST(Dialogues, PortraitsEndBehindTheBoxWithinTheFrameAndAnswersNamesAndHintsLeaveEveryFaceFree)
{
    DialogWindow game;
    // Comes before the first branch is opened, because the checks of the frame and of the hint
    // look up the bars.
    Hub().BlackScreenController().ActivateCinemaMode(true);
    for (const glm::ivec2 screen : {glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{2560, 1080}}) {
        game.Resize(screen);
        // Starts anew for each screen, so the number of forks is required of every shape by
        // itself.
        int forks = 0;
        for (const auto& branch : Config().DialogsModel->Dialogs) {
            game.Open(branch->Id);
            for (std::size_t index = 0; index < branch->Phrases.size(); ++index) {
                const std::string where = fmt::format("{} {} at {}x{}", branch->Id, index, screen.x, screen.y);
                // Needed before measuring: the last phrase offers its answers once it is whole,
                // and the tap further down must lead on to the next phrase.
                game.FinishTyping();
                ExpectPortraitsInTheirFrame(game, where);
                ExpectNameUnderItsSpeaker(game, where);
                // The hint does not change with the phrase, so one look in each branch is enough
                // for all languages.
                if (index == 0)
                    ExpectSkipHintClear(game, where);
                // The last phrase gets no tap, which without a fork would close the window; the
                // branch ends with the explicit hiding below.
                if (index + 1 < branch->Phrases.size()) {
                    game.TapWindow();
                } else if (!branch->Fork.empty()) {
                    ASSERT_TRUE(game.IsActive("Answer0")) << where;
                    ExpectAnswersClearOfFaces(game, where);
                    ++forks;
                    if (branch->Id == "Dialog_pierbar_start")
                        game.Screenshot(fmt::format("CharactersDialog.scene.{}x{}", screen.x, screen.y));
                }
            }
            Views().Hide(Window::CharactersDialog);
            game.WaitForNoWindow();
        }
        // If the forks were not reached, the checks of the answers would be skipped in silence;
        // this number rules that out.
        EXPECT_GE(forks, 7) << "every answer of the story was seen";
    }
}

/// Outside a film the dialogue's own ring skips it: on every shape of screen and in each language, neither the ring nor
/// its hint covers a face of the finale's crowd.
TEST(Dialogues, TheRingToSkipAndItsHintLeaveEveryFaceFree)
{
    DialogWindow game;
    game.Open("Dialog_finale_finish");
    game.Advance(RevealSeconds);
    // The cinema mode was not turned on here, so the window has to bring its own ring.
    ASSERT_TRUE(game.IsActive("HoldSkip"));
    // Faces drops images of another size, so this also shows that the portraits of the crowd were
    // recognised.
    ASSERT_GE(Faces(game).size(), 4u) << "the crowd stands on both sides";
    engine::Localization& terms = engine::Localization::Current();
    for (const glm::ivec2 screen : {glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{2560, 1080}}) {
        game.Resize(screen);
        // Gives the layout two frames to settle on the new screen before anything is measured.
        game.Step(2);
        for (const std::string& language : terms.Languages()) {
            terms.SetLanguage(language);
            const std::string where = fmt::format("{} at {}x{}", language, screen.x, screen.y);
            const auto& hint = game.Require("CharactersDialog/HoldSkip/Hint").Require<engine::Label>();
            // Hint and ring are measured separately: the text changes with the language and may
            // reach further than the ring beside it.
            const Rect text = hint.GetNode().LocalToWorld().Bounds(hint.Block().DrawnBounds());
            const Rect ring = game.Require("CharactersDialog/HoldSkip").WorldRect();
            for (const Face& face : Faces(game)) {
                EXPECT_FALSE(text.Overlaps(face.area)) << where << ": the hint covers a face";
                EXPECT_FALSE(ring.Overlaps(face.area)) << where << ": the ring covers a face";
            }
        }
    }
    // Puts the shared localization back to the language the other tests expect.
    terms.SetLanguage("English");
}

/// A portrait drawn by a figure of clip parts pales as a listener just as a picture does.
TEST(Dialogues, AListenerDrawnAsAFigureIsGreyToo)
{
    DialogWindow game;
    // The branch is built here and added to the config, so the check does not depend on the story
    // having such a listener.
    auto branch = std::make_shared<DialogBranch>(DialogBranch{.Id = "Dialog_test_crab"});
    PhraseModel phrase{.TextId = "Dialog_plaza_start_1"};
    phrase.ParticipantsOnLeft.push_back(
        {.Id = "talwyn_happy", .IsSpeaker = true, .Look = PhraseModel::Direction::Right});
    // Not marked as the speaker, so the crab listens to the participant on the left.
    phrase.ParticipantsOnRight.push_back({.Id = "crab", .Look = PhraseModel::Direction::Left});
    branch->Phrases.push_back(phrase);
    Config().DialogsModel->Dialogs.push_back(branch);

    game.Open(branch->Id);
    game.Advance(1);
    // Finding exactly one clip player proves that this portrait is a figure, and that the check of
    // the material below does not fall on a plain picture.
    const auto& figure = game.Require("CharactersDialog/Right").GetAllInChildren<engine::ClipPlayer>();
    ASSERT_EQ(figure.size(), 1u);
    EXPECT_TRUE(IsPaled(*figure.front()));
    Views().Hide(Window::CharactersDialog);
    game.WaitForNoWindow();
    // Removes the added branch by comparing pointers, so that the list is left with the story's
    // own dialogues.
    std::erase(Config().DialogsModel->Dialogs, branch);
}

} // namespace
} // namespace game
