#pragma once

#include "model/story/tutorial_model.h"

namespace game {

class BaseUIController;

/// The tutorial's dealings with windows and panels.
namespace TutorialGUIHelper {

/// The element that `highlight` names, as soon as its window or panel is there; empty when that has no such element.
/// `cancellation` can give the wait up, and must outlive it.
Task<Ref<Node>> GetGuiTarget(TutorialModel::StepHighlight::GuiHighlight highlight, engine::Cancellation* cancellation);

/// Null unless `controller` is an `ITutorialWindowTarget` that knows the name.
Node* GetGuiTarget(BaseUIController* controller, std::string_view elementName);

Task<> DoAction(TutorialStepAction action);

// The characters' dialogue. A failure is logged, and the tutorial goes on.
void ShowDialog(const std::string& dialogId);
Task<> HideDialog();

} // namespace TutorialGUIHelper
} // namespace game
