/*
 * Shows short effects on the home map and checks when they appear, how long they last and that
 * they return to their pool. An effect is started as a coroutine and plays while the test steps
 * frames. Its node is a child of one common parent and is active only while it is shown, which is
 * how the tests count it. The pools belong to the part of the world that is kept through a level,
 * and the last test relies on that.
 */
#include "core/dispatch/coroutine_helper.h"
#include "engine/scene/node.h"
#include "journeys/level/level_player.h"
#include "model/world/key_object_model.h"
#include "world/constructions/building.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/dont_destroy_world_controller.h"
#include "world/scene/map_vfx_controller.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Type = AnimationVFXType;

WorldController& World()
{
    return *Views().GetSceneController<WorldController>();
}

KeptWorld::MapEffects& Pools()
{
    return World().BuildWorldController().DontDestroyWorldController().Kept().mapEffects;
}

/// The effects of a kind that are out on the map.
std::vector<Node*> Shown(std::string_view name)
{
    // Idle effects remain children of the same parent, so only the active flag tells a shown one
    // from a waiting one.
    std::vector<Node*> shown;
    for (const auto& effect : Pools().parent->Children())
        if (effect->IsActiveSelf() && effect->Name() == name)
            shown.push_back(effect.get());
    return shown;
}

// A duration of -1 leaves the time to the kind of effect: two seconds for dust, the length of the
// animation for a circle.
void Show(Vec3 at, Type type, float delay, float duration)
{
    CoroutineHelper::Instance().StartRoutine(World().MapVFXController().ShowMapEffect(at, type, delay, duration));
}

TEST(MapEffects, DustStandsInFrontOfTheMapForItsTimeAfterItsDelayAndTheThirtyFirstIsMadeOnDemand)
{
    support::GameDriver game;
    game.StartToHome();
    MapVFXController& effects = World().MapVFXController();
    ASSERT_EQ(effects.PoolSize(Type::Dust), 30);

    // The dust is due from 0.5 s to 2.5 s. The checks fall on either side of both moments: at 0.4,
    // 0.6, 2.4 and 2.6 s.
    Show({100, 200, 5}, Type::Dust, 0.5f, -1);
    game.Advance(0.4);
    EXPECT_TRUE(Shown("MapFxDust").empty());
    game.Advance(0.2);
    ASSERT_EQ(Shown("MapFxDust").size(), 1u);
    // The depth passed in, 5, is replaced by -9000, while x and y are kept.
    EXPECT_EQ(Shown("MapFxDust").front()->Position(), Vec3(100, 200, -9000));
    game.Advance(1.8);
    EXPECT_EQ(Shown("MapFxDust").size(), 1u);
    game.Advance(0.2);
    EXPECT_TRUE(Shown("MapFxDust").empty()) << "the standard two seconds of dust";
    EXPECT_EQ(effects.PoolSize(Type::Dust), 30);

    // One more than the pool holds. The extra effect joins the pool when it ends, so the size
    // stays at 31.
    for (int i = 0; i < 31; ++i)
        Show({10.f * float(i), 0, 0}, Type::Dust, 0, 1);
    game.Step(2);
    EXPECT_EQ(Shown("MapFxDust").size(), 31u);
    game.Advance(1.1);
    EXPECT_EQ(effects.PoolSize(Type::Dust), 31);

    // A kind the dictionary lacks shows nothing at all.
    Show({0, 0, 0}, Type::None, 0, 1);
    game.Step(2);
}

TEST(MapEffects, ACircleWithoutADurationLastsAsLongAsItsOwnAnimationAndGoesBackToItsPool)
{
    support::GameDriver game;
    game.StartToHome();
    MapVFXController& effects = World().MapVFXController();
    const int idle = effects.PoolSize(Type::RedCircle);

    Show({300, 300, 0}, Type::RedCircle, 0, -1);
    game.Step(2);
    ASSERT_EQ(Shown("MapFxRedCircle").size(), 1u);
    // Measured on the live node, so it has to be read while the circle is still shown. The bounds
    // keep it well apart from the two seconds of dust.
    const float seconds = MapVFXController::AnimationSeconds(*Shown("MapFxRedCircle").front());
    EXPECT_GT(seconds, 0.5f);
    EXPECT_LT(seconds, 1.5f);
    game.Advance(seconds + 0.1);
    EXPECT_TRUE(Shown("MapFxRedCircle").empty());
    EXPECT_EQ(effects.PoolSize(Type::RedCircle), idle);
}

TEST(MapEffects, AfterALevelTheArisingPartsStillRaiseDustFromTheSamePool)
{
    LevelPlayer player;
    // Kept only to compare addresses after the level; it is not dereferenced.
    const Node* pools = Pools().parent.Get();
    ASSERT_NE(pools, nullptr);
    player.EnterLevel();
    player.WinAndReturnToWorld();
    player.Advance(1);
    EXPECT_EQ(Pools().parent.Get(), pools) << "made once";
    EXPECT_EQ(World().MapVFXController().PoolSize(Type::Dust), 30);

    // The café rises to its next stage, its parts dropping in with dust.
    auto& map = World().MapController();
    bool done = false;
    map.UpgradeAction("KO_cafe", "KO_cafe_1", "KO_cafe_1_Visual_0", [&] { done = true; });
    bool dusty = false;
    // Dust is looked for in every frame, as it may have settled by the time the callback comes.
    // The limit of 240 frames turns a callback that never arrives into a failed check instead of
    // an endless loop.
    for (int frame = 0; frame < 240 && !done; ++frame) {
        player.Step();
        dusty = dusty || !Shown("MapFxDust").empty();
    }
    EXPECT_TRUE(dusty);
    EXPECT_TRUE(done);
    // The scene ends before the café's last details have landed, and their dust settles two seconds after them.
    player.Advance(7);
    // Back to 30: the dust of the upgrade came from the pool and has all been returned.
    EXPECT_EQ(World().MapVFXController().PoolSize(Type::Dust), 30);
}

} // namespace
} // namespace game
