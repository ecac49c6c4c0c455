/*
 * Checks how characters behave when scenarios, quests, dialogues and the tutorial drive them on
 * the shipped world. A test usually places people with Create, hands a step or a state to the
 * system under test, advances game time, and then reads the result from the nodes, the puppet's
 * current clip or the children of the Path container. Each test has a game of its own, so nothing
 * carries over between them. The times advanced are chosen against the durations set in the same
 * test, so changing one means checking the other.
 */
#include "core/dispatch/event_aggregator.h"
#include "engine/puppet/puppet.h"
#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/dialogs_model.h"
#include "model/story/personages_model.h"
#include "model/world/characters_world_model.h"
#include "model/world/world_model.h"
#include "support/game/game_driver.h"
#include "world/characters/character.h"
#include "world/characters/characters_controller.h"
#include "world/characters/characters_dialog_animation_controller.h"
#include "world/characters/ik_helper.h"
#include "world/characters/quest_character_system.h"
#include "world/characters/scenario_character_system.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Step = ScenarioStepModel;

/// The shipped world with its characters, all waiting off the map for a quest or a scenario: the story is over, so
/// no quest places anyone.
class Characters : public testing::Test {
protected:
    Characters() { game.StartToHome(); }

    // Marks every configured quest as completed and leaves none active. It is handed to the driver
    // as its prepare step, and it is static because it is passed while the fixture itself is still
    // being built.
    static void FinishTheStory()
    {
        QuestData& quests = User().quests;
        quests.activeQuests.clear();
        for (const auto& quest : Config().QuestModel->Quests)
            quests.completedQuests.push_back(quest->id);
    }

    WorldController& World() { return *Views().GetSceneController<WorldController>(); }
    CharactersController& Controller() { return World().CharactersController(); }
    // Throws for an unknown id, so a misspelt name ends the test with that name in the message and
    // not with a null dereference.
    Character& Get(std::string_view id)
    {
        Character* character = Controller().GetCharacterById(id);
        if (!character)
            throw std::runtime_error(fmt::format("no {}", id));
        return *character;
    }
    Node& Layer(const std::string& name) { return World().BuildWorldController().Container(name); }
    /// Places a character as a scenario does.
    Character& Create(std::string_view id, Vec3 at, float angle = 180)
    {
        Step::CreatePersonageScenarioStep step;
        step.personageId = id;
        step.coordinatesForSpawn = at;
        step.rotateStartAngle = angle;
        Controller().ScenarioCharacterSystem().CreateScenarioPersonage(step);
        return Get(id);
    }
    // This is the angle of the rotation object about y, which is not the same as the puppet's own
    // heading. Flat birds turn about z, so for them it says nothing.
    float Heading(std::string_view id) { return Get(id).RotationObject().LocalEulerAngles().y; }

    // Members are built before the constructor's body runs, so the finished story is already in
    // the driver's options when StartToHome is called.
    support::GameDriver game{{.prepare = FinishTheStory}};
};

TEST_F(Characters, EveryCharacterExistsOnceAndHiddenAndTripsToALevelMakeNoMore)
{
    // Looks the container up afresh on each call, so the count after the trips does not depend on
    // a reference taken before them.
    const auto count = [&] { return Layer("Characters").ChildCount(); };
    const int characters = count();
    EXPECT_EQ(characters, 8);
    for (const Ref<Character>& character : Controller().Characters())
        EXPECT_FALSE(character->GetNode().IsActiveSelf()) << character->UniqueId();

    // The walk takes 30 seconds and only three frames pass, so it is still running when the first
    // trip leaves the world. That makes the trips also show that leaving ends a walk in progress.
    Create("talwyn", {1900, 860, 0});
    Step::FreeMovePersonageScenarioStep walk;
    walk.personageId = "talwyn";
    walk.target = {2100, 900, 0};
    walk.duration = 30;
    Controller().ScenarioCharacterSystem().ChangeScenarioBehaviour(walk);
    game.Step(3);
    EXPECT_EQ(Layer("Path").ChildCount(), 1) << "she walks";

    for (int trip = 0; trip < 3; ++trip) {
        Views().Show(Scene::NONE);
        game.Step(2);
        Views().Show(Scene::World);
        game.StartToHome();
    }
    // Both the nodes in the container and the controller's own list are compared, since either
    // could grow without the other.
    EXPECT_EQ(count(), characters);
    EXPECT_EQ(Layer("Path").ChildCount(), 0) << "no walk is left running";
    EXPECT_EQ(Controller().Characters().size(), std::size_t(characters));
}

