/*
 * Turns the action words of scenario steps into calls on two systems, one for the weather and one
 * for the time of day. An action is tried as a weather, then as a time of day, then as the
 * lightning, and is either shown or stored. The two paths are separate, so a step that wants both
 * must call both. Updates and disposal are passed on to the systems.
 */
#include "world/atmosphere/weather_controller.h"

#include "core/hub.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "model/state/user_data.h"

#include <charconv>

namespace game {
namespace {

constexpr std::string_view Lightning = "Lightning";

/// A value of `Enum` named exactly as the enumeration spells it, or written as its number.
template <class Enum>
std::optional<Enum> ParseAction(std::string_view action, int first, int last)
{
    // A name is taken whatever its value; `first` and `last` bound only the numbers.
    for (const engine::EnumTable::Entry& entry : engine::EnumTableOf<Enum>().Entries())
        if (entry.name == action)
            return Enum(entry.value);
    int number = 0;
    const auto [end, error] = std::from_chars(action.data(), action.data() + action.size(), number);
    // The whole text must be the number: with a range of 1 to 5, "3" passes, while "3x", " 3",
    // "+3" and "9" give nothing. The range is checked before the cast, so no number outside it
    // becomes an `Enum`.
    if (action.empty() || error != std::errc() || end != action.data() + action.size() || number < first ||
        number > last)
        return std::nullopt;
    return Enum(number);
}

std::optional<WeatherType> ParseWeather(std::string_view action)
{
    return ParseAction<WeatherType>(action, int(WeatherType::Rain_Light), int(WeatherType::Storm));
}

std::optional<GlobalEffectType> ParseEffect(std::string_view action)
{
    return ParseAction<GlobalEffectType>(action, int(GlobalEffectType::Day), int(GlobalEffectType::Duskfall));
}

} // namespace

WeatherController::WeatherController(const WeatherConfig& config, const GlobalEffectConfig& globalEffectConfig,
                                     const LightController& lights, Camera& mainCamera, Camera& lightCamera,
                                     Node& lightsLayer)
    : _weatherSystem(std::make_unique<game::WeatherSystem>(config, Hub().Get<ParticleSystemController>(), mainCamera)),
      _globalEffectSystem(std::make_unique<game::GlobalEffectSystem>(globalEffectConfig, lights, mainCamera,
                                                                     lightCamera, lightsLayer, User().userWorld))
{
}

WeatherController::~WeatherController()
{
    Dispose();
}

void WeatherController::WeatherScenarioVisual(std::string_view action, float duration)
{
    // The weather is tried first, so a number that lies in both ranges means a weather. `duration`
    // counts only for the time of day.
    if (const auto weather = ParseWeather(action))
        _weatherSystem->WeatherVisual(*weather);
    else if (const auto effect = ParseEffect(action))
        _globalEffectSystem->DayTimeVisual(*effect, duration);
    else if (action == Lightning)
        _weatherSystem->LightningFlash();
    else
        Log::Error("Action Error: {}", action);
}

void WeatherController::WeatherScenarioSave(std::string_view action)
{
    // Lightning is a moment with nothing to store, so it passes in silence instead of being
    // logged.
    if (const auto weather = ParseWeather(action))
        game::WeatherSystem::WeatherSave(*weather);
    else if (const auto effect = ParseEffect(action))
        game::GlobalEffectSystem::DayTimeStateSave(*effect);
    else if (action != Lightning)
        Log::Error("Action Error: {}", action);
}

void WeatherController::LocalUpdate()
{
    _weatherSystem->LocalUpdate();
    _globalEffectSystem->LocalUpdate();
}

void WeatherController::LocalLateUpdate()
{
    _globalEffectSystem->LocalLateUpdate();
}

void WeatherController::Dispose()
{
    _globalEffectSystem->Dispose();
    _weatherSystem->Dispose();
}

} // namespace game
