/*
 * Plays sounds through SoundManager and SoundComponent in a running game and observes them in the
 * audio system. The fixture brings the game to the home screen first, and the tests then move time
 * on with Advance. Copies, fades and the music switch are judged by what can be heard, world
 * sounds by the state of their AudioSource.
 */
#include "core/sound/sound_component.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/stage.h"
#include "model/state/user_data.h"
#include "model/world/world_objects.h"
#include "support/game/game_driver.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct Sounds : ::testing::Test {
    Sounds() { game.StartToHome(); }

    // Counts playbacks by clip name. The gain is tested as well because a faded or muted playback
    // may still be running.
    static int Audible(AudioClipType type)
    {
        const auto& audio = engine::AudioSystem::Current();
        return int(std::ranges::count_if(audio.Playing(), [&](const auto& playback) {
            return playback->IsPlaying() && playback->Clip().Name() == EnumName(type) && audio.GainOf(*playback) > 0;
        }));
    }

    support::GameDriver game;
};

TEST_F(Sounds, CopiesOfOneClipAreLimitedInNumberAndSpacing)
{
    // Five requests of each come with no time passing between them. The bombs stop at their limit
    // of three; the falling sound has room for ten, but its required spacing lets one through.
    for (int i = 0; i < 5; ++i) {
        SoundManager::Play(AudioClipType::bomb, {.maxSameClip = 3});
        SoundManager::Play(AudioClipType::falling, {.maxSameClip = 10, .needUseDelayAfterPrevious = true});
    }
    EXPECT_EQ(Audible(AudioClipType::bomb), 3);
    EXPECT_EQ(Audible(AudioClipType::falling), 1);

    // By now the first three bombs have ended, so the one counted below is the new one.
    game.Advance(4);
    SoundManager::Play(AudioClipType::bomb);
    EXPECT_EQ(Audible(AudioClipType::bomb), 1);
}

TEST_F(Sounds, NightfallCrossFadesMusicAndAmbienceAndTheSwitchSilencesOnlyTheMusic)
{
    User().userWorld.ChangeGlobalEffect(GlobalEffectType::Night);
    game.Advance(2);
    // Two seconds in, the fades overlap and both pieces are heard; after six the day's music and
    // ambience are gone.
    EXPECT_EQ(Audible(AudioClipType::day_meta) + Audible(AudioClipType::night_meta), 2);
    game.Advance(4);
    EXPECT_EQ(Audible(AudioClipType::day_meta) + Audible(AudioClipType::day_meta_ambient), 0);

    // No time is advanced after this, so the switch has to act at once.
    SoundManager::SetMusicState(false);
    EXPECT_EQ(Audible(AudioClipType::night_meta), 0);
    EXPECT_EQ(Audible(AudioClipType::night_meta_ambient), 1);
}

TEST_F(Sounds, AWorldSoundTakesItsPlaceAndItsClipByNameOrNumberAndStaysSilentWithAnUnknownOne)
{
    const struct {
        std::string clip;
        bool playOnAwake;
        AudioClipType expected;
    } cases[] = {
        {"pinwheel_loop", true, AudioClipType::pinwheel_loop},
        {std::to_string(int(AudioClipType::parrot_tap)), true, AudioClipType::parrot_tap},
        {"surf", true, AudioClipType::None},
        {"bomb", false, AudioClipType::bomb},
    };
    // A clip given as a number in text resolves like a name. The unknown "surf" ends with the clip
    // of None and does not play, and "bomb" gets its clip but waits because PlayOnAwake is false.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.clip);
        engine::Node& node = engine::Stage::Current().Root().AddChild("Surf");
        auto& source = node.Add<engine::AudioSource>();
        SoundModel model;
        model.Position = {40, -12};
        model.MinMaxDistance = {5, 300};
        model.AudioClip = row.clip;
        model.PlayOnAwake = row.playOnAwake;
        node.Add<SoundComponent>().Init(model);

        EXPECT_EQ(node.LocalPosition(), Vec3(40, -12, 0));
        EXPECT_EQ(source.Clip(), SoundManager::GetClip(row.expected));
        EXPECT_EQ(source.IsPlaying(), row.playOnAwake && row.expected != AudioClipType::None);
        EXPECT_FLOAT_EQ(source.Volume(), 0.1f);
        node.Destroy();
    }
}

} // namespace
} // namespace game
