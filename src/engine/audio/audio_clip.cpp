/*
 * Opens the bytes once with a temporary decoder, to refuse what it cannot read and to note the
 * length, and keeps them packed.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg_decoder.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

AudioClip::AudioClip(std::string name, std::string oggBytes) : _name(std::move(name)), _oggBytes(std::move(oggBytes))
{
    const OggDecoder decoder(_oggBytes);
    if (!decoder.IsOpen())
        throw std::runtime_error(fmt::format("{}: not an Ogg Vorbis sound", _name));
    _lengthSeconds = decoder.LengthSeconds();
}

} // namespace engine
