#pragma once

#include "model/story/tutorial_model.h"

namespace game {

class Building;

/// The tutorial's dealings with the world. While another scene is shown they find nothing and do nothing.
namespace TutorialWorldHelper {

/// The building that `highlight` names or, for a character, a fresh picture of it. Null when there is none.
Node* GetWorldTarget(const TutorialModel::StepHighlight::WorldHighlight& highlight);

/// Shows a character, makes it stand still and turns the camera to it.
void PresentCharacter(const std::string& id);

/// Takes the camera and the map from the player, or gives them back.
void LockWorld(bool locked);
/// Whether the buildings take taps.
void EnablePartsColliders(bool active);
Building* GetConstructionUnderClick();

} // namespace TutorialWorldHelper
} // namespace game
