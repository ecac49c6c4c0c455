#pragma once

#include <string>
#include <string_view>

namespace editor {

/// Every panel and list row of the editor's interface, by the number that the designers' files and tools know it by.
/// Those whose names end in Container, and LeftPanelButton and AnimationPresetCondition, are rows of a list; the
/// others are panels.
// clang-format off
enum class EDITOR_PANELS {
    KOContainer, LightContainer, SetSpritePivotPanel, SetAnimations, AnimationContainer, CreateLightPanel,
    EditSoundPanel, CreateSoundPanel, PathContainer, EditCurrentLZPanel, UpgradeComponentContainer, CreateKOPanel,
    UpgradeContainer, EffectContainer, RenameSprites, EditCurrentPathPanel, EditTileVisualPanel, CreateRoofPanel,
    EditPathPanel, LZContainer, RoofContainer, DeleteContainer, EditKOPanel, EditUpgradeAnimationPanel,
    ChooseKOTypePanel, ObjectContainer, EditEffectPanel, EditLightPanel, EditCurrentObjectPanel, EditLZPanel,
    SoundContainer, EditRoofPanel, EditObjectPanel, EditUpgradePanel, DeletePanel, EditVisualPanel,
    UpgradeTileContainer, ConnectKO, CreateEffectPanel, EditComponentUpgradePanel, DaytimePanel, EditPrefabPanel,
    LeftPanelButton, AnimationPresetCondition, AnimationPresetContainer, AnimationsPanel, SetGroupIndexPanel,
    SpriteContainer, FolderContainer, AssetsPanel, VisualContainer, CloudContainer, EditBuildersZonePanel,
    EditCurrentBZPanel, BZContainer, BuildWorldPanel, SetNewKOPosition, AddAnimationStep, AddNewAnimation,
    EditPersonagePanel, PersonageContainer, PersonageAnimations, PersonageAnimationContainer, CopyPanel, SetNamePanel,
    LightTypePanel,
};
// clang-format on

inline constexpr int EditorPanelCount = int(EDITOR_PANELS::LightTypePanel) + 1;

/// "EditLightPanel" for `EditLightPanel`.
std::string PanelName(EDITOR_PANELS panel);
/// The name in words, less a closing "Panel": "Edit Light" for `EditLightPanel`, "Create KO" for `CreateKOPanel`.
std::string PanelTitle(std::string_view name);
/// Whether it is a row of a list rather than a panel of its own.
bool IsListRow(EDITOR_PANELS panel);

} // namespace editor
