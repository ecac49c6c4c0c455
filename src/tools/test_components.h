#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace game {

/// Replays particle effects in a loop, so that artists can watch them in a test scene: first a tenth of a second after
/// it starts, then every `playRate` seconds, each effect stopped and played again with the systems below it.
class VfxTester final : public Component {
public:
    static void Describe(Fields<VfxTester>& fields);

    void Play();

private:
    void OnStarted() override;
    /// Takes the interval once, so that a change later does not move the ticks.
    Routine Replay(float playRate);

    std::vector<Ref<engine::ParticleSystem>> _particles;
    float _playRate = 3;
};

/// What a test scene's button sends to try a dialogue; the game itself does not listen to it.
struct TestDialogueCommand {
    std::string ID;
};

/// A button's target in a test scene: sends the command of a fixed test dialogue.
class DialogueTest final : public Component {
public:
    void StartTestDialogue();
};

} // namespace game
