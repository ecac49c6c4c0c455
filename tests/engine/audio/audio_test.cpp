/*
 * Tests sound at two levels: VoiceMixer by the samples it renders, and AudioSystem, with silent
 * output, by its clock, its playbacks and their gains. Both are fed a tone of known pitch, length
 * and level, so the expected figures can be worked out by hand. Rendering or updating moves time
 * on, so the order of those calls is part of each test.
 */
#include "engine/audio/audio_system.h"
#include "engine/audio/voice_mixer.h"
#include "engine/storage/file_system.h"
#include "support/core/temporary_folder.h"

namespace engine {
namespace {

/// Half a second of 440 Hz at half of full scale, at a rate that the mixer has to convert.
std::shared_ptr<const AudioClip> Tone()
{
    // The folder lasts just for this call; the clip is built from the bytes read, not from the
    // file. The sox program has to be installed.
    const support::TemporaryFolder folder;
    const auto file = folder / "tone.ogg";
    EXPECT_EQ(std::system(fmt::format("sox -n -r 22050 -c 1 '{}' synth 0.5 sine 440 vol 0.5", file.string()).c_str()),
              0);
    return std::make_shared<const AudioClip>("tone", FileSystem().Read(file, 16 << 20));
}

// Each call goes on from where the previous one ended, so a call whose result is dropped skips
// that stretch of sound.
std::vector<float> RenderLeft(VoiceMixer& mixer, double seconds)
{
    std::vector<AudioFrame> frames(static_cast<size_t>(seconds * VoiceMixer::SampleRate));
    mixer.Render(frames);
    std::vector<float> left;
    std::ranges::transform(frames, std::back_inserter(left), [](AudioFrame frame) { return frame.x; });
    return left;
}

// Counts rises through 0.2 instead of 0, so that faint ripple around silence adds no cycles.
int CountCycles(const std::vector<float>& samples)
{
    int cycles = 0;
    for (size_t index = 1; index < samples.size(); ++index)
        cycles += samples[index - 1] < 0.2f && samples[index] >= 0.2f;
    return cycles;
}

TEST(Audio, AClipKeepsItsPitchAndLengthAndALoopGoesOnUntilStopped)
{
    const auto tone = Tone();
    VoiceMixer mixer;
    const auto controls = std::make_shared<VoiceControls>();
    mixer.Add(tone, controls);
    // Half a second at 440 Hz gives 220 cycles, and the rest of the second must be silent. The
    // loop below fills both of its seconds: 880.
    EXPECT_NEAR(CountCycles(RenderLeft(mixer, 1)), 220, 2);

    controls->loop = true;
    mixer.Add(tone, controls);
    EXPECT_NEAR(CountCycles(RenderLeft(mixer, 2)), 880, 4);

    controls->stopped = true;
    // Gives the voice 20 ms to die away before exact silence is required.
    RenderLeft(mixer, 0.02);
    EXPECT_EQ(std::ranges::max(RenderLeft(mixer, 0.1)), 0);
}

TEST(Audio, ManyEffectsAtOnceAreTurnedDownRatherThanClipped)
{
    const auto tone = Tone();
    VoiceMixer mixer;
    // Thirty tones in step, each peaking at 0.5, would add up to 15, far above full scale.
    for (int count = 0; count < 30; ++count)
        mixer.Add(tone, std::make_shared<VoiceControls>());
    // Skips the start, so that the level is measured once the mixer has turned it down.
    RenderLeft(mixer, 0.1);
    const std::vector<float> samples = RenderLeft(mixer, 0.3);

    // A sine's mean square is half that of its peak; a clipped one comes near the whole.
    const float peak = std::ranges::max(samples);
    const float meanSquare = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.f) / samples.size();
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.8f), testing::Lt(1.f)));
    EXPECT_NEAR(meanSquare / (peak * peak), 0.5f, 0.07f);
}

TEST(Audio, WithoutADeviceDelaysAndEndsFollowTheFrameClock)
{
    AudioSystem audio(AudioSystem::Output::Silent);
    int started = 0;
    audio.SetStartObserver([&](const Playback&) { ++started; });
    const auto once = audio.Play(Tone(), {}, 1);
    const auto looping = audio.Play(Tone(), {.loop = true}, 1);

    audio.Update(0.9);
    EXPECT_EQ(started, 0);
    audio.Update(0.2);
    EXPECT_EQ(started, 2);
    // The sounds began in the update that reached 1.1 s, so the half second ends at 1.6: still
    // playing at 1.55, over at 1.65. Counted from the nominal 1.0 it would already have ended
    // here.
    audio.Update(0.45);
    EXPECT_TRUE(once->IsPlaying());
    audio.Update(0.1);
    EXPECT_THAT(audio.Playing(), testing::ElementsAre(looping));
}

TEST(Audio, GroupsAndDistanceScaleTheVolume)
{
    AudioSystem audio(AudioSystem::Output::Silent);
    AudioMixerGroup& effects = audio.AddGroup("Sound", audio.Master());
    const AudioMixerGroup& weather = audio.AddGroup("Weather", effects);
    const auto rain = audio.Play(Tone(), {.volume = 0.5f, .group = &weather, .place = SoundPlace{{100, 0}, 10, 110}});

    // The listener is 60 away in a range of 10 to 110, which leaves (110 - 60) / 100 = 0.5; the
    // volume of 0.5 makes it 0.25.
    audio.SetListenerPosition({100, 60});
    EXPECT_FLOAT_EQ(audio.GainOf(*rain), 0.25f);
    // Mutes the parent group; the rain plays in its child and must fall silent too.
    effects.SetDecibels(AudioMixerGroup::MutedDecibels);
    EXPECT_EQ(audio.GainOf(*rain), 0);
}

TEST(Audio, BytesThatAreNoSoundAreRefused)
{
    EXPECT_THROW(AudioClip("noise", "OggS and then nothing of the kind"), std::runtime_error);
}

} // namespace
} // namespace engine
