#pragma once

#include "core/base_controller.h"
#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/state/user_world_data.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
class Texture;
} // namespace engine

namespace game {

class BaseLightComponent;
class LightController;

/// What a step of a day-time change does; see `GlobalEffectSystem`.
enum class GlobalEffectStep { ShowMask, TurnOnDateTime, TurnOnLight, TurnOffLight, HideMask, DateTime };

struct GlobalEffectStepCondition {
    static void Describe(Fields<GlobalEffectStepCondition>& fields);

    GlobalEffectStep globalEffectStep{};
};

/// The steps that put an effect up, one after another. The last one is where the run rests: it never runs.
struct GlobalEffectCondition {
    static void Describe(Fields<GlobalEffectCondition>& fields);

    GlobalEffectType globalEffectType{};
    std::vector<GlobalEffectStepCondition> StepConditions;
};

/// The tint of an effect: the scene is multiplied by `MaskColor` at `FadePercent` opacity.
struct GlobalEffectMaskCondition {
    static void Describe(Fields<GlobalEffectMaskCondition>& fields);

    GlobalEffectType globalEffectType{};
    Color MaskColor{0, 0, 0, 0};
    float FadePercent = 0;
};

struct GlobalEffectConfig {
    static void Describe(Fields<GlobalEffectConfig>& fields);

    /// The first of that type; one of the day with no steps when there is none.
    GlobalEffectCondition GetDayTimeCondition(GlobalEffectType type) const;
    /// The first of that type; all zero when there is none.
    GlobalEffectMaskCondition GetDayTimeMaskCondition(GlobalEffectType type) const;

    std::vector<GlobalEffectCondition> DayTimeConditions;
    std::vector<GlobalEffectMaskCondition> DayTimeMaskConditions;
};

/// Asks the world to show another effect; it is stored, and shown with a change of 5 s.
struct GlobalEffectChangeEvent {
    GlobalEffectType GlobalEffectType{};
};

/// Switches one light, or every light when no light has that id.
struct TurnLightEvent {
    std::string LightId;
    float Duration = 0;
    bool On = false;
};

/// The tint laid over the world, lit by the picture of the lights. It lives under the light camera, which draws the
/// lights' layer into a texture of half the screen's size; its one quad is drawn by the world camera before the glows,
/// multiplying the scene by the tint with the lights' picture added to it, so that lamps light what lies around them.
/// While the tint rests at white it is not drawn.
class GlobalEffectMaskComponent final : public Component {
public:
    static void Describe(Fields<GlobalEffectMaskComponent>& fields);

    void Init(const GlobalEffectMaskCondition& maskCondition);
    void Show(float duration);
    void Hide(float duration);

    float FadePercent() const { return _fadePercent; }
    /// The colour that the scene is multiplied by, with its opacity.
    Color Tint() const;
    /// True while the tint leaves the scene as it is.
    bool IsResting() const;

    /// Gives the light camera its target, and the mask that target.
    void SetTarget(Camera& lightCamera);
    /// Fits the mask to the view, and the target to the screen.
    void Fit(const Camera& mainCamera, Camera& lightCamera);
    const std::shared_ptr<engine::Texture>& RenderTexture() const { return _renderTexture; }

private:
    void OnDestroyed() override;
    void SetTint(Color tint);

    float _fadePercent = 0;
    Color _maskColor{0, 0, 0, 0};
    Ref<engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<engine::Texture> _renderTexture;
    glm::ivec2 _res{0};
    engine::Tween _tween;
};

/// Shows the world at day, dusk, night or in fog: the tint over the scene, and the lights switched on or off in timed
/// steps that the effect's condition lists. It keeps each light's switch in the player's world and tells the rest of
/// the game when the effect on screen changes.
class GlobalEffectSystem final : public BaseController {
public:
    /// The stored effect goes up at once, one step a frame. `world` is where the effect and the lights' switches are
    /// kept: the player's world in the game, a place of the editor's own that nothing saves.
    GlobalEffectSystem(const GlobalEffectConfig& config, const LightController& lights, Camera& mainCamera,
                       Camera& lightCamera, Node& lightsLayer, UserWorldData& world);
    ~GlobalEffectSystem() override;

    /// Shows an effect with a change of `duration` seconds. Nothing once `None` has been shown.
    void DayTimeVisual(GlobalEffectType type, float duration);
    /// Stores the effect in the player's world for the next save.
    static void DayTimeStateSave(GlobalEffectType type);
    /// Stores the effect and shows it with a change of 5 s.
    void ChangeDayTime(GlobalEffectType type);

    void TurnById(float duration, std::string_view id, bool on);
    /// Null switches every light.
    void TurnOnLight(float duration, BaseLightComponent* light);
    void TurnOffLight(float duration, BaseLightComponent* light);
    void SaveGlobalEffectComponent(std::string_view id, bool on);
    void LoadState();

    void LocalUpdate();
    void LocalLateUpdate();
    void Dispose();

    GlobalEffectType EffectShown() const { return _globalEffectType; }
    const GlobalEffectMaskComponent& Mask() const { return *_currentMask; }
    int StepIndex() const { return _stepIndex; }

private:
    void CurrentGlobalEffect();
    void TurnOnStep();
    void TurnOffStep();
    void NextStep();
    bool CheckTime() const;
    /// Draws the lights' picture for the mask while the tint is up; the glows go straight into the scene either way.
    void ChoosePass();
    BaseLightComponent* FindLight(std::string_view id) const;

    const GlobalEffectConfig& _globalEffectConfig;
    const LightController& _lights;
    UserWorldData& _world;
    GlobalEffectCondition _globalEffectCondition;
    GlobalEffectType _globalEffectType{};
    Ref<GlobalEffectMaskComponent> _currentMask;
    Ref<Camera> _mainCamera;
    Ref<Camera> _lightCamera;
    int _lightsLayer = 0;
    float _stepTime = 0;
    bool _isInstantly = false;
    float _duration = 0;
    int _stepIndex = 0;
    bool _isStart = false;
};

} // namespace game
