#pragma once

namespace game {

/// `Sound` is for effects and ambience.
enum class AudioMixerType { Sound, Music, Weather };

} // namespace game
