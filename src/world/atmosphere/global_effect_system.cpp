#include "world/atmosphere/global_effect_system.h"

#include "core/dispatch/event_aggregator.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/json/fields.h"
#include "engine/render/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tweens.h"
#include "model/lookup.h"
#include "model/state/user_data.h"
#include "model/world/world_objects.h"
#include "world/atmosphere/global_effect_changed.h"
#include "world/atmosphere/light_controller.h"
#include "world/constructions/light_component.h"

namespace game {
namespace {

constexpr Color White{1, 1, 1, 1};
/// The length of a change that the player or a scenario asks for.
constexpr float ChangeSeconds = 5;
/// The sorting layer of the mask: over the world, under the interface.
constexpr std::string_view LightSortingLayer = "Light";
/// Before the glows on that layer, which are added over the mask.
constexpr int MaskSortingOrder = -1;
/// The node layer of the world's lights, which only the light camera sees while the tint is up.
constexpr int LightsNodeLayer = 9;

float GameTime()
{
    return float(engine::Now());
}

/// The tint over the scene, lit by the lights' picture (content/shaders/mask.glsl).
engine::MeshRenderer& AddMask(Node& parent)
{
    auto& renderer = parent.AddChild("Mask").Add<engine::MeshRenderer>();
    renderer.SetMaterial(engine::Assets::Current().GetMaterial("mask"));
    renderer.SetSortingLayer(LightSortingLayer);
    renderer.SetSortingOrder(MaskSortingOrder);
    renderer.SetColor(White);
    return renderer;
}

} // namespace

void GlobalEffectStepCondition::Describe(Fields<GlobalEffectStepCondition>& fields)
{
    fields.Add("globalEffectStep", &GlobalEffectStepCondition::globalEffectStep);
}

void GlobalEffectCondition::Describe(Fields<GlobalEffectCondition>& fields)
{
    fields.Add("globalEffectType", &GlobalEffectCondition::globalEffectType);
    fields.Add("StepConditions", &GlobalEffectCondition::StepConditions);
}

void GlobalEffectMaskCondition::Describe(Fields<GlobalEffectMaskCondition>& fields)
{
    fields.Add("globalEffectType", &GlobalEffectMaskCondition::globalEffectType);
    fields.Add("MaskColor", &GlobalEffectMaskCondition::MaskColor);
    fields.Add("FadePercent", &GlobalEffectMaskCondition::FadePercent);
}

void GlobalEffectConfig::Describe(Fields<GlobalEffectConfig>& fields)
{
    fields.Add("DayTimeConditions", &GlobalEffectConfig::DayTimeConditions);
    fields.Add("DayTimeMaskConditions", &GlobalEffectConfig::DayTimeMaskConditions);
}

GlobalEffectCondition GlobalEffectConfig::GetDayTimeCondition(GlobalEffectType type) const
{
    for (const GlobalEffectCondition& condition : DayTimeConditions)
        if (condition.globalEffectType == type)
            return condition;
    return {};
}

GlobalEffectMaskCondition GlobalEffectConfig::GetDayTimeMaskCondition(GlobalEffectType type) const
{
    for (const GlobalEffectMaskCondition& condition : DayTimeMaskConditions)
        if (condition.globalEffectType == type)
            return condition;
    return {};
}

REGISTER_COMPONENT(GlobalEffectMaskComponent);

void GlobalEffectMaskComponent::Describe(Fields<GlobalEffectMaskComponent>& fields)
{
    fields.Add("fadePercent", &GlobalEffectMaskComponent::_fadePercent);
    fields.Add("maskColor", &GlobalEffectMaskComponent::_maskColor);
}

void GlobalEffectMaskComponent::Init(const GlobalEffectMaskCondition& maskCondition)
{
    if (!_meshRenderer)
        _meshRenderer = AddMask(GetNode());
    _maskColor = maskCondition.MaskColor;
    _fadePercent = maskCondition.FadePercent;
}

Color GlobalEffectMaskComponent::Tint() const
{
    return _meshRenderer ? _meshRenderer->GetColor() : White;
}

bool GlobalEffectMaskComponent::IsResting() const
{
    const Color tint = Tint();
    return tint.a <= 0 || (tint.r >= 1 && tint.g >= 1 && tint.b >= 1);
}

void GlobalEffectMaskComponent::SetTint(Color tint)
{
    if (_meshRenderer)
        _meshRenderer->SetColor(tint);
}

void GlobalEffectMaskComponent::Show(float duration)
{
    GetNode().SetActive(true);
    _tween.Kill();
    _tween = engine::tween::Colour(
        *this, [this] { return Tint(); }, [this](Color tint) { SetTint(tint); }, _maskColor.WithAlpha(_fadePercent),
        duration);
}

void GlobalEffectMaskComponent::Hide(float duration)
{
    // The tint fades to white at full opacity, which leaves the scene as it is.
    _tween.Kill();
    _tween =
        engine::tween::Colour(*this, [this] { return Tint(); }, [this](Color tint) { SetTint(tint); }, White, duration);
}

void GlobalEffectMaskComponent::SetTarget(Camera& lightCamera)
{
    const glm::ivec2 screen = engine::Screen::Current().Size();
    if (!_renderTexture || _res != screen) {
        _renderTexture = engine::Texture::RenderTarget(glm::max(screen / 2, glm::ivec2(1)));
        _res = screen;
    }
    lightCamera.SetTarget(_renderTexture);
    if (_meshRenderer)
        _meshRenderer->SetTexture(_renderTexture);
}

void GlobalEffectMaskComponent::Fit(const Camera& mainCamera, Camera& lightCamera)
{
    if (_res != engine::Screen::Current().Size())
        SetTarget(lightCamera);
    const Rect view = mainCamera.View();
    Node& node = GetNode();
    node.SetPosition({view.Center(), 0});
    const Vec2 half = view.Size() / 2.f;
    if (_meshRenderer) {
        engine::Mesh mesh;
        mesh.AddQuad(-half, half);
        _meshRenderer->SetMesh(std::move(mesh));
    }
}

void GlobalEffectMaskComponent::OnDestroyed()
{
    _meshRenderer = nullptr;
}

GlobalEffectSystem::GlobalEffectSystem(const GlobalEffectConfig& config, const LightController& lights,
                                       Camera& mainCamera, Camera& lightCamera, Node& lightsLayer, UserWorldData& world)
    : _globalEffectConfig(config),
      _lights(lights),
      _world(world),
      _mainCamera(mainCamera),
      _lightCamera(lightCamera),
      _lightsLayer(LightsNodeLayer)
{
    lightsLayer.SetLayer(LightsNodeLayer);
    _globalEffectType = world.globalEffectType;
    world.globalEffectTypeVisual = _globalEffectType;

    lightCamera.SetRoot(lightsLayer);
    lightCamera.SetCullingMask(1u << _lightsLayer);
    lightCamera.SetClearColor(Color{0, 0, 0, 0});
    _currentMask = lightCamera.GetNode().AddChild("Global Effect Mask").Add<GlobalEffectMaskComponent>();
    _currentMask->Init(config.GetDayTimeMaskCondition(_globalEffectType));
    _currentMask->SetTarget(lightCamera);

    EventAggregator::AddListener<GlobalEffectChangeEvent>(
        this, [this](const GlobalEffectChangeEvent& event) { ChangeDayTime(event.GlobalEffectType); });
    EventAggregator::AddListener<TurnLightEvent>(
        this, [this](const TurnLightEvent& event) { TurnById(event.Duration, event.LightId, event.On); });

    LoadState();
    if (_globalEffectType == GlobalEffectType::None)
        _globalEffectType = world.globalEffectTypeVisual = GlobalEffectType::Day;
    world.globalEffectType = _globalEffectType;
    DayTimeVisual(_globalEffectType, ChangeSeconds);
    _isStart = true;
    _isInstantly = true;
    LocalLateUpdate();
}

GlobalEffectSystem::~GlobalEffectSystem()
{
    Dispose();
}

void GlobalEffectSystem::DayTimeVisual(GlobalEffectType type, float duration)
{
    if (_globalEffectType == GlobalEffectType::None)
        return;
    _globalEffectType = type;
    if (_currentMask) {
        _currentMask->Init(_globalEffectConfig.GetDayTimeMaskCondition(type));
        if (_lightCamera)
            _currentMask->SetTarget(*_lightCamera);
    }
    _globalEffectCondition = _globalEffectConfig.GetDayTimeCondition(type);
    _stepIndex = 0;
    _stepTime = GameTime() + duration;
    _duration = duration;

    _world.globalEffectTypeVisual = type;
    _world.ChangeGlobalEffect(type);
    EventAggregator::Invoke(GlobalEffectChanged{type});
}

void GlobalEffectSystem::DayTimeStateSave(GlobalEffectType type)
{
    User().userWorld.globalEffectType = type;
}

void GlobalEffectSystem::ChangeDayTime(GlobalEffectType type)
{
    // A change asked for takes its time, also while the stored effect is still going up at once.
    _isInstantly = false;
    _world.globalEffectType = type;
    DayTimeVisual(type, ChangeSeconds);
}

BaseLightComponent* GlobalEffectSystem::FindLight(std::string_view id) const
{
    return _lights.Find(id);
}

void GlobalEffectSystem::TurnById(float duration, std::string_view id, bool on)
{
    BaseLightComponent* light = FindLight(id);
    if (on)
        TurnOnLight(duration, light);
    else
        TurnOffLight(duration, light);
}

void GlobalEffectSystem::TurnOnLight(float duration, BaseLightComponent* light)
{
    if (light) {
        light->PersonalShow(duration);
        return;
    }
    for (const Ref<BaseLightComponent>& each : _lights.LightComponents())
        if (each)
            each->GlobalShow(duration);
}

void GlobalEffectSystem::TurnOffLight(float duration, BaseLightComponent* light)
{
    if (light) {
        light->PersonalHide(duration);
        return;
    }
    for (const Ref<BaseLightComponent>& each : _lights.LightComponents())
        if (each)
            each->GlobalHide(duration);
}

void GlobalEffectSystem::SaveGlobalEffectComponent(std::string_view id, bool on)
{
    BaseLightComponent* light = FindLight(id);
    if (!light)
        return;
    _world.ChangeGlobalEffect(GlobalEffectItemData{std::string(id), on});
    light->StateEnabled(on);
}

void GlobalEffectSystem::LoadState()
{
    _lights.LoadStates();
}

void GlobalEffectSystem::LocalUpdate()
{
    if (_isStart)
        CurrentGlobalEffect();
}

void GlobalEffectSystem::LocalLateUpdate()
{
    if (!_currentMask || !_mainCamera || !_lightCamera)
        return;
    Camera& light = *_lightCamera;
    const Camera& main = *_mainCamera;
    light.GetNode().SetPosition(main.GetNode().Position());
    light.SetSize(main.Size());
    light.SetFar(main.Far());
    light.SetAspect(main.Aspect());
    _currentMask->Fit(main, light);
    ChoosePass();
}

void GlobalEffectSystem::ChoosePass()
{
    const bool resting = _currentMask->IsResting();
    _lightCamera->SetEnabled(!resting);
    _currentMask->GetNode().SetActive(!resting);
    // The world camera adds the glows straight into the scene in either case: by day they are all the light there is;
    // by night they shine over what their picture lights through the mask, which is drawn before them.
    _mainCamera->SetCullingMask(_mainCamera->CullingMask() | 1u << _lightsLayer);
}

void GlobalEffectSystem::CurrentGlobalEffect()
{
    const auto& steps = _globalEffectCondition.StepConditions;
    // The last step is where the run rests; an empty list has none to run.
    if (steps.empty() || _stepIndex >= std::ssize(steps) - 1)
        return;
    switch (_globalEffectType) {
    case GlobalEffectType::Day: TurnOffStep(); break;
    case GlobalEffectType::Night:
    case GlobalEffectType::FogLight:
    case GlobalEffectType::FogHard:
    case GlobalEffectType::Duskfall: TurnOnStep(); break;
    case GlobalEffectType::None: break;
    default: throw std::out_of_range(fmt::format("no global effect {}", int(_globalEffectType)));
    }
}

void GlobalEffectSystem::TurnOnStep()
{
    float tween = _duration * 0.5f;
    if (_isInstantly) {
        _stepTime = 0;
        tween = 0;
    }
    switch (_globalEffectCondition.StepConditions[_stepIndex].globalEffectStep) {
    case GlobalEffectStep::ShowMask:
        _currentMask->Show(tween);
        NextStep();
        break;
    case GlobalEffectStep::TurnOnLight:
        if (CheckTime()) {
            TurnOnLight(tween, nullptr);
            NextStep();
        }
        break;
    case GlobalEffectStep::TurnOffLight:
        if (CheckTime()) {
            TurnOffLight(tween, nullptr);
            NextStep();
        }
        break;
    case GlobalEffectStep::DateTime: _isInstantly = false; break;
    case GlobalEffectStep::TurnOnDateTime:
    case GlobalEffectStep::HideMask: break;
    }
}

void GlobalEffectSystem::TurnOffStep()
{
    const float tween = _isInstantly ? 0 : _duration * 0.5f;
    switch (_globalEffectCondition.StepConditions[_stepIndex].globalEffectStep) {
    case GlobalEffectStep::TurnOffLight:
        TurnOffLight(tween, nullptr);
        NextStep();
        break;
    case GlobalEffectStep::HideMask:
        if (CheckTime()) {
            _currentMask->Hide(tween);
            NextStep();
            _isInstantly = false;
        }
        break;
    default: break;
    }
}

void GlobalEffectSystem::NextStep()
{
    ++_stepIndex;
    _stepTime = GameTime() + _duration * 0.5f;
}

bool GlobalEffectSystem::CheckTime() const
{
    return GameTime() > _stepTime;
}

void GlobalEffectSystem::Dispose()
{
    if (Camera* light = _lightCamera.Get()) {
        light->SetTarget(nullptr);
        light->SetRoot(nullptr);
        light->SetEnabled(false);
    }
    if (Camera* main = _mainCamera.Get())
        main->SetCullingMask(main->CullingMask() & ~(1u << _lightsLayer));
    if (GlobalEffectMaskComponent* mask = _currentMask.Get())
        mask->GetNode().Destroy();
    _currentMask = nullptr;
    _isStart = false;
}

} // namespace game
