#pragma once

#include "core/vocabulary.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace game {

/// Shows the state of the toggle beside it by one of two sprites.
class ToggleSpriteSwap final : public Component {
public:
    static void Describe(Fields<ToggleSpriteSwap>& fields);

private:
    void OnStarted() override;
    void ShowState(bool isOn);

    Ref<Image> _image;
    engine::SpritePtr _onImage;
    engine::SpritePtr _offImage;
};

} // namespace game
