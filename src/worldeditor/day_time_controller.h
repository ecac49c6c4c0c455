#pragma once

#include "engine/scene/component.h"
#include "model/state/user_world_data.h"
#include "worldeditor/vocabulary.h"

#include <memory>

namespace game {
class GlobalEffectSystem;
class LightController;
struct GlobalEffectConfig;
} // namespace game

namespace editor {

class EditorData;

/// The time of day over the editor's island: the world's own day-time system, with its tint and its lamps lit and put
/// out in the game's steps, on the editor's lights. The editor opens at day, and the system starts with the first
/// change asked for (`GlobalEffectChangeEvent`), so that by day each light shows its glow as its layer does. While
/// another time of day has the lamps lit, their glows stand whether or not the lights' layer is shown; once the day
/// has come back whole, the system goes and each glow is lit again, as at opening. The system keeps the effect and the
/// lights' switches in a world of the editor's own, which nothing saves: the editor has no player.
class DayTimeController final : public engine::Component {
public:
    DayTimeController(const game::GlobalEffectConfig& config, const game::LightController& lights, Camera& mainCamera,
                      Camera& lightCamera, EditorData& data);
    ~DayTimeController() override;

    /// The lights' layer of the world just built; a time of day already shown is shown on it at once.
    void Follow(Node& lightsLayer);
    game::GlobalEffectType Shown() const { return _world.globalEffectType; }
    /// Null before the first change.
    const game::GlobalEffectSystem* System() const { return _system.get(); }

private:
    void Change(game::GlobalEffectType type);
    void Start();
    /// Drops the system once the day has come back whole.
    void Rest();
    void Update() override;
    void LateUpdate() override;
    void OnDestroyed() override;

    const game::GlobalEffectConfig& _config;
    const game::LightController& _lights;
    Ref<Camera> _mainCamera;
    Ref<Camera> _lightCamera;
    EditorData& _data;
    Ref<Node> _lightsLayer;
    /// The node layer that the lights' layer was built on, which the system moves it off while it runs.
    int _builtLayer = 0;
    game::UserWorldData _world;
    std::unique_ptr<game::GlobalEffectSystem> _system;
};

} // namespace editor
