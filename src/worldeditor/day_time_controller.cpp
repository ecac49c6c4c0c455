#include "worldeditor/day_time_controller.h"

#include "core/dispatch/event_aggregator.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "world/atmosphere/global_effect_system.h"
#include "world/atmosphere/light_controller.h"
#include "world/constructions/light_component.h"
#include "worldeditor/editor_data.h"

namespace editor {

DayTimeController::DayTimeController(const game::GlobalEffectConfig& config, const game::LightController& lights,
                                     Camera& mainCamera, Camera& lightCamera, EditorData& data)
    : _config(config), _lights(lights), _mainCamera(mainCamera), _lightCamera(lightCamera), _data(data)
{
    _world.globalEffectType = _world.globalEffectTypeVisual = game::GlobalEffectType::Day;
    game::EventAggregator::AddListener<game::GlobalEffectChangeEvent>(
        this, [this](const game::GlobalEffectChangeEvent& event) { Change(event.GlobalEffectType); });
}

DayTimeController::~DayTimeController() = default;

void DayTimeController::OnDestroyed()
{
    _system.reset();
    if (game::ISystemController::Exists())
        game::EventAggregator::ReleaseListener(this);
}

void DayTimeController::Follow(Node& lightsLayer)
{
    _lightsLayer = lightsLayer;
    _builtLayer = lightsLayer.Layer();
    // The old system's listeners and lights went with the old layer; a new one shows the effect on the new lights.
    if (_system)
        Start();
}

void DayTimeController::Start()
{
    _system.reset();
    if (!_lightsLayer || !_mainCamera || !_lightCamera)
        return;
    _system = std::make_unique<game::GlobalEffectSystem>(_config, _lights, *_mainCamera, *_lightCamera, *_lightsLayer,
                                                         _world);
}

void DayTimeController::Change(game::GlobalEffectType type)
{
    if (type != game::GlobalEffectType::Day)
        _data.SetLampsLit(true);
    if (!_system) {
        // Made now, at day: a listener that joins while the event is raised does not hear it, so it is told.
        Start();
        if (_system) {
            // The game's day has its lamps out, but for those that burn all day; the change lights them in its steps.
            _system->TurnOffLight(0, nullptr);
            _system->ChangeDayTime(type);
        }
    }
}

void DayTimeController::Rest()
{
    _system.reset();
    if (_lightsLayer)
        _lightsLayer->SetLayer(_builtLayer);
    for (const Ref<game::BaseLightComponent>& light : _lights.LightComponents())
        if (light)
            light->Show(0);
    _data.SetLampsLit(false);
}

void DayTimeController::Update()
{
    if (!_system)
        return;
    _system->LocalUpdate();
    const auto dayRun = int(_config.GetDayTimeCondition(game::GlobalEffectType::Day).StepConditions.size());
    if (Shown() == game::GlobalEffectType::Day && _system->StepIndex() + 1 >= dayRun && _system->Mask().IsResting())
        Rest();
}

void DayTimeController::LateUpdate()
{
    if (_system)
        _system->LocalLateUpdate();
}

} // namespace editor
