#pragma once

#include "core/base_controller.h"
#include "core/vocabulary.h"
#include "engine/scene/template.h"
#include "model/state/user_world_data.h"
#include "world/atmosphere/particle_system_controller.h"

#include <vector>

namespace game {

/// What one weather plays.
struct WeatherVFXCondition {
    static void Describe(Fields<WeatherVFXCondition>& fields);

    /// Follows the camera.
    ParticleSystemType CoreEffect{};
    /// Played at the world's origin, over the whole island.
    std::vector<ParticleSystemType> SubEffects;
    game::WeatherType WeatherType = game::WeatherType::Sunny;
    /// The main effect's place from the camera; zero for the configuration's default.
    Vec3 Offset{0};
    /// The lightning's countdown starts again as the weather starts.
    bool IncludeEffects = false;
};

struct WeatherConfig {
    static void Describe(Fields<WeatherConfig>& fields);

    /// The first of that weather; one of sunshine, which plays nothing, when there is none.
    WeatherVFXCondition GetWeatherCondition(WeatherType weatherType) const;

    Vec3 WeatherEffectOffset{0};
    std::vector<WeatherVFXCondition> WeatherVfxCondition;
    /// The flash of a lightning: its sprites fade in and out together.
    Template Lighting;
    /// The short fades after the first, long pair.
    int FlashCount = 0;
    /// Seconds of a fade towards the first and towards the second opacity.
    Vec2 FlashSpeed{0};
    /// The opacities faded to, in turn.
    Vec2 FlashOpacity{0};
    /// The least and greatest pause between two lightnings, in seconds.
    Vec2 LightningCountdown{0};
};

/// Asks for a weather, which is stored and shown.
struct WeatherEvent {
    game::WeatherType WeatherType{};
};

/// Asks for one lightning.
struct LightningFlashEvent {};

/// Told whenever a weather is put up.
struct WeatherChanged {
    game::WeatherType WeatherType{};
};

/// The weather of the resort: rain that follows the camera and splashes over the island, and in a thunderstorm
/// lightning at random pauses, each with its thunder, of which one at most is heard at a time.
class WeatherSystem final : public BaseController {
public:
    /// Puts the stored weather up at once.
    WeatherSystem(const WeatherConfig& config, ParticleSystemController& particles, Camera& camera);
    ~WeatherSystem() override;

    void WeatherVisual(WeatherType type);
    /// Stores the weather for the next save.
    static void WeatherSave(WeatherType type);
    void WeatherChange(WeatherType type);
    void LightningFlash();
    void TurnOnWeatherEffect(const WeatherVFXCondition& condition);

    /// Strikes the lightning when its time has come.
    void LocalUpdate();
    /// Stops every effect it started.
    void Dispose();

    WeatherType CurrentWeather() const { return _currentWeather; }

private:
    float NextCountdown() const;

    Ref<Camera> _camera;
    WeatherType _currentWeather{};
    std::vector<ParticleSystemType> _runningParticles;
    /// A service of the hub, which may be gone when the scene is cleaned at the quit.
    Ref<ParticleSystemController> _particleSystemController;
    const WeatherConfig& _config;
    float _effectCountdown = 0;
};

} // namespace game
