// The components of test scenes: the effects gallery that replays every match-3 effect, and the test dialogue.
#include "core/dispatch/event_aggregator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "support/game/game_driver.h"
#include "tools/test_components.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using support::GameDriver;

TEST(VfxGallery, ReplaysEveryMatch3EffectFirstAfterATenthAndThenEveryThreeSeconds)
{
    GameDriver game;
    game.StartToHome();
    Node& gallery = engine::Instantiate("VfxGallery", game.Require("MainCanvas"));
    const auto bomb = [&] { return game.Require("VfxGallery/VfxBomb").Require<engine::ParticleSystem>().IsPlaying(); };
    const auto playing = [&] {
        return std::ranges::count_if(gallery.GetAllInChildren<engine::ParticleSystem>(),
                                     [](const engine::ParticleSystem* system) { return system->IsPlaying(); });
    };
    // Effects start when they are made; the gallery's first replay comes a tenth of a second after it starts.
    game.Advance(2.5);
    EXPECT_FALSE(bomb());
    game.Advance(0.75);
    EXPECT_TRUE(bomb());
    EXPECT_GT(playing(), 60);
    game.Screenshot("VfxGallery");

    game.Advance(2.5);
    EXPECT_FALSE(bomb());
    game.Advance(0.6);
    EXPECT_TRUE(bomb());
}

TEST(DialogueTest, SendsTheTestDialoguesCommand)
{
    GameDriver game;
    game.StartToHome();
    std::vector<std::string> heard;
    const Object listener;
    EventAggregator::AddListener<TestDialogueCommand>(
        &listener, [&](const TestDialogueCommand& command) { heard.push_back(command.ID); });
    game.Root().AddChild("TestScene").Add<DialogueTest>().StartTestDialogue();
    EXPECT_EQ(heard, std::vector<std::string>{"s1s_d1"});
}

} // namespace
} // namespace game
