/*
 * Shows the policy window, opens the links in its text and waits for the button.
 * ShowWithParameters connects the button and a report of the first presented frame. Accept stores
 * the mark that WasAccepted looks for, hides the window and, after a short delay, runs the
 * callback and destroys the node.
 */
#include "gui/windows/accept_policys_window_controller.h"

#include "core/core_application.h"
#include "engine/base/log.h"
#include "engine/platform/engine.h"
#include "engine/scene/registry.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gui/links.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

constexpr auto AcceptPolicyKey = "AcceptPolicy";
constexpr double VanishSeconds = 0.1;

void Report(std::string_view action)
{
    StatisticController::SendGdprEvent("gdpr", action, CoreApplication::GetIntAppVersion());
}

} // namespace

REGISTER_COMPONENT(AcceptPolicysWindowController);

void AcceptPolicysWindowController::Describe(Fields<AcceptPolicysWindowController>& fields)
{
    fields.Required("acceptButton", &AcceptPolicysWindowController::_acceptButton);
    fields.Required("text", &AcceptPolicysWindowController::_lableText);
}

bool AcceptPolicysWindowController::WasAccepted()
{
    // Only the presence of the key counts; its text is not compared.
    return engine::SettingsStore::Current().HasKey(AcceptPolicyKey);
}

void AcceptPolicysWindowController::ShowWithParameters(std::function<void()> onAccepted)
{
    Report("show");
    GetNode().SetAsLastSibling();
    _onAccepted = std::move(onAccepted);
    _acceptButton->Clicked.Connect(this, &AcceptPolicysWindowController::Accept);
    engine::Engine::Current().Presented.Connect(this, &AcceptPolicysWindowController::ReportShown);
}

void AcceptPolicysWindowController::ReportShown()
{
    Log::Debug("The policy window is shown");
    // Disconnects itself on its first call, so the line is logged once per showing and not on each
    // frame.
    engine::Engine::Current().Presented.Disconnect(this, &AcceptPolicysWindowController::ReportShown);
}

void AcceptPolicysWindowController::OnPointerClick(const engine::PointerEvent& event)
{
    if (const engine::TextLink* link = _lableText->LinkAt(event.worldPosition))
        OpenLink(link->id);
}

Task<> AcceptPolicysWindowController::Accept()
{
    Report("accept");
    // Stored before the wait, so the mark is already set when the callback runs.
    engine::SettingsStore::Current().SetString(AcceptPolicyKey, "Accept");
    SetActive(false);

    co_await Delay(VanishSeconds);
    if (_onAccepted)
        _onAccepted();
    // Comes last because the callback is a member of this component and must outlive its own call.
    DestroyNode();
}

} // namespace game
