#pragma once

#include "engine/ui/events/pointer_event.h"
#include "gui/base_ui_controller.h"

namespace engine {
class ClipPlayer;
class TweenAnimation;
} // namespace engine

namespace game {

/// The window `CompleteLevelPopUp`: cheers the win, pays its coins into the goals panel, and stays over the board while
/// the bonus turn plays. A tap skips whatever is left of that.
class CompleteLevelWindowController final : public BaseUIController, public engine::IPointerClickHandler {
public:
    static void Describe(Fields<CompleteLevelWindowController>& fields);

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnStarted() override;

    Routine MoveMoney();
    void FlyCoin(bool startsCount);
    void ShowTapToSkip();
    Routine CircleHide();
    Task<> Skip();

    Ref<Image> _backgroundImage;
    Ref<engine::TweenAnimation> _circlePanelAnimation;
    Ref<engine::TweenAnimation> _tapToSkipAnimation;
    Ref<engine::ClipPlayer> _levelKakadunimation;
    Ref<engine::ClipPlayer> _levelCompleteTextAnimation;
    Ref<Node> _moneyImage;
    Ref<Node> _moneySpaunTransform;
};

} // namespace game
