#pragma once

#include "gui/base_ui_controller.h"

namespace game {

struct PointerArgument {
    /// In the world.
    Vec3 Position{0};
};

/// The panel `Pointer`: an arrow over the finger that fills up during a long tap on the map.
class PointerPresenter final : public BaseUIController {
public:
    static void Describe(Fields<PointerPresenter>& fields);

    using BaseUIController::Show;
    /// It hides itself when the hold ends or turns into a drag.
    void Show(PointerArgument argument);

    /// Shows that `startValue` of `endValue` seconds have been held.
    void OnHoldClick(float startValue, float endValue);

private:
    std::vector<Ref<Image>> _filledImages;
    int _offset = 50;
    bool _isListening = false;
};

} // namespace game
