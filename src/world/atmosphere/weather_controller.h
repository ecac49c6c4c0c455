#pragma once

#include "core/base_controller.h"
#include "world/atmosphere/global_effect_system.h"
#include "world/atmosphere/weather_system.h"

#include <memory>
#include <string_view>

namespace game {

class LightController;

/// The world scene's one owner of the weather and of the time of day: it makes both, drives them every frame, and is
/// the door through which scenario steps change them or strike a lightning.
class WeatherController final : public BaseController {
public:
    /// Puts the stored weather and time of day up. Made once the world's lights are built.
    WeatherController(const WeatherConfig& config, const GlobalEffectConfig& globalEffectConfig,
                      const LightController& lights, Camera& mainCamera, Camera& lightCamera, Node& lightsLayer);
    ~WeatherController() override;

    /// Shows the weather, the time of day (over `duration` seconds) or the lightning that `action` names, by its
    /// name or its number; anything else is logged.
    void WeatherScenarioVisual(std::string_view action, float duration);
    /// Stores the weather or the time of day that `action` names, without showing it.
    void WeatherScenarioSave(std::string_view action);

    void LocalUpdate();
    void LocalLateUpdate();
    void Dispose();

    game::GlobalEffectSystem& GlobalEffectSystem() const { return *_globalEffectSystem; }
    game::WeatherSystem& WeatherSystem() const { return *_weatherSystem; }

private:
    std::unique_ptr<game::WeatherSystem> _weatherSystem;
    std::unique_ptr<game::GlobalEffectSystem> _globalEffectSystem;
};

} // namespace game
