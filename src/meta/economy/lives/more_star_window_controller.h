#pragma once

#include "gui/base_ui_controller.h"
#include "meta/story/tutorial/tutorial_window_target.h"

namespace game {

/// Sends a player who lacks stars off to win some.
class MoreStarWindowController final : public BaseUIController, public ITutorialWindowTarget {
public:
    static void Describe(Fields<MoreStarWindowController>& fields);

    Node* GetTutorialElement(std::string_view element) override;

private:
    void OnStarted() override;

    Ref<Button> _playButton;
    Ref<Button> _closeWindow;
};

} // namespace game
