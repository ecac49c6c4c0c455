/*
 * Sets up characters on the shipped world and takes screenshots of them, to be judged by eye; the
 * one thing asserted outright is the number of clips. Two of the tests build loose figures from
 * the character templates through Make, and the last one goes through the scenario system as the
 * game does. In each, the figures are placed first, time is advanced to a telling pose, the camera
 * is framed on the middle of the group, and the picture is taken after a further step. The layouts
 * and the camera centres are computed from the same spacings, so they have to be changed together.
 */
#include "core/camera_manager.h"
#include "engine/clips/clip_player.h"
#include "engine/puppet/puppet.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/world/world_model.h"
#include "support/game/game_driver.h"
#include "world/characters/character.h"
#include "world/characters/characters_controller.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// The people of the resort, and the flat birds.
constexpr std::string_view People[] = {"talwyn", "oswin", "marisol", "juno", "pimbleton"};

/// Figures of the characters' own templates on the shipped world, framed closely.
class CharacterScreens : public testing::Test {
protected:
    // World() dereferences the scene's controller without a check, so the game has to be on the
    // world scene before a test body runs.
    CharacterScreens() { game.StartToHome(); }

    WorldController& World() { return *Views().GetSceneController<WorldController>(); }
    Node& Stage() { return World().BuildWorldController().Container("Characters"); }

    // Builds a figure directly from its template, outside the character list of
    // CharactersController. The depth is set to y, the same rule a scenario follows for people.
    // The puppet is turned at once, so that a picture does not catch it halfway to its heading;
    // the check for null lets the same method make the birds.
    Character& Make(std::string_view who, Vec2 at, float heading)
    {
        Node& node = engine::Instantiate(fmt::format("Character_{}", who), Stage());
        node.SetPosition({at, at.y});
        auto& character = node.Require<Character>();
        character.MoveSystem().FastRotate(heading);
        if (engine::Puppet* puppet = character.Puppet())
            puppet->SnapHeading();
        return character;
    }

    /// As near as the player may zoom, or as far.
    void Frame(Vec2 center, float zoomPercent = 0)
    {
        WorldCameraController& camera = World().WorldCameraController();
        camera.ZoomCamera(zoomPercent);
        camera.CenterCamera(center);
        game.Step(2);
    }

    support::GameDriver game;
};

TEST_F(CharacterScreens, EveryCharacterAtEightHeadings)
{
    // On the plaza, where the ground is plain.
    const Vec2 origin{1700, 820};
    for (const std::string_view who : People) {
        std::vector<Ref<Node>> figures;
        // Eight figures 88 apart span 7 * 88 = 616, which is why the camera centre below is 308 to
        // the right of the origin. Their headings run from 0 to 315 in steps of 45.
        for (int i = 0; i < 8; ++i) {
            Character& figure = Make(who, origin + Vec2(i * 88, 0), float(i * 45));
            // Twice as large as on the map, to be judged.
            figure.Puppet()->size = 2;
            figures.push_back(figure.GetNode());
        }
        game.Step(2);
        Frame(origin + Vec2(308, 75));
        game.Step();
        game.Screenshot(fmt::format("character_{}_headings", who));
        // The next person is lined up on the same spots, so these figures have to go first.
        for (const Ref<Node>& figure : figures)
            figure->Destroy();
    }

    std::vector<Ref<Node>> birds;
    // Parrots stand in one row and gulls in another 90 above it. Even columns get gull_2 and odd
    // ones gull_1, so the last bird added, at i = 3, is a gull_1; that is the one set to loop its
    // Idle clip below.
    for (int i = 0; i < 4; ++i) {
        birds.push_back(Make("parrot", origin + Vec2(i * 80, 0), 0).GetNode());
        birds.push_back(Make(i % 2 ? "gull_1" : "gull_2", origin + Vec2(i * 80, 90), 0).GetNode());
    }
    birds.back()->GetInChildren<engine::ClipPlayer>()->Play("Idle", engine::Repeat::Loop);
    game.Advance(0.4);
    Frame(origin + Vec2(120, 50));
    game.Step();
    game.Screenshot("character_birds");
}

TEST_F(CharacterScreens, EachClipsKeyPoseOnOnePerson)
{
    const engine::PuppetSet& set = *engine::PuppetSet::Load("people");
    const Vec2 origin{1500, 700};
    constexpr int Columns = 8;
    int index = 0;
    for (const auto& [name, clip] : set.clips) {
        // Fills rows of eight from the left, each new row 100 lower: index 9 is column 1 of row 1,
        // at (1564, 600).
        const Vec2 at = origin + Vec2(index % Columns * 64, -(index / Columns) * 100);
        Character& figure = Make("talwyn", at, 160);
        figure.Puppet()->Play(name, 0);
        ++index;
    }
    // Most clips show their key pose a little after their start.
    game.Advance(0.45);
    // After the loop index is the number of clips. Half the width of a row is 7 * 64 / 2 = 224,
    // and with 24 clips the height is -150 + 20, so the camera looks at (1724, 570).
    Frame(origin + Vec2(Columns * 32 - 32, -(index / Columns) * 50 + 20), 45);
    game.Step();
    game.Screenshot("character_clips");
    EXPECT_GE(index, 24);
}

TEST_F(CharacterScreens, TheResortWithPeopleWalkingAndTalking)
{
    CharactersController& characters = World().CharactersController();
    ScenarioCharacterSystem& scenario = characters.ScenarioCharacterSystem();
    const Vec2 plaza{1900, 860};
    const std::pair<std::string_view, Vec2> walkers[] = {{"talwyn", {-120, -60}},
                                                         {"oswin", {140, -40}},
                                                         {"marisol", {-40, 80}},
                                                         {"juno", {60, -130}},
                                                         {"pimbleton", {200, 60}}};
    // Each person starts on one side of the plaza and walks through its middle to the other:
    // talwyn goes from (1780, 800) to (1972, 896). The walks last 12 seconds, so at 2.3 seconds
    // all five are still on their way.
    for (const auto& [who, offset] : walkers) {
        ScenarioStepModel::CreatePersonageScenarioStep create;
        create.personageId = who;
        create.coordinatesForSpawn = {plaza + offset, 0};
        create.rotateStartAngle = 180;
        scenario.CreateScenarioPersonage(create);
        ScenarioStepModel::FreeMovePersonageScenarioStep walk;
        walk.personageId = who;
        walk.target = {plaza - offset * 0.6f, 0};
        walk.duration = 12;
        scenario.ChangeScenarioBehaviour(walk);
    }
    scenario.SpeechPersonageScenario("marisol", "Speech_parrot_1", 10);
    game.Advance(2.3);
    Frame(plaza, 20);
    game.Step();
    game.Screenshot("character_world_walking");
}

} // namespace
} // namespace game