TEST_F(Characters, AScenarioPlacesAPersonAtTheDepthOfItsYAndABirdInFront)
{
    Character& talwyn = Create("talwyn", {10, 20, 0}, 90);
    // The z that was passed in, 0, is replaced by y, which is 20.
    EXPECT_EQ(talwyn.MoveObject().LocalPosition(), Vec3(10, 20, 20));
    EXPECT_FLOAT_EQ(talwyn.RotationObject().LocalEulerAngles().y, 90);
    EXPECT_FLOAT_EQ(talwyn.Puppet()->Heading(), 90) << "a placed figure does not turn into its heading";

    Character& gull = Create("gull_1", {10, 20, 0}, 30);
    // A bird's depth does not follow its y: it goes to -9000, in front of the people, whose depth
    // is their y. Its angle is applied about z and y stays 0, or the flat picture would be seen
    // from its edge.
    EXPECT_EQ(gull.MoveObject().LocalPosition(), Vec3(10, 20, -9000));
    EXPECT_FLOAT_EQ(gull.RotationObject().LocalEulerAngles().z, 30);
    EXPECT_FLOAT_EQ(gull.RotationObject().LocalEulerAngles().y, 0);
}

TEST_F(Characters, RequestsThatABehaviourTakesNoneOfAreDroppedWithoutAnError)
{
    Character& talwyn = Create("talwyn", {1900, 860, 0});
    auto animation = std::make_shared<QuestAnimationState>();
    animation->personageId = "talwyn";
    animation->duration = 5;
    auto speech = std::make_shared<QuestSpeechState>();
    speech->personageId = "talwyn";
    auto repeat = std::make_shared<QuestRepeatState>();
    repeat->duration = 5;
    // The behaviours are built directly and never started through a system, so only their answer
    // to SetAnimation is tested. The tutorial's behaviour has to bear a null state here.
    const std::vector<std::shared_ptr<CharacterBehaviour>> behaviours{
        std::make_shared<QuestAnimationBehaviour>(talwyn, animation),
        std::make_shared<QuestSpeechBehaviour>(talwyn, speech),
        std::make_shared<QuestRepeatBehaviour>(talwyn, repeat),
        std::make_shared<TutorialBehaviour>(talwyn, nullptr),
    };
    for (const auto& behaviour : behaviours) {
        // The callback is the one sign of an accepted request, so it must stay uncalled for all
        // four behaviours.
        bool played = false;
        behaviour->SetAnimation({.PersonageId = "talwyn", .AnimationKey = AnimationKey::Happy}, [&] { played = true; });
        EXPECT_FALSE(played) << behaviour->GetCurrentState();
    }
}

