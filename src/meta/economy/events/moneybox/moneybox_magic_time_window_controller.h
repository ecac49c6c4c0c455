#pragma once

#include "engine/tween/tween.h"
#include "gui/base_ui_controller.h"

#include <functional>

namespace engine {
class ClipPlayer;
}

namespace game {

struct MoneyboxMagicTimeParams {
    /// The money that the level has paid.
    int Value = 0;
    /// Called at the end, and closes the window.
    std::function<void()> OnComplete = [] {};
};

/// After a won level: drops its money, multiplied, into the moneybox. A tap skips to the end.
class MoneyboxMagicTimeWindowController final : public BaseUIControllerWith<MoneyboxMagicTimeParams> {
public:
    static void Describe(Fields<MoneyboxMagicTimeWindowController>& fields);

private:
    void HandleArguments(MoneyboxMagicTimeParams params) override;
    void Animate(MoneyboxMagicTimeParams params);
    void Skip();
    Task<> PlaySound();

    Ref<CanvasGroup> _valueCanvas;
    Ref<Label> _value;
    Ref<CanvasGroup> _totalValueCanvas;
    Ref<Label> _totalValue;
    Ref<CanvasGroup> _x4Canvas;
    Ref<engine::ClipPlayer> _chestAnimation;
    Ref<Button> _closeTrigger;
    engine::Sequence _animation;
    bool _isSkipped = false;
};

} // namespace game
