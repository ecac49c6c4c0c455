/*
 * Drives the glow of the world's lights by fading the alpha of a sprite renderer. Init must come
 * first, because the fades take their target from the light model. The stored switch and
 * EnabledVisual are kept apart: global calls go by the switch, personal ones light the glow
 * regardless of it. Lights under a roof add a third condition, whether the roof is open, and
 * RoofAction weighs them together when the roof moves. Opacity has no field of its own; it is read
 * from and written to the renderer's colour.
 */
#include "world/constructions/light_component.h"

#include "core/game_controller.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "model/lookup.h"
#include "model/state/user_data.h"
#include "model/world/world_objects.h"
#include "world/scene/world_story.h"

#include <charconv>

namespace game {
namespace {

// Names are matched exactly, so "Red" is not found. Both spellings of gray give the same colour.
constexpr struct {
    std::string_view name;
    unsigned rgb;
} NamedColors[] = {
    {"white", 0xffffff},  {"black", 0x000000},  {"red", 0xff0000},  {"green", 0x008000},
    {"blue", 0x0000ff},   {"yellow", 0xffff00}, {"cyan", 0x00ffff}, {"magenta", 0xff00ff},
    {"orange", 0xffa500}, {"gray", 0x808080},   {"grey", 0x808080},
};

/// How quickly a room lights or darkens as its roof opens or closes.
constexpr float RoofFadeSeconds = 0.1f;

} // namespace

// Gives nothing for text it cannot read, with no exception, so the caller decides what to fall
// back on. An alpha that the text leaves out is 1.
std::optional<Color> ParseHtmlColor(std::string_view text)
{
    if (text.starts_with('#')) {
        const std::string_view digits = text.substr(1);
        // Checked before parsing: at most eight digits fit in the 32 bits of `value`, and the
        // length decides how the digits are split into channels.
        if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
            return std::nullopt;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        // from_chars stops quietly at the first character that is not a digit, so "#12x" would
        // pass as 12 without the test that the end was reached.
        if (error != std::errc{} || end != digits.data() + digits.size())
            return std::nullopt;
        // Three or four digits spend one digit on a channel, six or eight spend two. "#f80" has 3
        // channels of 4 bits and `most` 15, giving red 1, green 8/15 and blue 0, with alpha left
        // at 1.
        const bool shortForm = digits.size() <= 4;
        const int channels = int(shortForm ? digits.size() : digits.size() / 2);
        const int bits = shortForm ? 4 : 8;
        const float most = float((1u << bits) - 1);
        Color color{0, 0, 0, 1};
        float* channel[] = {&color.r, &color.g, &color.b, &color.a};
        // The first channel sits in the highest bits, so the shift falls as `c` rises: for eight
        // digits it is 24, 16, 8 and 0.
        for (int c = 0; c < channels; ++c)
            *channel[c] = float((value >> ((channels - 1 - c) * bits)) & ((1u << bits) - 1)) / most;
        return color;
    }
    for (const auto& named : NamedColors)
        if (named.name == text)
            return Color::FromHex(named.rgb);
    return std::nullopt;
}

REGISTER_COMPONENT(LightComponent);
REGISTER_COMPONENT(ColorLightComponent);
REGISTER_COMPONENT(AllDayLightComponent);
REGISTER_COMPONENT(UnderRoofLightComponent);
REGISTER_COMPONENT(UnderRoofColorLightComponent);
REGISTER_COMPONENT(UnderRoofAllDayLightComponent);

void BaseLightComponent::Init(std::shared_ptr<const LightModel> lightModel,
                              std::shared_ptr<const engine::Sprite> sprite)
{
    // Stored first, since SetCustomParams and the fades read the model from this field.
    _lightModel = std::move(lightModel);
    engine::SpriteRenderer& renderer = Renderer();
    renderer.SetSprite(std::move(sprite));
    Node& node = GetNode();
    node.SetPosition({_lightModel->Position, 0});
    node.SetLocalScale({_lightModel->Scale, 1});
    // The alpha in the text is dropped, as brightness comes from the model's Fade. With unreadable
    // text the renderer keeps its own colour and only turns transparent.
    if (const auto color = ParseHtmlColor(_lightModel->HEXcolor))
        renderer.SetColor({color->r, color->g, color->b, 0});
    else
        SetOpacity(0);
    SetCustomParams();
    // A key object's lights wait for the look that carries them.
    if (_lightModel->IsKoLight)
        node.SetActive(false);
}

void BaseLightComponent::SetCustomParams() const
{
    if (!_lightModel->UseCustomParams)
        return;
    engine::Material& material = Renderer().OwnMaterial();
    // Both properties are required before either is set, so a material that lacks one keeps its
    // own fade instead of taking half of the custom one.
    if (!material.HasProperty(Threshold) || !material.HasProperty(Softness)) {
        Log::Error("light {}: its material has no fade to shape", _lightModel->ID);
        return;
    }
    material.SetFloat(Threshold, _lightModel->CustomThreshold);
    material.SetFloat(Softness, _lightModel->CustomSoftness);
}

// Sets both flags, so a light loaded as on may be lit by a roof opening without having been shown
// on its own. No fade starts here.
void BaseLightComponent::LoadState(bool enabled)
{
    _enabledState = EnabledVisual = enabled;
}

void BaseLightComponent::StateEnabled(bool enabled)
{
    // Switching on leaves EnabledVisual as it was, while switching off clears it too. The glow
    // itself does not change until a show or hide call.
    _enabledState = enabled;
    if (!enabled)
        EnabledVisual = false;
}

void BaseLightComponent::SetUnderClouds(bool underClouds)
{
    // Works on the renderer's switch and not on the alpha, so fades go on underneath and the light
    // has its current brightness when the clouds leave.
    Renderer().SetEnabled(!underClouds);
}

void BaseLightComponent::Show(float duration)
{
    // Two running fades would both write the alpha. The new one starts from the opacity reached so
    // far: a fade out stopped at 0.3 continues upwards from 0.3, with no jump.
    _fadeTween.Kill();
    _fadeTween = engine::tween::Float(
                     *this, [this] { return Opacity(); }, [this](float opacity) { SetOpacity(opacity); },
                     _lightModel->Fade, duration)
                     .OnComplete([this] { _fadeTween = {}; });
}

void BaseLightComponent::Hide(float duration)
{
    _fadeTween.Kill();
    _fadeTween = engine::tween::Float(
                     *this, [this] { return Opacity(); }, [this](float opacity) { SetOpacity(opacity); }, 0, duration)
                     .OnComplete([this] { _fadeTween = {}; });
}

float BaseLightComponent::Opacity() const
{
    return Renderer().GetColor().a;
}

void BaseLightComponent::SetOpacity(float opacity) const
{
    engine::SpriteRenderer& renderer = Renderer();
    // Reads the colour back first, so that the tint set by Init survives a change of opacity.
    Color color = renderer.GetColor();
    color.a = opacity;
    renderer.SetColor(color);
}

engine::SpriteRenderer& BaseLightComponent::Renderer() const
{
    auto* renderer = GetNode().Get<engine::SpriteRenderer>();
    // Looked up at each use; a node without the renderer is a setup error and throws, naming the
    // node's path.
    if (!renderer)
        throw std::logic_error(GetNode().Path() + ": a light needs a sprite renderer");
    return *renderer;
}

void BaseLightComponent::PersonalShow(float duration)
{
    // The stored switch is not asked, so a light can be lit on its own while its switch is off.
    EnabledVisual = true;
    Show(duration);
}

void BaseLightComponent::PersonalHide(float duration)
{
    // EnabledVisual stays set; StateEnabled(false) is what clears it.
    Hide(duration);
}

void BaseLightComponent::GlobalShow(float duration)
{
    if (_enabledState)
        Show(duration);
}

void BaseLightComponent::GlobalHide(float duration)
{
    Hide(duration);
}

void AllDayLightComponent::GlobalHide(float duration)
{
    // A light that is switched on ignores the global hide; one lit on its own with its switch off
    // still goes out.
    if (!EnabledState())
        Hide(duration);
}

const BaseUnderRoofLightModel& BaseUnderRoofLightComponent::RoofLightModel() const
{
    // A cast to a reference throws std::bad_cast when the light was given a model of another kind.
    return dynamic_cast<const BaseUnderRoofLightModel&>(GetModel());
}

void BaseUnderRoofLightComponent::PersonalShow(float duration)
{
    // Noted even under a closed roof, so that RoofAction can light the room when the roof opens
    // later.
    EnabledVisual = true;
    if (RoofHide)
        Show(duration);
}

void BaseUnderRoofLightComponent::GlobalShow(float duration)
{
    if (RoofHide && EnabledState())
        Show(duration);
}

void BaseUnderRoofLightComponent::RoofAction(bool hide)
{
    // Recorded before the fade, so later show calls go by the new state. A closing roof darkens
    // the room whatever its switches say; an opening one leaves a light alone if it does not
    // qualify.
    RoofHide = hide;
    if (!hide)
        Hide(RoofFadeSeconds);
    else if (LightsUnderOpenRoof())
        Show(RoofFadeSeconds);
}

bool BaseUnderRoofLightComponent::LightsUnderOpenRoof() const
{
    const bool night = User().userWorld.globalEffectTypeVisual == GlobalEffectType::Night;
    // While a scenario plays, the stored switch is not needed: a light with EnabledVisual set and
    // its switch off lights at night during a scenario and stays dark otherwise.
    return EnabledVisual && night && (IsScenarioPlaying() || EnabledState());
}

bool UnderRoofAllDayLightComponent::LightsUnderOpenRoof() const
{
    // The same rule without the test for night, so the time of day does not matter.
    return EnabledVisual && (IsScenarioPlaying() || EnabledState());
}

} // namespace game