TEST_F(Characters, ASpeechStateWithNothingToSayShowsNoBubbleAndMovesOn)
{
    Character& talwyn = Create("talwyn", {1900, 860, 0});
    int bubbles = 0;
    auto listener = std::make_shared<Object>();
    Hub().Get<WorldEvents>().Characters.MobSpeech.Connect(listener.get(),
                                                          [&](const CharacterSpeakContainer&) { ++bubbles; });

    // The state has no phrases at all. Equal delay bounds leave the delay no room to vary, and the
    // 3 seconds advanced below cover the duration of 1 plus the delay of 2.
    auto silent = std::make_shared<QuestSpeechState>();
    silent->personageId = "talwyn";
    silent->duration = 1;
    silent->minDelay = silent->maxDelay = 2;
    auto after = std::make_shared<QuestPersonageState>();
    after->personageId = "talwyn";
    after->rotation = -1;
    // Init takes the state to begin with and the whole list; after stands behind silent in the
    // list, so it is the one that must come next.
    talwyn.QuestStateModel().Init(silent, {silent, after});
    Controller().QuestCharacterSystem()->ChangeQuestBehaviour(talwyn, silent);
    game.Advance(3);
    EXPECT_EQ(bubbles, 0);
    // A plain QuestPersonageState is played by a QuestIdleBehaviour, so finding that type shows
    // that the silent state was left.
    EXPECT_TRUE(dynamic_cast<const QuestIdleBehaviour*>(talwyn.CurrentBehaviour().get())) << "its next state came";
}

TEST_F(Characters, QuestPhrasesAreAllSaidBeforeAnyComesAgain)
{
    Character& talwyn = Create("talwyn", {1900, 860, 0});
    std::vector<std::string> said;
    auto listener = std::make_shared<Object>();
    Hub().Get<WorldEvents>().Characters.MobSpeech.Connect(
        listener.get(), [&](const CharacterSpeakContainer& speech) { said.push_back(speech.SpeechID); });
    // Each phrase is short and the delay between them is fixed at 1 second, so 3.5 seconds are
    // enough for three of them. The state is the only one in its list and has to keep going by
    // itself.
    auto speech = std::make_shared<QuestSpeechState>();
    speech->personageId = "talwyn";
    speech->duration = 0.5f;
    speech->phrases = {"Speech_talwyn_1", "Speech_talwyn_2", "Speech_talwyn_3"};
    speech->minDelay = speech->maxDelay = 1;
    talwyn.QuestStateModel().Init(speech, {speech});
    Controller().QuestCharacterSystem()->ChangeQuestBehaviour(talwyn, speech);
    game.Advance(3.5);
    // The range below reads three elements, so the test has to stop here if fewer were said.
    ASSERT_GE(said.size(), 3u);
    std::vector<std::string> first(said.begin(), said.begin() + 3);
    // The order of the phrases is not part of the rule. Sorting leaves just the question whether
    // the first three are all different.
    std::ranges::sort(first);
    EXPECT_EQ(first, (std::vector<std::string>{"Speech_talwyn_1", "Speech_talwyn_2", "Speech_talwyn_3"}));
}

TEST_F(Characters, AKeyWithoutAClipAndAModeThatNamesNoneFallBackWithoutThrowing)
{
    Character& talwyn = Create("talwyn", {1900, 860, 0});
    CharacterAnimationController& animation = talwyn.CharacterAnimationController();
    // There is no clip to show for this key on talwyn, and the figure stands in Idle instead.
    animation.PlayAnimation(AnimationKey::Chandelier_lift);
    EXPECT_EQ(talwyn.Puppet()->CurrentClip(), "Idle");

    // A mode can be given by name or by its number, so "3" reads as Finish. An unknown name and an
    // empty text both give no mode.
    EXPECT_EQ(ReadAnimationMode("Sideways", "test"), std::nullopt);
    EXPECT_EQ(ReadAnimationMode("Full", "test"), AnimationMode::Full);
    EXPECT_EQ(ReadAnimationMode("3", "test"), AnimationMode::Finish);
    EXPECT_EQ(ReadAnimationMode("", "test"), std::nullopt);

    Step::PersonageAnimationScenarioStep step;
    step.personageId = "talwyn";
    step.AnimationKey = AnimationKey::Happy;
    // The unreadable mode must not cost the step its animation: with no mode left, the key's own
    // clip is played.
    step.AnimationMode = "Sideways";
    Controller().ScenarioCharacterSystem().PlayAnimation(step, 1.5f);
    game.Step();
    EXPECT_EQ(talwyn.Puppet()->CurrentClip(), "Happy") << "the plain key plays";
}

