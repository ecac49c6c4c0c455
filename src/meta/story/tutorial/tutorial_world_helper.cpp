/*
 * Each function looks the world controller up afresh and hands the work to its sub-controllers, so
 * nothing is remembered between calls. Without a world the lookup gives null and the call ends
 * there, with a null result where one is returned. LockWorld and EnablePartsColliders don't undo
 * themselves: the caller has to call them again with the opposite value.
 */
#include "meta/story/tutorial/tutorial_world_helper.h"

#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "world/characters/character.h"
#include "world/constructions/building.h"
#include "world/scene/world_controller.h"

namespace game::TutorialWorldHelper {
namespace {

/// From a character's feet to where the camera looks.
constexpr Vec2 CharacterFocus{0, 150};

WorldController* FindWorld()
{
    return Views().GetSceneController<WorldController>();
}

} // namespace

Node* GetWorldTarget(const TutorialModel::StepHighlight::WorldHighlight& highlight)
{
    WorldController* world = FindWorld();
    if (!world)
        return nullptr;

    // A character wins over a building: when both are set, `target` is not read.
    if (!highlight.character.empty()) {
        Character* character = world->CharactersController().GetCharacterById(highlight.character);
        return character ? &character->GetSkinnedMeshRenderCopy() : nullptr;
    }

    // The current construction is taken if its name equals `target`; otherwise the same string is
    // looked up as an id.
    Building* building = world->MapController().CurrentConstruction();
    if (!building || building->Name() != highlight.target)
        building = world->MapController().GetConstructionById(highlight.target);
    return building ? &building->GetNode() : nullptr;
}

void PresentCharacter(const std::string& id)
{
    WorldController* world = FindWorld();
    if (!world)
        return;

    // The character is paused before its position is read, so that the camera is centred on where
    // it stands. At (400, 200) the camera goes to (400, 350). An id without a character leaves the
    // camera alone, though the hide and pause calls are made.
    CharactersController& characters = world->CharactersController();
    characters.HideCharacters(true, {id});
    characters.PauseUniqCharacter(id);
    if (const Character* character = characters.GetCharacterById(id))
        world->WorldCameraController().CenterCamera(Vec2(character->GetNode().Position()) + CharacterFocus);
}

void LockWorld(bool locked)
{
    if (WorldController* world = FindWorld()) {
        // The two switches have opposite senses: locking passes LOCK to the camera but false to
        // the input.
        world->WorldCameraController().LockCamera(locked ? CameraMoveState::LOCK : CameraMoveState::UNLOCK);
        world->WorldInputController().EnableUserInput(!locked);
    }
}

void EnablePartsColliders(bool active)
{
    if (const WorldController* world = FindWorld())
        for (Building* building : world->KeyObjectController().Buildings())
            building->SetActivePartColliders(active);
}

Building* GetConstructionUnderClick()
{
    WorldController* world = FindWorld();
    return world ? world->WorldInputController().GetConstructionUnderClick() : nullptr;
}

} // namespace game::TutorialWorldHelper
