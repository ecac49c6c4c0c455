#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace game {

struct SoundModel;

/// A sound that comes from a place in the world, such as the surf or a fountain. The world builder puts one, with its
/// audio source, where the description says, and the sound grows louder as the camera comes near.
class SoundComponent final : public Component {
public:
    /// Places the node in its parent and sets its audio source up. A clip that is not a sound of the game stays silent.
    void Init(const SoundModel& soundModel);

private:
    Ref<engine::AudioSource> _audioSource;
};

} // namespace game