TEST_F(Characters, AFullSequenceLoopsWholeTimesAndEndsIdle)
{
    Character& oswin = Create("oswin", {1900, 860, 0});
    engine::Puppet& figure = *oswin.Puppet();
    // The clip lengths are read from the figure, so the checks below still hit the right clip when
    // the art is retimed.
    const float start = figure.SecondsOf("Fix_start"), loop = figure.SecondsOf("Fix"),
                end = figure.SecondsOf("Fix_end");
    ASSERT_GT(loop, 0);
    // The middle clip is not cut short: a duration of 2.5 loops is rounded up to 3, played between
    // the start clip and the end clip.
    oswin.CharacterAnimationController().Play({.Duration = loop * 2.5f,
                                               .PersonageId = "oswin",
                                               .AnimationKey = AnimationKey::Fix,
                                               .AnimationMode = AnimationMode::Full});
    game.Step();
    EXPECT_EQ(figure.CurrentClip(), "Fix_start");
    EXPECT_EQ(figure.ShownItem(), "Hammer");
    // This lands at 2.9 loops, inside the third one. If the loops were rounded down to two, the
    // end clip or Idle would already show.
    game.Advance(start + loop * 2.9f);
    EXPECT_EQ(figure.CurrentClip(), "Fix") << "three whole loops cover two and a half";
    // Now 3.1 loops have passed since the start clip ended, plus half of the end clip, so the end
    // clip should be in its middle.
    game.Advance(loop * 0.2f + end * 0.5f);
    EXPECT_EQ(figure.CurrentClip(), "Fix_end");
    game.Advance(end);
    EXPECT_EQ(figure.CurrentClip(), "Idle");
    // The hammer belongs to the sequence and has to be put away with it.
    EXPECT_EQ(figure.ShownItem(), "");
}

TEST_F(Characters, SkippedMovesEndWhereThePlayedOnesWouldFacingTheirEndAngle)
{
    Create("talwyn", {1900, 860, 0});
    ScenarioCharacterSystem& scenario = Controller().ScenarioCharacterSystem();

    Step::FreeMovePersonageScenarioStep walk;
    walk.personageId = "talwyn";
    walk.target = {2000, 860, 0};
    // A skipped move takes effect within the call, so the position and heading are checked without
    // a step in between.
    scenario.FastMoveChar(walk);
    EXPECT_EQ(Get("talwyn").MoveObject().LocalPosition(), Vec3(2000, 860, 860));
    // The move goes from x 1900 to 2000 at the same y, and a heading of 90 points along growing x.
    EXPECT_FLOAT_EQ(Heading("talwyn"), 90) << "facing along its approach";

    const auto& path = *Config().WorldModel->Path.front();
    // With fewer than two points the path would have no direction, and back() needs at least one.
    ASSERT_GE(path.WayPoints.size(), 2u);
    Step::MovePersonageThrowPathScenarioStep onPath;
    onPath.personageId = "talwyn";
    onPath.pathId = path.ID;
    onPath.rotateEndAngle = 45;
    scenario.FastMoveChar(onPath);
    // The conversion to Vec2 drops the depth, since way points are flat.
    EXPECT_EQ(Vec2(Get("talwyn").MoveObject().LocalPosition()), path.WayPoints.back());
    EXPECT_FLOAT_EQ(Heading("talwyn"), 45) << "the end angle that the played step turns to";
    // RotateAngle is kept apart from the rotation object, and a skipped move has to bring both to
    // the end angle.
    EXPECT_FLOAT_EQ(Get("talwyn").RotateAngle(), 45);

    // The expected error has to be announced before the call that logs it.
    game.Errors().Expect("нет пути с таким айди nowhere");
    onPath.pathId = "nowhere";
    const Vec3 before = Get("talwyn").MoveObject().LocalPosition();
    scenario.FastMoveChar(onPath);
    EXPECT_EQ(Get("talwyn").MoveObject().LocalPosition(), before) << "with no path it stays where it is";
    EXPECT_EQ(Get("talwyn").Puppet()->CurrentClip(), "Idle");
}

