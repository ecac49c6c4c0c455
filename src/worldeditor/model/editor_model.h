#pragma once

#include "model/story/scenario_model.h"
#include "model/world/animation_preset_model.h"
#include "model/world/world_model.h"

#include <memory>

namespace editor {

/// The size in world units of one ground tile of the staggered grid, which the editor's tools measure by.
struct GlobalConfig {
    static constexpr float TILE_WIDTH = 64;
    static constexpr float TILE_HALF_WIDTH = 32;
    static constexpr float TILE_HEIGHT = 32;
    static constexpr float TILE_HALF_HEIGHT = 16;
};

/// The one document that the editor edits: the world's description as the world files hold it, with the scenario
/// list and the animation presets that the game reads beside them. The layers hold its own lists, so that an edit is
/// what the next save writes.
class EditorModel {
public:
    EditorModel();
    EditorModel(const EditorModel&) = delete;
    EditorModel& operator=(const EditorModel&) = delete;

    game::WorldModel& WorldModel() { return *_world; }
    const game::WorldModel& WorldModel() const { return *_world; }
    game::ScenariosModel& ScenariosModel() { return *_scenarios; }
    const game::ScenariosModel& ScenariosModel() const { return *_scenarios; }
    game::AnimationPresetModel& AnimationPresetModel() { return *_presets; }
    const game::AnimationPresetModel& AnimationPresetModel() const { return *_presets; }

    // The key object that holds this very part, look or stage (not one equal to it); null when none does.
    std::shared_ptr<game::KeyObjectModel> FindKOByUpgradeComponent(const game::UpgradeComponentModel& part) const;
    std::shared_ptr<game::KeyObjectModel> FindKOByVisual(const game::UpgradeVisualModel& visual) const;
    std::shared_ptr<game::KeyObjectModel> FindByUpgrade(const game::KeyObjectUpgradeModel& upgrade) const;

private:
    std::unique_ptr<game::WorldModel> _world;
    std::unique_ptr<game::ScenariosModel> _scenarios;
    std::unique_ptr<game::AnimationPresetModel> _presets;
};

} // namespace editor
