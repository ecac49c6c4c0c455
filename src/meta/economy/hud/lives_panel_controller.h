#pragma once

#include "engine/tween/tween.h"
#include "gui/base_ui_controller.h"

namespace game {

/// The panel `LivesPanel`: the player's lives, and the time until the next one or until the endless ones end. By asking
/// for that time it also makes the lives grow back.
class LivesPanelController final : public BaseUIController {
public:
    static void Describe(Fields<LivesPanelController>& fields);

    /// Lets the heart wobble.
    void Animation();

    Node& Heart() const;

private:
    void OnCreated() override;
    void Update() override;
    void OnPlusButtonClicked();

    Ref<Label> _livesCountTf;
    Ref<Label> _timerTf;
    Ref<Button> _plusButton;
    Ref<Image> _heartImage;
    Ref<Image> _infinityImage;
    engine::Tween _tween;
};

} // namespace game