TEST_F(Characters, ASkippedBirdLandsFlatAndItsFlightStops)
{
    Create("gull_1", {1800, 800, 0}, 0);
    ScenarioCharacterSystem& scenario = Controller().ScenarioCharacterSystem();
    Step::BirdsFly fly;
    fly.personageId = "gull_1";
    fly.target = {2200, 900, 0};
    fly.z_up = 40;
    fly.z_end = -50;
    // The flight is 5 seconds long and is skipped after 1, so the bird is in mid-air when
    // FastMoveChar is called with the same step.
    fly.duration = 5;
    fly.rotateEndAngle = 20;
    scenario.ChangeScenarioBehaviour(fly);
    game.Advance(1);
    EXPECT_EQ(Layer("Path").ChildCount(), 1);

    scenario.FastMoveChar(fly);
    game.Step(2);
    Character& gull = Get("gull_1");
    // The landing depth comes from z_end, -50, and not from the target's z of 0 or the -9000 that
    // a placed bird gets.
    EXPECT_EQ(gull.MoveObject().LocalPosition(), Vec3(2200, 900, -50));
    const Vec3 angles = gull.RotationObject().LocalEulerAngles();
    EXPECT_FLOAT_EQ(angles.z, 20) << "a flat bird turns about z";
    EXPECT_FLOAT_EQ(angles.y, 0) << "and is never left edge-on";
    EXPECT_EQ(Layer("Path").ChildCount(), 0) << "the flight is stopped";
    // Waits past the end of the original 5 seconds: a flight still running in the background would
    // move the bird again.
    game.Advance(5);
    EXPECT_EQ(gull.MoveObject().LocalPosition(), Vec3(2200, 900, -50));
}

TEST_F(Characters, AScenarioTurnOverridesTheTurnOfAQuest)
{
    Character& juno = Create("juno", {1900, 860, 0}, 0);
    auto stand = std::make_shared<QuestPersonageState>();
    stand->personageId = "juno";
    // The quest asks for 270 and the scenario then for 90, so the two turns pull towards different
    // angles. The few frames between let the quest's turn begin first.
    stand->rotation = 270;
    juno.QuestStateModel().Init(stand, {stand});
    Controller().QuestCharacterSystem()->ChangeQuestBehaviour(juno, stand);
    game.Step(5);

    Step::PersonageRotateScenarioStep turn;
    turn.personageId = "juno";
    turn.angle = 90;
    Controller().ScenarioCharacterSystem().ChangeScenarioBehaviour(turn);
    // The wait is long, so that a quest turn which kept running would have time to pull the
    // heading away from 90 again.
    game.Advance(8);
    EXPECT_NEAR(Heading("juno"), 90, 0.5f);
}

TEST_F(Characters, APathWalkTurnsTheFigureTheWayItGoesAndLeavesItIdle)
{
    // She starts with her back to the target: 180 faces down the map and the walk goes up, so the
    // figure has to turn fully round within the first second.
    Character& marisol = Create("marisol", {1900, 860, 0}, 180);
    Step::FreeMovePersonageScenarioStep walk;
    walk.personageId = "marisol";
    walk.target = {1900, 1060, 0};
    walk.duration = 2;
    Controller().ScenarioCharacterSystem().ChangeScenarioBehaviour(walk);
    game.Advance(1);
    EXPECT_EQ(marisol.Puppet()->CurrentClip(), "Walk");
    // The heading may end just below 360 or just above 0. The remainder maps 359.5 to -0.5, so
    // both count as near 0.
    EXPECT_NEAR(std::remainder(marisol.Puppet()->Heading(), 360.f), 0, 1) << "up the map";
    // 2.5 seconds have now passed, half a second more than the walk takes.
    game.Advance(1.5);
    EXPECT_EQ(marisol.Puppet()->CurrentClip(), "Idle");
    EXPECT_EQ(marisol.MoveObject().LocalPosition(), Vec3(1900, 1060, 1060));
}

