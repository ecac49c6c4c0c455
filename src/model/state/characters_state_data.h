#pragma once

#include "core/vocabulary.h"
#include "model/story/animation_key.h"

#include <string>
#include <vector>

namespace game {

/// How the last scenario left one character.
struct CharacterStateData {
    static void Describe(Fields<CharacterStateData>& fields);

    std::string CharacterId;
    Vec3 Position{0};
    float RotateAngle = 0;
    std::string SpeechId;
    AnimationKey AnimationId{};
    bool IsHide = false;
};

class CharactersStateData {
public:
    static void Describe(Fields<CharactersStateData>& fields);

    /// The character's record. One that has none gets one: at the origin, facing the camera.
    CharacterStateData& FindCharacter(const std::string& characterId);

    std::vector<CharacterStateData> CharacterStateModels;
};

} // namespace game
