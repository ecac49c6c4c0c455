#pragma once

#include "gui/base_ui_controller.h"

namespace game {

/// The panel `ResortLevelPanel`: the player's stars. A tap explains them.
class ResortLevelPanelController final : public BaseUIController {
public:
    static void Describe(Fields<ResortLevelPanelController>& fields);

    void UpdateValue();
    Image& StarIcon() const { return *_starImage; }

private:
    void OnCreated() override;

    Ref<Image> _starImage;
    Ref<Label> _amount;
    Ref<Button> _openClickStarWindow;
};

} // namespace game