TEST_F(Characters, HeadTurnsBlendInHoldAndBlendOut)
{
    Character& pimbleton = Create("pimbleton", {1900, 860, 0});
    IKHelper& head = *pimbleton.GetIKHelper();
    // The requested 90 is more than a head may turn, so it is held at 60. The checks fall at 0.3
    // seconds, while it blends in, at 1.8, still within the 2 seconds asked for, and at 3.8, when
    // it has blended out.
    head.SetHeadRotation(90, 2);
    game.Advance(0.3);
    EXPECT_GT(head.HeadRotation(), 0);
    EXPECT_LT(head.HeadRotation(), 60) << "blending in";
    game.Advance(1.5);
    EXPECT_FLOAT_EQ(head.HeadRotation(), 60) << "clamped, and held";
    game.Advance(2);
    EXPECT_FLOAT_EQ(head.HeadRotation(), 0);
    EXPECT_FALSE(head.IsActive());

    head.SetHeadRotation(-30, 5);
    game.Advance(1);
    // A reset does not blend: the extra yaw on the puppet's head is gone at once, with no step in
    // between.
    head.ResetHeadRotation();
    EXPECT_FLOAT_EQ(pimbleton.Puppet()->ExtraYaw("head"), 0);
}

TEST_F(Characters, HidingAllShowsBackOnlyThoseThatStood)
{
    Create("talwyn", {1900, 860, 0});
    Create("oswin", {1950, 860, 0});
    // Oswin is hidden by himself beforehand, so he does not stand when everyone is hidden and must
    // not come back with the others.
    Controller().HideCharacterById("oswin");
    // Shows and hides are told one queued action a frame later.
    game.Step(5);
    Controller().HideCharacters(true);
    // The second call finds everyone already hidden. It must not replace the record of who stood,
    // or talwyn would stay away after the show.
    Controller().HideCharacters(true);
    game.Step(3);
    Controller().HideCharacters(false);

    game.Step(3);
    const auto active = [&](std::string_view id) {
        for (const Ref<Character>& character : Controller().Characters())
            if (character->UniqueId() == id)
                return character->GetNode().IsActiveSelf();
        // An id that is not in the list also counts as not active.
        return false;
    };
    EXPECT_TRUE(active("talwyn"));
    EXPECT_FALSE(active("oswin"));
    // Juno was never placed, so showing the others again must not bring her on.
    EXPECT_FALSE(active("juno"));
}

TEST_F(Characters, TheTutorialsCopyIsMadeOnceAndFollowsItsCharacter)
{
    Character& juno = Create("juno", {1900, 860, 0}, 90);
    Node& copy = juno.GetSkinnedMeshRenderCopy();
    // The addresses are compared, so this checks for the same node and not for an equal one.
    EXPECT_EQ(&juno.GetSkinnedMeshRenderCopy(), &copy);
    game.Step();
    const auto* figure = copy.Get<engine::Puppet>();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->LookName(), "juno");
    EXPECT_FLOAT_EQ(copy.LocalEulerAngles().y, 90);
    // The reference does not keep the node alive. It turns empty once the destroyed node is gone,
    // which is checked a step later.
    const Ref<Node> first = copy;
    copy.Destroy();
    game.Step();
    EXPECT_FALSE(first);
    // After its copy is destroyed, the character must not hand out the dead node but build
    // another, shown one.
    EXPECT_TRUE(juno.GetSkinnedMeshRenderCopy().IsActiveInHierarchy()) << "a new highlight gets a new copy";
}

