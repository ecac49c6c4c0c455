#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

#include <functional>

namespace game {

/// Asks a new player to accept the terms of use and the privacy policy, and links to both. It comes before anything is
/// loaded, so start-up shows it, and not the view manager.
class AcceptPolicysWindowController final : public Component, public engine::IPointerClickHandler {
public:
    static void Describe(Fields<AcceptPolicysWindowController>& fields);

    /// In this run or an earlier one.
    static bool WasAccepted();

    void ShowWithParameters(std::function<void()> onAccepted);

private:
    void OnPointerClick(const engine::PointerEvent& event) override;
    /// Tells whoever measures a first start from outside when the player first sees the window.
    void ReportShown();
    Task<> Accept();

    Ref<Button> _acceptButton;
    Ref<Label> _lableText;
    std::function<void()> _onAccepted;
};

} // namespace game
