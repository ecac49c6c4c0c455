/*
 * Drives the whole editor to preview its characters beside the island. Showing a character puts
 * its figure under one container node and brings the camera there, and a signal with the
 * character's id tells when it is ready. Keys sent to the engine then turn and walk the container,
 * while the figure's clip changes between Idle and Walk. The tests wait for the signal before they
 * touch the figure, since there is none until then.
 */
#include "engine/input/input_event.h"
#include "engine/puppet/puppet.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "world/characters/character.h"
#include "worldeditor/editor_characters_controller.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_driver.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/world_view_controller.h"

#include <gmock/gmock.h>

namespace editor::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Field;

class PreviewCharacters : public ::testing::Test {
protected:
    PreviewCharacters()
    {
        editor.Open();
        // Ids are collected in the order they come, so a test can tell a new signal from an old
        // one by the last entry or by clearing the list first.
        Characters().CharacterReady.Connect(&heard, [this](const std::string& id) { ready.push_back(id); });
    }

    EditorCharactersController& Characters() { return editor.Editor().EditorCharactersController(); }
    engine::Camera& Camera() { return editor.Editor().WorldController().WorldViewController().MainCamera(); }
    engine::Node& Spot() { return Characters().CharacterContainer(); }
    PersonageModel& Personage(std::string_view id)
    {
        auto& personages = editor.Editor().EditorModel().Personages();
        // The id must be one of the listed characters, as the result is used without a check.
        return *std::ranges::find(personages, id, &PersonageModel::ID);
    }
    engine::Puppet& Figure() { return *Characters().CurrentModel()->Character()->Puppet(); }

    /// Shows the character and waits until it stands, and the camera with it.
    void Show(std::string_view id)
    {
        Characters().ChangeCharacter(id);
        // Only the last id counts, so an earlier character's signal does not end the wait for this
        // one. The further 1.1 s let the camera finish its move.
        editor.WaitUntil([&] { return !ready.empty() && ready.back() == id; }, 5);
        editor.Advance(1.1);
    }

    EditorDriver editor;
    engine::Object heard;
    std::vector<std::string> ready;
};

TEST_F(PreviewCharacters, TheWorldsCharactersAreSeededAtOpeningWithTheirIdsAndSpeed)
{
    const auto& personages = editor.Editor().EditorModel().Personages();
    std::vector<std::string> ids;
    for (const PersonageModel& personage : personages) {
        ids.push_back(personage.ID);
        EXPECT_EQ(personage.MoveSpeed, 77.5f);
        EXPECT_TRUE(personage.Animations.empty()) << "filled once it is shown";
    }
    EXPECT_THAT(ids, ElementsAre("talwyn", "oswin", "marisol", "juno", "pimbleton", "parrot", "gull_1", "gull_2"));
    EXPECT_EQ(Characters().CurrentModel(), nullptr);
    // The spot must lie left of every tile, so that a previewed figure does not stand on the world
    // being edited.
    for (const auto& tile : editor.Editor().EditorModel().WorldModel().Tiles)
        ASSERT_LT(Spot().Position().x, tile->Position.x) << "west of the island";
}

