#pragma once

#include "engine/json/fields.h"
#include "engine/render/art_source.h"

#include <memory>

namespace engine {

class AudioClip;

/// Like sprites, materials and fonts, a sound is given by its name, or null. An unknown name is an error.
template <>
struct JsonCodec<std::shared_ptr<const AudioClip>> {
    static void Read(const JsonReader& in, std::shared_ptr<const AudioClip>& sound);
};

} // namespace engine
