/*
 * Decodes the sound behind each AudioClipType but None and checks that its loudest sample lies
 * between near silence and full scale.
 */
#include "core/sound/audio_clip_type.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_decoder.h"
#include "engine/base/enum_names.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace game {
namespace {

// Takes the largest magnitude over both channels. A clip without frames gives 0 and so fails the
// lower limit.
float Peak(const engine::AudioClip& clip)
{
    engine::OggDecoder decoder(clip.OggBytes());
    float peak = 0;
    while (const auto frame = decoder.Next())
        peak = std::max({peak, std::abs(frame->x), std::abs(frame->y)});
    return peak;
}

TEST(SoundContent, EveryClipTypeCanBeHeardAndDoesNotClip)
{
    engine::Assets assets;
    for (const AudioClipType type : engine::EnumValues<AudioClipType>()) {
        if (type == AudioClipType::None)
            continue;
        // The enumerator's own name is the asset name, so renaming one without the other stops the
        // test here.
        const std::string name = engine::EnumName(type);
        const auto clip = assets.FindSound(name);
        ASSERT_TRUE(clip) << name;
        const float peak = Peak(*clip);
        EXPECT_GT(peak, 0.03f) << name;
        EXPECT_LT(peak, 0.99f) << name;
    }
}

} // namespace
} // namespace game
