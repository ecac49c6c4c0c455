/*
 * Turns the names in the tutorial data into windows, panels and the elements inside them, and
 * carries out the actions of steps. For a highlight, the name is looked up in `Targets`, the
 * coroutine waits until that view exists, and the view itself finds the element. Actions do not
 * use the table but compare type and target directly.
 */
#include "meta/story/tutorial/tutorial_gui_helper.h"

#include "core/game_controller.h"
#include "engine/scene/node.h"
#include "gamefield/view/flow/start_level_controller.h"
#include "gui/view_manager.h"
#include "meta/story/characters_dialog_parameters.h"
#include "meta/story/organiser/organiser_parameter.h"
#include "meta/story/tutorial/tutorial_window_target.h"
#include "minigames/hidden/hidden_window_controller.h"

#include <variant>

namespace game::TutorialGUIHelper {
namespace {

constexpr double ActionWaitSeconds = 0.5;

/// A window or a panel under the name that highlights know it by.
struct Target {
    std::string_view name;
    std::variant<UiPanel, Window> view;

    BaseUIController* Find() const
    {
        // The type held by the variant picks the overload of `Get`. The result is null while the
        // view is not there, which is what `GetGuiTarget` polls for.
        return std::visit([](auto windowOrPanel) { return Views().Get(windowOrPanel); }, view);
    }
};

// Names are compared exactly, including case.
constexpr Target Targets[] = {
    {"organizerButton", UiPanel::OrganiserButton},
    {"playButton", UiPanel::PlayButton},
    {"bubble", UiPanel::SpeechBubbles},
    {"organizer", Window::Organiser},
    {"moreStars", Window::MoreStar},
    {"startMatch3", Window::StartMatch3Level},
    {"ruler", Window::Ruler},
    {"cupid", Window::Cupid},
    {"investigation", Window::Investigation},
    {"objectChoose", Window::ChooseObject},
    {"moneyBox", Window::MoneyBox},
    {"rotateWindow", Window::RotateMiniGame},
    {"hidden", Window::HiddenMiniGame},
};

} // namespace

Task<Ref<Node>> GetGuiTarget(TutorialModel::StepHighlight::GuiHighlight highlight, engine::Cancellation* cancellation)
{
    const Target* target = std::ranges::find(Targets, highlight.target, &Target::name);
    // Leaving here matters: a name without an entry has no view to wait for.
    if (target == std::end(Targets)) {
        Log::Error("No found UIController for {}", highlight.target);
        co_return nullptr;
    }

    // `cancellation` is used only if the view is not there yet, and must not be null then.
    while (!target->Find())
        co_await cancellation->Guard(NextFrame());
    co_return GetGuiTarget(target->Find(), highlight.element);
}

Node* GetGuiTarget(BaseUIController* controller, std::string_view elementName)
{
    // The cast of a null controller is null too, so callers may pass on whatever `Get` returned.
    auto* target = dynamic_cast<ITutorialWindowTarget*>(controller);
    return target ? target->GetTutorialElement(elementName) : nullptr;
}

// A pair of type and target that has no branch here ends at once, without an error.
Task<> DoAction(TutorialStepAction action)
{
    using enum TutorialStepAction::ActionType;
    if (action.type == closeWindow && action.target == "upgradeWindow") {
        co_await Delay(ActionWaitSeconds);
        Views().Hide(Window::EditKeyObject);
    } else if (action.type == openWindow && action.target == "organizer") {
        co_await Delay(ActionWaitSeconds);
        Views().Show(Window::Organiser, OrganiserParameter{OrganiserTab::Quests});
    } else if (action.type == playMatch3) {
        // The match starts only if a next level could be loaded.
        if (StartLevelController& levels = Game().StartLevelController(); levels.LoadNextLevel())
            levels.StartMatch3();
    } else if (action.type == blinkElement && action.target == "hidden") {
        // A step may come after the search has closed; there is nothing left to blink then.
        if (auto* search = Views().Get<HiddenWindowController>(Window::HiddenMiniGame))
            search->DoCustomAction(action.param);
    }
}

void ShowDialog(const std::string& dialogId)
{
    try {
        Views().Show(Window::CharactersDialog, CharacterDialogParameters{.dialogId = dialogId});
    } catch (const std::exception& error) {
        Log::Error("exception with show dialog: {}", error.what());
    }
}

Task<> HideDialog()
{
    try {
        // Awaiting inside the `try` also catches what is thrown while the window is still closing.
        co_await Views().AsyncHide(Window::CharactersDialog);
    } catch (const std::exception& error) {
        Log::Error("exception with hide dialog: {}", error.what());
    }
}

} // namespace game::TutorialGUIHelper
