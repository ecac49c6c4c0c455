#pragma once

#include "engine/ui/events/pointer_event.h"
#include "gui/base_ui_controller.h"

namespace engine {
class TweenAnimation;
}

namespace game {

struct HelpEventWindowParameters {
    Window ThisWindow{};
    Window FromWindow{};
    /// Goes on to the next level in the place of going back.
    bool OpenStartMatch3onClose = false;
};

/// The help page of an event. A tap anywhere leads back to the window that it was opened from.
class HelpEventWindowController final : public BaseUIControllerWith<HelpEventWindowParameters>,
                                        public engine::IPointerClickHandler {
public:
    static void Describe(Fields<HelpEventWindowController>& fields);

    Task<> Hide() override;

private:
    void HandleArguments(HelpEventWindowParameters argument) override;
    void OnPointerClick(const engine::PointerEvent&) override { Close(); }
    void Close();
    void Report(std::string_view action) const;

    Ref<Button> _closeButton;
    Ref<engine::TweenAnimation> _mainWindowAnimation;
    HelpEventWindowParameters _currentParameters;
};

} // namespace game
