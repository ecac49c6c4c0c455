#pragma once

#include "model/story/scenario_model.h"
#include "model/world/animation_preset_model.h"
#include "model/world/world_model.h"

#include <memory>
#include <string>
#include <vector>

namespace editor {

/// The size in world units of one ground tile of the staggered grid, which the editor's tools measure by.
struct GlobalConfig {
    static constexpr float TILE_WIDTH = 64;
    static constexpr float TILE_HALF_WIDTH = 32;
    static constexpr float TILE_HEIGHT = 32;
    static constexpr float TILE_HALF_HEIGHT = 16;
};

/// A character that the editor can show for preview: the world's own, by its id without the templates' prefix.
struct PersonageModel {
    std::string ID;
    /// World units a second.
    float MoveSpeed = 77.5f;
    /// The animation keys that its clips play, filled once it has been shown.
    std::vector<std::string> Animations;
};

/// Ids that the world folder's files hold outside the document: while it is one builder zone's files alone, those of
/// the world's own files and of every zone's; while it is the whole world, those of every zone's. What is placed is
/// numbered past them, so that a crop, which merges by id, never meets two objects of one id.
struct IdsElsewhere {
    std::vector<std::string> SortObjects;
    std::vector<std::string> Prefabs;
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

    /// The characters that the editor can show, made when it opens from the world's list of them; never saved.
    std::vector<PersonageModel>& Personages() { return _personages; }
    const std::vector<PersonageModel>& Personages() const { return _personages; }

    IdsElsewhere& Elsewhere() { return _elsewhere; }
    const IdsElsewhere& Elsewhere() const { return _elsewhere; }

    // The key object that holds this very part, look or stage (not one equal to it); null when none does.
    std::shared_ptr<game::KeyObjectModel> FindKOByUpgradeComponent(const game::UpgradeComponentModel& part) const;
    std::shared_ptr<game::KeyObjectModel> FindKOByVisual(const game::UpgradeVisualModel& visual) const;
    std::shared_ptr<game::KeyObjectModel> FindByUpgrade(const game::KeyObjectUpgradeModel& upgrade) const;

private:
    std::unique_ptr<game::WorldModel> _world;
    std::unique_ptr<game::ScenariosModel> _scenarios;
    std::unique_ptr<game::AnimationPresetModel> _presets;
    std::vector<PersonageModel> _personages;
    IdsElsewhere _elsewhere;
};

} // namespace editor
