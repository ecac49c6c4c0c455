#include "worldeditor/day_time_controller.h"

#include "core/dispatch/event_aggregator.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "world/atmosphere/global_effect_system.h"
#include "world/atmosphere/light_controller.h"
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
    if (type != game::GlobalEffectType::Day && _data.IsHidden(HideType::Lights))
        _data.ToggleHidden(HideType::Lights);
    if (!_system) {
        // Made now, at day: a listener that joins while the event is raised does not hear it, so it is told.
        Start();
        if (_system)
            _system->ChangeDayTime(type);
    }
}

void DayTimeController::Update()
{
    if (_system)
        _system->LocalUpdate();
}

void DayTimeController::LateUpdate()
{
    if (_system)
        _system->LocalLateUpdate();
}

} // namespace editor
