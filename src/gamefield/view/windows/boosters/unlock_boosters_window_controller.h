#pragma once

#include "gui/base_ui_controller.h"
#include "model/config/boosters_model.h"

namespace game {

/// The window `UnlockBoosters`, which announces a new field booster. Its opener is told when the player has taken it.
class UnlockBoostersWindowController final : public BaseUIControllerWith<GamefieldBoosterModel> {
public:
    static void Describe(Fields<UnlockBoostersWindowController>& fields);

private:
    void HandleArguments(GamefieldBoosterModel booster) override;

    void AcceptButtonClickHandler();

    Ref<Image> _boosterImage;
    Ref<Label> _counterText;
    Ref<Label> _titleText;
    Ref<Button> _acceptButton;
};

} // namespace game
