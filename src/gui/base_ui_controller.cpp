#include "gui/base_ui_controller.h"

#include "engine/scene/registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "gui/widgets/ui_element_animator.h"
#include "model/state/user_data.h"

namespace game {
namespace {

/// Ends when all the tasks have, the cancelled ones included.
Task<> WhenAllHaveEnded(std::vector<Task<>> tasks)
{
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (const engine::TaskCancelled&) {
        }
    }
}

} // namespace

// A panel that only comes and goes, such as the backdrop of the windows, needs no class of its own.
REGISTER_COMPONENT(BaseUIController);

Task<> BaseUIController::Show()
{
    FindParts();
    _windowClosedCallbackReceiver = nullptr;
    _canvasGroup->SetInteractable(_enableInputOnStart);

    std::vector<Task<>> moves;
    for (const auto& element : _animatedElements)
        if (element)
            moves.push_back(element->Show());
    return WhenAllHaveEnded(std::move(moves));
}

Task<> BaseUIController::Hide()
{
    FindParts();
    std::vector<Task<>> moves;
    for (const auto& element : _animatedElements)
        if (element)
            moves.push_back(element->Hide());

    _canvasGroup->SetInteractable(false);
    RaiseAfterAnimation(&HideComplete, &_additionalHideDuration);
    return engine::WhenAll(std::move(moves));
}

Task<> BaseUIController::ShowWith(std::any, WindowReceiver receiver)
{
    const Task<> showing = Show();
    _windowClosedCallbackReceiver = std::move(receiver);
    RaiseAfterAnimation(&Shown, &_additionalShowDuration);
    return showing;
}

bool BaseUIController::IsInputEnabled()
{
    FindParts();
    return _canvasGroup && _canvasGroup->IsInteractable();
}

void BaseUIController::SetInputEnabled(bool enabled)
{
    // A task of a window that has closed meanwhile may still give its input back.
    if (IsDestroyed())
        return;

    FindParts();
    _canvasGroup->SetInteractable(enabled);
    for (engine::ScrollView* scroll : GetNode().GetAllInChildren<engine::ScrollView>())
        scroll->SetEnabled(enabled);
}

GlobalEffectType BaseUIController::state()
{
    const auto* user = FindService<UserData>();
    return user ? user->userWorld.globalEffectTypeVisual : GlobalEffectType::Day;
}

float BaseUIController::animateDuration()
{
    FindParts();
    return _animateDuration;
}

void BaseUIController::SetAdditionalShowDuration(float seconds)
{
    _additionalShowDuration = std::max(_additionalShowDuration, seconds);
}

void BaseUIController::SetAdditionalHideDuration(float seconds)
{
    _additionalHideDuration = std::max(_additionalHideDuration, seconds);
}

void BaseUIController::FindParts()
{
    if (std::exchange(_partsFound, true))
        return;

    Node& node = GetNode();
    _canvasGroup = node.Get<CanvasGroup>() ? node.Get<CanvasGroup>() : &node.Add<CanvasGroup>();
    for (UiElementAnimator* element : node.GetAllInChildren<UiElementAnimator>()) {
        _animatedElements.emplace_back(element);
        _animateDuration = std::max(_animateDuration, element->GetDuration());
    }
}

Task<> BaseUIController::RaiseAfterAnimation(const Signal<>* signal, const float* additionalSeconds)
{
    // The addition is read only now, since the window's argument may have lengthened it.
    co_await Delay(_animateDuration);
    co_await Delay(*additionalSeconds);
    signal->Raise();
}

} // namespace game
