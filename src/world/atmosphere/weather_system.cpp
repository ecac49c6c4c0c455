/*
 * Plays the particle effects of the current weather and flashes lightning. A weather from the
 * stored state or from an event goes through `WeatherVisual`, which looks up its entry in the
 * configuration, stops what is running, starts the new effects and announces the weather. Started
 * effects are noted in a list, from which sunshine and disposal stop them. In a thunder the update
 * compares the clock with a stored moment and strikes once it has passed; an event or a caller can
 * strike in any weather.
 */
#include "world/atmosphere/weather_system.h"

#include "core/dispatch/event_aggregator.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/json/fields.h"
#include "engine/render/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tweens.h"
#include "model/state/user_data.h"

namespace game {
namespace {

float GameTime()
{
    return float(engine::Now());
}

/// The sprites of a flash, which fade as one.
class Flash {
public:
    // Takes each sprite's alpha as its full strength, so it must be built before the first fade
    // changes the colours.
    explicit Flash(Node& node)
    {
        for (engine::SpriteRenderer* renderer : node.GetAllInChildren<engine::SpriteRenderer>())
            _sprites.emplace_back(*renderer, renderer->GetColor().a);
    }

    float Opacity() const { return _opacity; }

    // Scales each sprite's own alpha: one of 0.8 at an opacity of 0.5 is drawn at 0.4, so the
    // sprites keep their relative strengths. A sprite that has gone is passed over.
    void SetOpacity(float opacity)
    {
        _opacity = opacity;
        for (const auto& [sprite, full] : _sprites)
            if (sprite)
                sprite->SetColor(sprite->GetColor().WithAlpha(full * opacity));
    }

private:
    /// Each with the opacity that its template gives it at full strength.
    std::vector<std::pair<Ref<engine::SpriteRenderer>, float>> _sprites;
    float _opacity = 0;
};

} // namespace

void WeatherVFXCondition::Describe(Fields<WeatherVFXCondition>& fields)
{
    fields.Add("CoreEffect", &WeatherVFXCondition::CoreEffect);
    fields.Add("SubEffects", &WeatherVFXCondition::SubEffects);
    fields.Required("WeatherType", &WeatherVFXCondition::WeatherType);
    fields.Add("Offset", &WeatherVFXCondition::Offset);
    fields.Add("IncludeEffects", &WeatherVFXCondition::IncludeEffects);
}

void WeatherConfig::Describe(Fields<WeatherConfig>& fields)
{
    fields.Add("weatherEffectOffset", &WeatherConfig::WeatherEffectOffset);
    fields.Add("weatherVfxCondition", &WeatherConfig::WeatherVfxCondition);
    fields.Add("lighting", &WeatherConfig::Lighting);
    fields.Add("flashCount", &WeatherConfig::FlashCount);
    fields.Add("flashSpeed", &WeatherConfig::FlashSpeed);
    fields.Add("flashOpacity", &WeatherConfig::FlashOpacity);
    fields.Add("lightningCountdown", &WeatherConfig::LightningCountdown);
}

WeatherVFXCondition WeatherConfig::GetWeatherCondition(WeatherType weatherType) const
{
    for (const WeatherVFXCondition& condition : WeatherVfxCondition)
        if (condition.WeatherType == weatherType)
            return condition;
    return {};
}

// The configuration is kept by reference and must outlive this object. `WeatherChanged` is already
// sent from in here, so only those listening beforehand hear of the first weather.
WeatherSystem::WeatherSystem(const WeatherConfig& config, ParticleSystemController& particles, Camera& camera)
    : _camera(camera), _particleSystemController(particles), _config(config)
{
    _currentWeather = User().userWorld.WeatherType;
    EventAggregator::AddListener<WeatherEvent>(this,
                                               [this](const WeatherEvent& event) { WeatherChange(event.WeatherType); });
    EventAggregator::AddListener<LightningFlashEvent>(this, [this](const LightningFlashEvent&) { LightningFlash(); });
    WeatherSave(_currentWeather);
    WeatherVisual(_currentWeather);
}

WeatherSystem::~WeatherSystem()
{
    Dispose();
}

// Leaves the running effects and `_currentWeather` alone, so the stored weather can differ from
// the one shown.
void WeatherSystem::WeatherSave(WeatherType type)
{
    User().userWorld.WeatherType = type;
}

void WeatherSystem::WeatherChange(WeatherType type)
{
    WeatherSave(type);
    WeatherVisual(type);
}

void WeatherSystem::WeatherVisual(WeatherType type)
{
    const WeatherVFXCondition condition = _config.GetWeatherCondition(type);
    // A default condition is sunshine, whose case stops all that runs and empties the list.
    // Without this pass the old rain would go on under the new one.
    TurnOnWeatherEffect(WeatherVFXCondition{});
    TurnOnWeatherEffect(condition);
    EventAggregator::Invoke(WeatherChanged{type});
}

void WeatherSystem::TurnOnWeatherEffect(const WeatherVFXCondition& condition)
{
    // Set even when the particle service is gone, so the lightning of a thunder still runs.
    _currentWeather = condition.WeatherType;
    if (!_particleSystemController)
        return;
    switch (condition.WeatherType) {
    case WeatherType::Rain_Light:
    case WeatherType::Rain_Middle:
    case WeatherType::Rain_Hard:
    case WeatherType::Thunder:
    case WeatherType::Storm: {
        Node* core =
            _particleSystemController->Play(_config.WeatherEffectOffset, 0, condition.CoreEffect,
                                            ParticleMovementType::Stay, nullptr, {}, SpriteForParticleType::Non, true);
        // One entry for each `Play`, duplicates included, since each gets a `Stop` of its own.
        _runningParticles.push_back(condition.CoreEffect);
        if (core && _camera) {
            // Parented first, because the local position set next is to be measured from the
            // camera.
            core->SetParent(_camera->GetNode(), engine::Keep::World);
            core->SetLocalPosition(condition.Offset == Vec3(0) ? _config.WeatherEffectOffset : condition.Offset);
        }
        for (const ParticleSystemType sub : condition.SubEffects) {
            _particleSystemController->Play(Vec3(0), 0, sub, ParticleMovementType::Stay, nullptr, {},
                                            SpriteForParticleType::Non, true);
            _runningParticles.push_back(sub);
        }
        // The countdown is a moment on the game clock, not a remaining time: at 100 seconds, with
        // pauses of 5 to 15, it lies between 105 and 115. Without the flag the earlier moment
        // stays, and a thunder strikes at its first update if that has passed.
        if (condition.IncludeEffects)
            _effectCountdown = GameTime() + NextCountdown();
        break;
    }
    case WeatherType::Sunny:
        for (const ParticleSystemType type : _runningParticles)
            _particleSystemController->Stop(type);
        // Every one of them is stopped, as often as it was started: the list starts again empty.
        _runningParticles.clear();
        break;
    default: throw std::out_of_range(fmt::format("WeatherType {} is not a weather", int(condition.WeatherType)));
    }
}

float WeatherSystem::NextCountdown() const
{
    const Vec2 range = _config.LightningCountdown;
    return engine::Chance().Range(range.x, range.y);
}

void WeatherSystem::LocalUpdate()
{
    switch (_currentWeather) {
    case WeatherType::Rain_Light:
    case WeatherType::Rain_Middle:
    case WeatherType::Rain_Hard:
    case WeatherType::Sunny:
    case WeatherType::Storm: break;
    case WeatherType::Thunder:
        if (GameTime() > _effectCountdown) {
            _effectCountdown = GameTime() + NextCountdown();
            LightningFlash();
        }
        break;
    default: throw std::out_of_range(fmt::format("WeatherType {} is not a weather", int(_currentWeather)));
    }
}

void WeatherSystem::LightningFlash()
{
    // Without a camera or a template nothing happens, not even the sound.
    if (!_camera || !_config.Lighting)
        return;
    Node& node = _config.Lighting.Instantiate(_camera->GetNode());
    // At the depth of the weather, in front of the map.
    node.SetLocalPosition({0, 0, _config.WeatherEffectOffset.z});
    // The bolt strikes somewhere in the upper part of the view, leaning either way.
    const Rect view = _camera->View();
    engine::Random& chance = engine::Chance();
    if (Node* bolt = node.Find("Bolt")) {
        // In a view 100 wide and 60 high, x falls within 35 either side of the middle and y is
        // 7.2.
        bolt->SetLocalPosition({chance.Range(-0.35f, 0.35f) * view.Size().x, 0.12f * view.Size().y, 0});
        bolt->SetLocalScale({chance.Value() < 0.5f ? -1.f : 1.f, 1, 1});
    }
    SoundManager::Play(AudioClipType::thunder, {.audioMixerType = AudioMixerType::Sound, .maxSameClip = 1});

    // Shared by the getters and setters of the fades, which need it after this method has
    // returned.
    auto flash = std::make_shared<Flash>(node);
    flash->SetOpacity(0);
    const auto fade = [&node, flash](float to, float seconds) {
        return engine::tween::Float(
                   node, [flash] { return flash->Opacity(); }, [flash](float opacity) { flash->SetOpacity(opacity); },
                   to, seconds)
            .Eased(engine::Ease::Linear);
    };
    const Vec2 speed = _config.FlashSpeed;
    const Vec2 opacity = _config.FlashOpacity;
    engine::Sequence sequence(node);
    // With speeds of 0.05 and 0.1 and a count of 2, the first pair takes 0.1 and 0.2 seconds and
    // the two short pairs 0.15 each, 0.6 in all.
    sequence.Append(fade(opacity.x, 2 * speed.x)).Append(fade(opacity.y, 2 * speed.y));
    for (int i = 0; i < _config.FlashCount; ++i)
        sequence.Append(fade(opacity.x, speed.x)).Append(fade(opacity.y, speed.y));
    // The node may go before the sequence ends, so a `Ref` is held and tested.
    sequence.OnComplete([node = Ref<Node>(node)] {
        if (node)
            node->Destroy();
    });
}

// May run again from the destructor; the list is empty by then, so nothing is stopped twice.
void WeatherSystem::Dispose()
{
    if (!_particleSystemController)
        return;
    for (const ParticleSystemType type : _runningParticles)
        _particleSystemController->Stop(type);
    _runningParticles.clear();
}

} // namespace game