TEST_F(Characters, ADialogueActsOutTheSpeakersEmotionAndLeavesEveryoneIdle)
{
    // The links are read as the dialogue opens.
    Config().CharacterAnimationEmotions = {
        {.CharacterId = "talwyn", .Links = {{"talwyn_happy", AnimationKey::Happy, false}}},
        {.CharacterId = "oswin", .Links = {{"oswin_grumpy", AnimationKey::Cross_arms, true}}},
        {.CharacterId = "ghost", .Links = {{"ghost_boo", AnimationKey::Surprised, false}}},
    };
    Character& talwyn = Create("talwyn", {1900, 860, 0});
    Character& oswin = Create("oswin", {1960, 860, 0});
    // Talwyn is already talking when the dialogue opens, so the emotion has to replace a running
    // clip.
    talwyn.CharacterAnimationController().PlayAnimation(AnimationKey::Talk);
    // Participants are named by emotion ids, and the links above turn each into a character, a key
    // and whether it loops: talwyn_happy is talwyn, Happy, once.
    DialogBranch branch;
    branch.Phrases.push_back({.ParticipantsOnLeft = {{.Id = "talwyn_happy", .IsSpeaker = true}},
                              .ParticipantsOnRight = {{.Id = "oswin_grumpy"}}});
    CharactersDialogAnimationController dialogue(branch);

    dialogue.PlayAnimation("talwyn_happy", false);
    // With true as the second argument the emotion is not acted out, and oswin stays in Idle.
    dialogue.PlayAnimation("oswin_grumpy", true);
    EXPECT_EQ(talwyn.Puppet()->CurrentClip(), "Happy");
    EXPECT_EQ(oswin.Puppet()->CurrentClip(), "Idle");
    game.Advance(talwyn.Puppet()->SecondsOf("Happy") + 0.1);
    EXPECT_EQ(talwyn.Puppet()->CurrentClip(), "Idle") << "an emotion that does not loop plays once";

    dialogue.PlayAnimation("oswin_grumpy", false);
    // Only a looping clip can still be current after a wait this long, unless the clip itself were
    // longer than 5 seconds.
    game.Advance(5);
    EXPECT_EQ(oswin.Puppet()->CurrentClip(), "Cross_arms") << "and one that loops goes on";
    // An id without a link is passed over without an error, unlike ghost_boo, which has a link but
    // no character behind it.
    dialogue.PlayAnimation("nobody_at_all", false);

    game.Errors().Expect("Character with id ghost does not exist");
    dialogue.PlayAnimation("ghost_boo", false);

    // The looping clip would go on by itself, so closing a dialogue has to include this call. It
    // works at once, without a step.
    dialogue.ResetCharacters();
    EXPECT_EQ(oswin.Puppet()->CurrentClip(), "Idle");
    EXPECT_EQ(talwyn.Puppet()->CurrentClip(), "Idle");
}

/// A phrase's animations play on the people who stand on the map, and bring nobody on who is off it.
TEST_F(Characters, APhrasesAnimationsPlayOnThoseOnTheMap)
{
    Character& talwyn = Create("talwyn", {1900, 860, 0});
    const auto phrase = [](std::string_view id) {
        Step::PersonageAnimationScenarioStep animation;
        animation.personageId = id;
        animation.AnimationKey = AnimationKey::Happy;
        animation.duration = 2;
        return animation;
    };
    // The step is sent through the event aggregator and not handed to the scenario system, so this
    // also checks that somebody on the world scene listens for it.
    EventAggregator::Invoke(phrase("talwyn"));
    // Oswin exists but was not placed by this test. The request for him has to be dropped without
    // showing his node.
    EventAggregator::Invoke(phrase("oswin"));
    EXPECT_EQ(talwyn.Puppet()->CurrentClip(), "Happy");
    for (const Ref<Character>& each : Controller().Characters())
        if (each->UniqueId() == "oswin")
            EXPECT_FALSE(each->GetNode().IsActiveSelf()) << "still off the map";
}

} // namespace
} // namespace game
