#pragma once

#include "core/base_controller.h"
#include "model/story/animation_key.h"

#include <map>
#include <set>
#include <string>

namespace game {

struct DialogBranch;

/// Lets the world's characters act out a dialogue while its window is open: the speaker plays the animation of the
/// emotion shown for the phrase, the others stand idle, and all of them go back to idle when the window closes.
class CharactersDialogAnimationController final : public BaseController {
public:
    explicit CharactersDialogAnimationController(const DialogBranch& dialogBranch);

    /// For a participant of a phrase: the emotion's animation for the speaker, idle for the others.
    void PlayAnimation(std::string_view emotionId, bool playDefault);
    void PlayCharacterAnim(const std::string& characterId, AnimationKey key, bool loop);
    void ResetCharacters();

private:
    struct CharacterAnimation {
        bool Loop = false;
        std::string CharacterId;
        game::AnimationKey AnimationKey{};
    };

    /// The configuration's links of the dialogues' emotions, by emotion; read as the dialogue opens, so that it
    /// follows the configuration of the game that opens it.
    std::map<std::string, CharacterAnimation, std::less<>> _emotions;
    std::set<std::string> _charactersIdInDialog;
    std::map<std::string, AnimationKey> _charactersAnimationKeys;
};

} // namespace game
