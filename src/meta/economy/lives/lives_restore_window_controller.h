#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// Offers all lives for coins, or one for a video; with full or endless lives it only says so. Inside a level every way
/// out of it leads back to the window of the lost level.
class LivesRestoreWindowController final : public BaseUIController {
public:
    static void Describe(Fields<LivesRestoreWindowController>& fields);

    Task<> Show() override;
    Task<> Hide() override;

private:
    enum class WindowType { Regular, Infinite, Max };

    void OnCreated() override;
    void Update() override;
    void EnablePanel(WindowType type);
    void ShowOffers();

    void BuyButtonClickHandler();
    void ADButtonClickHandler();

    Ref<Button> _buyButton;
    Ref<Button> _goButton;
    Ref<Button> _adButton;
    Ref<Button> _closeButton;
    Ref<Node> _regularButtonsParent;
    Ref<Label> _title;
    Ref<Node> _infiniteModePanel;
    Ref<Label> _infiniteText;
    Ref<Node> _regularModePanel;
    Ref<Label> _nextLiveTimeCounter;
    Ref<Label> _priceText;
    Ref<Label> _lifesCounter;
    Ref<Node> _regularDescription;
    Ref<Node> _maximumModePanel;
    Ref<Label> _maxLifesCounter;
};

} // namespace game
