/*
 * Describes the saved state of the characters and finds a character's record by id, adding one on
 * first request.
 */
#include "model/state/characters_state_data.h"

#include "engine/json/fields.h"
#include "model/lookup.h"

namespace game {

void CharacterStateData::Describe(Fields<CharacterStateData>& fields)
{
    fields.Add("CharacterId", &CharacterStateData::CharacterId);
    fields.Add("Position", &CharacterStateData::Position);
    fields.Add("RotateAngle", &CharacterStateData::RotateAngle);
    fields.Add("SpeechId", &CharacterStateData::SpeechId);
    fields.Add("AnimationId", &CharacterStateData::AnimationId);
    fields.Add("IsHide", &CharacterStateData::IsHide);
}

void CharactersStateData::Describe(Fields<CharactersStateData>& fields)
{
    fields.Add("CharacterStateModels", &CharactersStateData::CharacterStateModels);
}

CharacterStateData& CharactersStateData::FindCharacter(const std::string& characterId)
{
    if (CharacterStateData* known = FindBy(CharacterStateModels, &CharacterStateData::CharacterId, characterId))
        return *known;
    // The result refers to an element of the vector, so a later call that adds a character may
    // invalidate it. Fields not named here keep their defaults; only the angle differs from its
    // own.
    return CharacterStateModels.emplace_back(CharacterStateData{.CharacterId = characterId, .RotateAngle = 180});
}

} // namespace game
