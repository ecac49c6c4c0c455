/*
 * Maps the emotions of a dialogue's phrases to animations of the characters in the world. The
 * constructor builds the emotion table first and then uses it to find which characters take part.
 * PlayAnimation resolves an emotion to a character and a key, and PlayCharacterAnim starts it,
 * remembering the last key asked of each character so that repeats are dropped. ResetCharacters
 * goes through the same path, so it is subject to the same check.
 */
#include "world/characters/characters_dialog_animation_controller.h"

#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/story/dialogs_model.h"
#include "model/story/personages_model.h"
#include "world/characters/character.h"
#include "world/characters/characters_controller.h"
#include "world/scene/world_controller.h"

namespace game {

CharactersDialogAnimationController::CharactersDialogAnimationController(const DialogBranch& dialogBranch)
{
    // The table is keyed by emotion id alone, so a later link with the same id replaces an earlier
    // one.
    for (const CharacterAnimationEmotionModel& model : Config().CharacterAnimationEmotions)
        for (const CharacterEmotionDependAnimation& link : model.Links)
            _emotions[link.DialogEmotionId] = {link.Loop, model.CharacterId, link.AnimationKey};

    // A participant's Id is looked up as an emotion id, and the character comes from the link.
    // Participants without a link are left out, and the set keeps a character with several
    // emotions once.
    const auto collect = [&](const std::vector<PhraseModel::DialogParticipant>& participants) {
        for (const PhraseModel::DialogParticipant& participant : participants)
            if (const auto found = _emotions.find(participant.Id); found != _emotions.end())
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
    const auto found = _emotions.find(emotionId);
    if (found == _emotions.end())
        return;
    const CharacterAnimation& animation = found->second;
    // Checked before GetCharacterById is reached, since that lookup can activate a pooled
    // character.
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
    // Default and Idle are treated as one key, so that the comparisons below do not take them for
    // a change.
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
    // A looping key plays on by itself; a single one is followed by Idle. The record still holds
    // the single key after that, so asking for it again does not restart it until another key has
    // come between.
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
