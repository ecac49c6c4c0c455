/*
 * Switches a set of images, buttons and texts between their night and day looks. Both enabling the
 * component and a GlobalEffectChanged event lead to OnEnabled, which reads the present state and
 * hands it to Set. Set reduces that state to one flag, night or not, and passes it to the variants
 * in the three lists, which pick their own sprites and colours. The component doesn't remember the
 * mode it last applied, so a repeated call simply applies the look again.
 */
#include "gui/widgets/ui_day_night_switcher.h"

#include "core/dispatch/event_aggregator.h"
#include "engine/render/art_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/base_ui_controller.h"
#include "model/state/user_world_data.h"
#include "world/atmosphere/global_effect_changed.h"

namespace game {

REGISTER_COMPONENT(UIDayNightSwitcher);

void UIDayNightSwitcher::Describe(Fields<UIDayNightSwitcher>& fields)
{
    fields.Add("images", &UIDayNightSwitcher::_changableImages);
    fields.Add("buttons", &UIDayNightSwitcher::_changableButtons);
    fields.Add("texts", &UIDayNightSwitcher::_changableTexts);
}

void UIDayNightSwitcher::OnCreated()
{
    // The handler takes nothing from the event: it reads the state afresh, so a change of effect
    // and an enabling share one path.
    EventAggregator::AddListener<GlobalEffectChanged>(this, &UIDayNightSwitcher::OnEnabled);
}

void UIDayNightSwitcher::OnEnabled()
{
    Set(BaseUIController::state());
}

void UIDayNightSwitcher::Set(GlobalEffectType mode)
{
    // Whatever isn't Night counts as day, so an effect added to the enum gets the day look unless
    // it is handled here.
    const bool night = mode == GlobalEffectType::Night;
    for (const DayNightImageVariant& variant : _changableImages) {
        variant.Set(night);
        variant.SetGlobalOverlayColor(night);
    }
    for (const DayNightButtonVariant& variant : _changableButtons)
        variant.Set(night);
    for (const DayNightTextVariant& variant : _changableTexts)
        variant.Set(night);
}

void UIDayNightSwitcher::DayNightImageVariant::Describe(Fields<DayNightImageVariant>& fields)
{
    fields.Required("image", &DayNightImageVariant::image);
    fields.Add("daySprite", &DayNightImageVariant::daySprite);
    fields.Add("dayColor", &DayNightImageVariant::dayColor);
    fields.Add("nightSprite", &DayNightImageVariant::nightSprite);
    fields.Add("nightColor", &DayNightImageVariant::nightColor);
}

void UIDayNightSwitcher::DayNightImageVariant::Set(bool night) const
{
    if (const engine::SpritePtr& sprite = night ? nightSprite : daySprite)
        image->SetSprite(sprite);
    // The colour has no fallback like the sprite's: it is written on each call, whatever the image
    // had before.
    image->SetColor(night ? nightColor : dayColor);
}

void UIDayNightSwitcher::DayNightImageVariant::SetGlobalOverlayColor(bool night) const
{
    constexpr std::string_view Property = "_OverlayColor";
    const Color color = night ? NightOverlayColor : DayOverlayColor;
    // An image with no material, or with one that lacks the property, is passed over, so plain
    // images can stand in the same list.
    if (const auto& material = image->GetMaterial(); material && material->HasProperty(Property))
        material->SetVector(Property, engine::Vec4(color.r, color.g, color.b, color.a));
}

void UIDayNightSwitcher::DayNightButtonVariant::Describe(Fields<DayNightButtonVariant>& fields)
{
    fields.Required("button", &DayNightButtonVariant::button);
    // Both default sprites are required because Set puts one in without a check for null, unlike
    // the sprites of the image variant.
    fields.Required("daySprite", &DayNightButtonVariant::dayDefaultSprite);
    fields.Add("dayState", &DayNightButtonVariant::dayState);
    fields.Required("nightSprite", &DayNightButtonVariant::nightDefaultSprite);
    fields.Add("nightState", &DayNightButtonVariant::nightState);
}

void UIDayNightSwitcher::DayNightButtonVariant::Set(bool night) const
{
    // A button without an image of its own still gets its state sprites below.
    if (Image* image = button->GetImage())
        image->SetSprite(night ? nightDefaultSprite : dayDefaultSprite);
    button->SetSprites(night ? nightState : dayState);
}

void UIDayNightSwitcher::DayNightTextVariant::Describe(Fields<DayNightTextVariant>& fields)
{
    fields.Required("text", &DayNightTextVariant::text);
    fields.Required("dayOutlineColor", &DayNightTextVariant::dayOutlineColor);
    fields.Required("nightOutlineColor", &DayNightTextVariant::nightOutlineColor);
}

void UIDayNightSwitcher::DayNightTextVariant::Set(bool night) const
{
    if (text)
        text->Style().outlineColor = night ? nightOutlineColor : dayOutlineColor;
}

} // namespace game
