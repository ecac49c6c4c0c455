/*
 * Reads a sound by looking its name up in the current Assets, which must therefore exist before
 * such data is read.
 */
#include "engine/assets/asset_codecs.h"

#include "engine/assets/assets.h"

namespace engine {

void JsonCodec<std::shared_ptr<const AudioClip>>::Read(const JsonReader& in, std::shared_ptr<const AudioClip>& sound)
{
    if (in.IsNull())
        return sound.reset();
    sound = Assets::Current().FindSound(in.String());
    if (!sound)
        in.Fail("there is no Sound \"" + in.String() + "\"");
}

} // namespace engine
