/*
 * Keeps an image's sprite in step with the toggle on the same node, through one method that serves
 * both the first display and later changes.
 */
#include "gui/controls/toggle_sprite_swap.h"

#include "engine/render/art_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"

namespace game {

REGISTER_COMPONENT(ToggleSpriteSwap);

void ToggleSpriteSwap::Describe(Fields<ToggleSpriteSwap>& fields)
{
    fields.Required("image", &ToggleSpriteSwap::_image);
    fields.Required("onImage", &ToggleSpriteSwap::_onImage);
    fields.Required("offImage", &ToggleSpriteSwap::_offImage);
}

void ToggleSpriteSwap::OnStarted()
{
    auto& toggle = GetNode().Require<Toggle>();
    // The signal reports changes, so the state that the toggle starts in has to be shown directly.
    ShowState(toggle.IsOn());
    toggle.ValueChanged.Connect(this, &ToggleSpriteSwap::ShowState);
}

void ToggleSpriteSwap::ShowState(bool isOn)
{
    _image->SetSprite(isOn ? _onImage : _offImage);
}

} // namespace game
