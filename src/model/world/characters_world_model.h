/*
 * Holds references to the characters now in the world and passes on what they say. Other code
 * fills the public lists directly, while speech goes out through the signals and is not kept here.
 */
#pragma once

#include "model/story/mobs_phrases_model.h"

namespace game {

class Character;
class IHaveCollider;
class UniqueCharacterComponent;

/// Who says what, and for how long.
struct CharacterSpeakContainer {
    Ref<IHaveCollider> Bearer;
    game::TypeOfSpeakReaction TypeOfSpeakReaction{};
    std::string ConstructionID;
    std::string BearerID;
    std::string SpeechID;
    float Duration = 0;
};

/// The characters that are in the world now.
struct CharactersWorldModel {
    // Empties the three lists but leaves both signals as they are.
    void ClearModel()
    {
        Characters.clear();
        CharactersOnLinkedPaths.clear();
        UniqueCharacters.clear();
    }

    void RaiseCharacterSpeak(CharacterSpeakContainer speech) const { MobSpeech.Raise(std::move(speech)); }
    void HideCharacterSpeak() const { HideMobSpeech.Raise(); }

    std::vector<Ref<Character>> Characters;
    std::vector<Ref<Character>> CharactersOnLinkedPaths;
    std::vector<Ref<UniqueCharacterComponent>> UniqueCharacters;

    Signal<CharacterSpeakContainer> MobSpeech;
    Signal<> HideMobSpeech;
};

} // namespace game