TEST_F(PreviewCharacters, AShownCharacterPlaysItsAnimationsAndWalksWhileWIsHeld)
{
    Show("talwyn");
    Vec3 spot = Spot().Position();
    EXPECT_NEAR(Camera().GetNode().Position().x, spot.x, 0.01f) << "the camera came to it, no offset";
    EXPECT_NEAR(Camera().GetNode().Position().y, spot.y, 0.01f);
    EXPECT_THAT(Personage("talwyn").Animations, Contains("Idle"));
    EXPECT_THAT(Personage("talwyn").Animations, Contains("Walk"));
    EXPECT_EQ(Figure().CurrentClip(), "Idle");
    EXPECT_EQ(editor.Editor().EditorData().ModelController.Get(), Characters().CurrentModel());
    // Close up, to see the figure.
    editor.Editor().WorldController().WorldViewController().Zoom(20, Vec2(Camera().PixelSize()) / 2.f);
    editor.Step();
    editor.Screenshot("editor_character_idle");

    Characters().ChangeAnimation("Walk");
    // The clip is checked after some time has passed, so that Walk is seen to keep playing and the
    // picture shows it in mid-step.
    editor.Advance(0.3);
    EXPECT_EQ(Figure().CurrentClip(), "Walk");
    editor.Screenshot("editor_character_walk_played");
    Characters().ChangeAnimation("Walking about");
    editor.Step();
    EXPECT_EQ(Figure().CurrentClip(), "Walk") << "a name that is no key does nothing";
    Characters().ChangeAnimation("Idle");
    editor.Step();
    EXPECT_EQ(Figure().CurrentClip(), "Idle");

    // Held with Control, W is the editor's: the character stays.
    editor.GetEngine().Handle(engine::KeyChanged{engine::Key::Control, true});
    editor.GetEngine().Handle(engine::KeyChanged{engine::Key::W, true});
    editor.Advance(0.5);
    editor.GetEngine().Handle(engine::KeyChanged{engine::Key::W, false});
    editor.GetEngine().Handle(engine::KeyChanged{engine::Key::Control, false});
    editor.Step();
    EXPECT_EQ(Spot().Position(), spot);

    // The step after the release lets the editor see that the key is up before the next key goes
    // down.
    const auto hold = [&](engine::Key key, int frames) {
        editor.GetEngine().Handle(engine::KeyChanged{key, true});
        editor.Step(frames);
        editor.GetEngine().Handle(engine::KeyChanged{key, false});
        editor.Step();
    };
    // Turned a quarter with D, it faces right and walks right; S walks it back; A turns it up the screen again.
    hold(engine::Key::D, 30);
    EXPECT_EQ(Spot().Position(), spot) << "turning does not walk";
    EXPECT_FLOAT_EQ(Characters().CurrentModel()->Character()->RotationObject().LocalEulerAngles().y, 90);
    // Thirty frames are half a second, so at 77.5 units a second it walks about 38.75. Facing
    // right, it moves along x at full speed and its y stays the same.
    hold(engine::Key::W, 30);
    EXPECT_NEAR(Spot().Position().x - spot.x, 77.5f / 2, 2.f);
    EXPECT_NEAR(Spot().Position().y, spot.y, 0.01f);
    // The same number of frames backwards cancels the walk, so it ends where it began.
    hold(engine::Key::S, 30);
    EXPECT_NEAR(Spot().Position().x, spot.x, 0.01f);
    hold(engine::Key::A, 30);
    // Taken again, as the walk right and back may leave a small remainder in the position.
    spot = Spot().Position();

    // Facing up the screen again, a second of W walks it 77.5 units at half height, and its depth follows.
    editor.GetEngine().Handle(engine::KeyChanged{engine::Key::W, true});
    editor.Advance(1);
    EXPECT_TRUE(Characters().CurrentModel()->IsWalking());
    EXPECT_EQ(Figure().CurrentClip(), "Walk");
    editor.Screenshot("editor_character_walking");
    editor.GetEngine().Handle(engine::KeyChanged{engine::Key::W, false});
    editor.Step();
    const Vec3 walked = Spot().Position();
    EXPECT_NEAR(walked.x, spot.x, 0.01f);
    // Up the screen the speed is halved: one second gives 77.5 * 0.5 = 38.75 in y. The depth must
    // equal y after the walk, as the next check asks.
    EXPECT_NEAR(walked.y - spot.y, 77.5f * 0.5f, 2.f);
    EXPECT_EQ(walked.z, walked.y);
    EXPECT_FALSE(Characters().CurrentModel()->IsWalking());
    EXPECT_EQ(Figure().CurrentClip(), "Idle");
}

TEST_F(PreviewCharacters, TheOneShownOrANameOfNoCharacterOnlyMovesTheCamera)
{
    Show("talwyn");
    ModelController* talwyn = Characters().CurrentModel();
    // The camera is moved away first, or its being at the spot later would prove nothing. Its
    // depth is kept.
    Camera().GetNode().SetPosition({0, 0, Camera().GetNode().Position().z});
    ready.clear();
    Characters().ChangeCharacter("talwyn");
    // No step comes between the call and this check, so the signal for a character already shown
    // must be sent within the call itself.
    EXPECT_THAT(ready, ElementsAre("talwyn")) << "ready at once";
    Characters().ChangeCharacter("Nobody");
    // The unknown name must leave both the figure and the current id as they were, and the camera
    // is given the same 1.1 s to arrive.
    editor.Advance(1.1);
    EXPECT_EQ(Characters().CurrentModel(), talwyn);
    EXPECT_EQ(Characters().CurrentCharacter(), "talwyn");
    EXPECT_NEAR(Camera().GetNode().Position().x, Spot().Position().x, 0.01f);

    Show("parrot");
    // The old pointer is only compared here and not followed, as its figure is gone by now.
    EXPECT_NE(Characters().CurrentModel(), talwyn);
    EXPECT_EQ(Spot().ChildCount(), 1) << "the one shown before has gone";
    EXPECT_THAT(Personage("parrot").Animations, ElementsAre("Idle"));
}

} // namespace
} // namespace editor::testing
