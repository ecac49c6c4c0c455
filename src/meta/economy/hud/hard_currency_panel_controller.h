#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// The panel `CurrencyPanel`: the player's coins, and the way to the bank. Its argument says whether it has that way.
class HardCurrencyPanelController final : public BaseUIControllerWith<bool> {
public:
    static void Describe(Fields<HardCurrencyPanelController>& fields);

    void Reload() override { HandleArguments(true); }

    Image& IconImage() const { return *_iconImage; }

private:
    void OnCreated() override;
    void HandleArguments(bool showPlusButton) override;
    Routine ShowPlusButton();
    Task<> ShowBank();
    void UpdateValue();

    Ref<Label> _value;
    Ref<Button> _addButton;
    Ref<Image> _iconImage;
    bool _isCheckInet = false;
};

} // namespace game
