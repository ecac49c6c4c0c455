#pragma once

#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "model/world/key_object_model.h"
#include "model/world/world_objects.h"
#include "worldeditor/vocabulary.h"

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace game {
class WorldEditorBrushConfig;
struct WorldEditorBrush;
} // namespace game

namespace editor {

class LockZone;
class ModelController;

/// What the editor is editing now.
enum class EditableType { Null, Path, Sort, Tile, Roof, Sound, KeyObject, Light, Prefab, LockZone, BuilderZone };

/// Whether the document is the whole map, or the builder zones cut out of it.
enum class BuildType { Full, Zones };

/// What Ctrl with a function key hides and shows: F1 the first.
enum class HideType { Sort, Above, Under, Tiles, Borders, Sounds, Lights, Roofs, KeyObjects, LockZoneClouds, Count };

/// The palette entry that a stroke lays: a tile brush, a decoration or a template, by its name.
struct EditorBrush {
    EditableType type = EditableType::Null;
    std::string name;
    /// The world's brush that a tile brush paints with; null for other kinds.
    const game::WorldEditorBrush* tileBrush = nullptr;
    /// The layer that a decoration is placed in.
    game::OBJECT_TYPE objectType = game::OBJECT_TYPE::SORT;
    /// What the cursor shows while it is current: a decoration's sprite, a template's icon.
    engine::SpritePtr icon;
};

/// How new decorations are placed: the last settings chosen for them.
struct SortObjectSettings {
    game::OBJECT_TYPE Type = game::OBJECT_TYPE::SORT;
    game::BrushSide Side = game::BrushSide::CENTER;
    int Layer = 0;
    /// Mirrored.
    bool Rotate = false;
    bool Shadow = false;
    float ScaleX = 1;
    float ScaleY = 1;
    float RotateX = 0;
    float RotateY = 0;
};

/// What the editor knows of the person using it at this moment: the chosen brush, what is being edited, what is hidden,
/// and the line that says what the last action did. None of it is part of the document.
class EditorData final : public engine::Object {
public:
    const std::optional<EditorBrush>& currentBrush() const { return _currentBrush; }
    /// Raises `BrushActivate`, also when the brush is the same.
    void SetCurrentBrush(std::optional<EditorBrush> brush);

    /// The line under the top bar; each action that the designer should hear of sets it.
    const std::string& Status() const { return _status; }
    void SetStatus(std::string text);

    bool IsHidden(HideType layer) const { return _hidden[std::size_t(layer)]; }
    /// Hides a shown layer and shows a hidden one; raises `HiddenChanged`.
    void ToggleHidden(HideType layer);
    /// Whether the time of day has the lamps lit: then their glows stand whether or not the lights' layer is shown,
    /// and only the lights' ids follow it.
    bool LampsLit() const { return _lampsLit; }
    /// Raises `LampsLitChanged` when it changes.
    void SetLampsLit(bool lit);

    /// The look being drawn into (draw mode), its stage, and the kind of its key object: while a look is set, what is
    /// painted becomes its paving and a placed sprite its part. Null outside draw mode.
    const std::shared_ptr<game::UpgradeVisualModel>& CurrentVisual() const { return _currentVisual; }
    const std::shared_ptr<game::KeyObjectUpgradeModel>& CurrentUpgrade() const { return _currentUpgrade; }
    game::KeyObjectType KeyObjectType() const { return _keyObjectType; }
    /// Begins drawing into `look` of `stage`, or into another look; raises `DrawModeChanged`.
    void SetDrawMode(std::shared_ptr<game::UpgradeVisualModel> look, std::shared_ptr<game::KeyObjectUpgradeModel> stage,
                     game::KeyObjectType kind);
    /// Ends draw mode, clearing the three (Escape, and a look panel's Done); raises `DrawModeChanged` when it was on.
    void EndDrawMode();

    EditableType EditableType = EditableType::Null;
    editor::BuildType BuildType = BuildType::Full;
    /// The builder zone being edited; saves go into its folder while one is.
    std::shared_ptr<game::BuilderZoneModel> CurrentBuilderZone;
    /// The lock zone being edited, whose cells the mouse marks.
    std::shared_ptr<LockZone> CurrentLockZone;
    /// Set once a stroke has placed its one object, so that the same stroke places no second; painting alone reads it.
    bool instanceDrawFlag = false;
    /// The name, without ".json", of the animation presets' file.
    std::string AnimationsPresetSaveName = "animationsPreset";
    /// Whether the bars and panels are hidden (Ctrl+H).
    bool BarsHidden = false;
    /// How new decorations are placed.
    editor::SortObjectSettings SortObjectSettings;
    /// The world's ground brushes, in its order: the palette's first tabs, and what painting and the ground read.
    std::vector<std::shared_ptr<const game::WorldEditorBrushConfig>> Brushes;
    /// The preview character shown; null until one is.
    Ref<editor::ModelController> ModelController;
    /// How fast the preview character walks and plays, as a share of its own speed, and how many degrees a frame it
    /// turns while A or D is held.
    float personageSpeed = 1;
    float personageRotateSpeed = 3;
    /// What painting draws its pictures from; a test seeds its own.
    engine::Random Chance{std::random_device()()};

    engine::Signal<const std::optional<EditorBrush>&> BrushActivate;
    engine::Signal<HideType, bool> HiddenChanged;
    engine::Signal<bool> LampsLitChanged;
    engine::Signal<const std::string&> StatusChanged;
    engine::Signal<> DrawModeChanged;

private:
    std::optional<EditorBrush> _currentBrush;
    std::string _status;
    bool _lampsLit = false;
    std::shared_ptr<game::UpgradeVisualModel> _currentVisual;
    std::shared_ptr<game::KeyObjectUpgradeModel> _currentUpgrade;
    game::KeyObjectType _keyObjectType = game::KeyObjectType::Object;
    // The lights start hidden: Ctrl+F7 shows them.
    std::array<bool, std::size_t(HideType::Count)> _hidden = [] {
        std::array<bool, std::size_t(HideType::Count)> hidden{};
        hidden[std::size_t(HideType::Lights)] = true;
        return hidden;
    }();
};

} // namespace editor
