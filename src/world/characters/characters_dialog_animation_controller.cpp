#include "world/characters/characters_dialog_animation_controller.h"

#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/story/dialogs_model.h"
#include "model/story/personages_model.h"
#include "world/characters/character.h"
#include "world/characters/characters_controller.h"
#include "world/scene/world_controller.h"

namespace game {

const std::map<std::string, CharactersDialogAnimationController::CharacterAnimation, std::less<>>&
CharactersDialogAnimationController::EmotionsParams()
{
    static const auto params = [] {
        std::map<std::string, CharacterAnimation, std::less<>> table;
        for (const CharacterAnimationEmotionModel& model : Config().CharacterAnimationEmotions)
            for (const CharacterEmotionDependAnimation& link : model.Links)
                table[link.DialogEmotionId] = {link.Loop, model.CharacterId, link.AnimationKey};
        return table;
    }();
    return params;
}

CharactersDialogAnimationController::CharactersDialogAnimationController(const DialogBranch& dialogBranch)
{
    const auto collect = [&](const std::vector<PhraseModel::DialogParticipant>& participants) {
        for (const PhraseModel::DialogParticipant& participant : participants)
            if (const auto found = EmotionsParams().find(participant.Id); found != EmotionsParams().end())
                _charactersIdInDialog.insert(found->second.CharacterId);
    };
    for (const PhraseModel& phrase : dialogBranch.Phrases)
        collect(phrase.ParticipantsOnLeft);
    for (const PhraseModel& phrase : dialogBranch.Phrases)
        collect(phrase.ParticipantsOnRight);
}

void CharactersDialogAnimationController::PlayAnimation(std::string_view emotionId, bool playDefault)
{
    auto* world = Views().GetSceneController<WorldController>();
    if (!world)
        return;
    const auto found = EmotionsParams().find(emotionId);
    if (found == EmotionsParams().end())
        return;
    const CharacterAnimation& animation = found->second;
    if (!world->CharactersController().HasCharacter(animation.CharacterId)) {
        Log::Error("Character with id {} does not exist", animation.CharacterId);
        return;
    }
    if (playDefault)
        PlayCharacterAnim(animation.CharacterId, AnimationKey::Idle, true);
    else
        PlayCharacterAnim(animation.CharacterId, animation.AnimationKey, animation.Loop);
}

void CharactersDialogAnimationController::PlayCharacterAnim(const std::string& characterId, AnimationKey key, bool loop)
{
    if (key == AnimationKey::Default)
        key = AnimationKey::Idle;
    const auto recorded = _charactersAnimationKeys.find(characterId);
    // A speaker who keeps the same emotion from one phrase to the next goes on as it was.
    if (recorded != _charactersAnimationKeys.end() && recorded->second == key)
        return;
    _charactersAnimationKeys[characterId] = key;
    auto* world = Views().GetSceneController<WorldController>();
    if (!world)
        return;
    Character* character = world->CharactersController().GetCharacterById(characterId);
    if (!character) {
        Log::Error("Character with id {} does not exist", characterId);
        return;
    }
    CharacterAnimationController& animation = character->CharacterAnimationController();
    if (animation.CurrentAnimationKey() == key)
        return;
    if (loop)
        animation.PlayAnimation(key);
    else
        animation.PlayAnimations({key, AnimationKey::Idle});
}

void CharactersDialogAnimationController::ResetCharacters()
{
    for (const std::string& id : _charactersIdInDialog)
        PlayCharacterAnim(id, AnimationKey::Idle, true);
}

} // namespace game
