#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class SpriteRenderer;
struct Sprite;
} // namespace engine

namespace game {

struct LightModel;
struct BaseUnderRoofLightModel;

/// The colour of an HTML colour text: a hash and 3, 4, 6 or 8 hexadecimal digits, or a colour's name.
std::optional<Color> ParseHtmlColor(std::string_view text);

/// A sprite light of the world: a glow that fades up to its model's opacity at night and out by day. It starts unlit.
class BaseLightComponent : public Component {
public:
    /// The glow shader's properties that shape its fade: where it starts and over how much of the picture it rises.
    static constexpr std::string_view Threshold = "_threshold";
    static constexpr std::string_view Softness = "_softness";

    void Init(std::shared_ptr<const LightModel> lightModel, std::shared_ptr<const engine::Sprite> sprite);
    const LightModel& GetModel() const { return *_lightModel; }

    /// The light's switch as the player's world stores it.
    bool EnabledState() const { return _enabledState; }
    /// Set once the light has been lit on its own, or loaded as switched on.
    bool EnabledVisual = false;
    /// The stage of a building that switches the light with its looks, the last to take it.
    Ref<Component> Holder;

    void LoadState(bool enabled);
    void StateEnabled(bool enabled);
    void EnableVisual() { EnabledVisual = true; }

    /// A light on ground that a locked zone holds is not drawn, whatever its fades do: it would shine over the clouds.
    void SetUnderClouds(bool underClouds);

    /// Fades the glow up to the model's opacity, replacing any fade still running.
    void Show(float duration);
    void Hide(float duration);
    float Opacity() const;

    virtual void PersonalShow(float duration);
    virtual void PersonalHide(float duration);
    virtual void GlobalShow(float duration);
    virtual void GlobalHide(float duration);

protected:
    engine::SpriteRenderer& Renderer() const;

private:
    void SetOpacity(float opacity) const;
    /// A light with a fade of its own takes its own copy of the glow's material.
    void SetCustomParams() const;

    std::shared_ptr<const LightModel> _lightModel;
    engine::Tween _fadeTween;
    bool _enabledState = false;
};

class LightComponent final : public BaseLightComponent {};
class ColorLightComponent final : public BaseLightComponent {};

/// Burns by day too while it is switched on.
class AllDayLightComponent final : public BaseLightComponent {
public:
    void GlobalHide(float duration) override;
};

/// A light inside a building, seen only while the roof above it is faded out.
class BaseUnderRoofLightComponent : public BaseLightComponent {
public:
    /// True while the roof above is faded out.
    bool RoofHide = false;
    const BaseUnderRoofLightModel& RoofLightModel() const;

    void RoofInit() { Hide(0); }
    void PersonalShow(float duration) override;
    void GlobalShow(float duration) override;
    /// The roof above starts to fade out (`hide`) or back in.
    virtual void RoofAction(bool hide);

protected:
    /// Whether the room lights as its roof opens.
    virtual bool LightsUnderOpenRoof() const;
};

class UnderRoofLightComponent final : public BaseUnderRoofLightComponent {};
class UnderRoofColorLightComponent final : public BaseUnderRoofLightComponent {};

class UnderRoofAllDayLightComponent final : public BaseUnderRoofLightComponent {
protected:
    bool LightsUnderOpenRoof() const override;
};

} // namespace game
