#pragma once

#include "gui/base_ui_controller.h"
#include "meta/story/tutorial/tutorial_window_target.h"

namespace game {

/// Shows the number of the next level, and is the way into it.
class PlayButtonController final : public BaseUIController, public ITutorialWindowTarget {
public:
    static void Describe(Fields<PlayButtonController>& fields);

    Node* GetTutorialElement(std::string_view elementName) override;

    /// Where boosters fly to when they are won.
    Node& ButtonNode() { return *GetTutorialElement({}); }

private:
    void OnCreated() override;
    static void Play();

    Ref<Button> _button;
    Ref<Label> _text;
};

} // namespace game
