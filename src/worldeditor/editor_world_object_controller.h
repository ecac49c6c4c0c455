#pragma once

#include "engine/scene/template_table.h"
#include "worldeditor/vocabulary.h"

namespace editor {

/// The kinds of the editor's scene objects; each names a template of the editor scene's table, the world's own
/// where the editor shows an object as the game does.
enum class EDITOR_WORLD_OBJECT {
    AboveUpgradePartComponent,
    AnimatedUpgradeObject,
    AnimationGroupComponent,
    AnimationObjectComponent,
    KeyObject,
    SortUpgradePartComponent,
    SkeletalUpgradeComponent,
    SkeletalUpgradeObject,
    StaticUpgradeObject,
    UnderUpgradePartComponent,
    UnderWaterUpgradePartComponent,
    UpgradeTileComponent,
    LockZoneComponent,
    LockZoneDecor,
    LockZoneTile,
    AboveObject,
    BorderObject,
    DisappearanceObject,
    DontDestroyWorldObjects,
    LightObject,
    PathComponent,
    SoundComponent,
    UnderWaterObject,
    UpgradeEffectComponent,
    UnderObject,
    SortObject,
    LongSortObject,
    TileObject,
    LongSortUpgradePartComponent,
    DissolveTileObject,
    FlareUpgradeComponent,
    WayPoint,
    PrefabObject,
    Line,
    KeyObjectUpgrade,
    KeyObjectUpgradeComponent,
    KeyObjectUpgradeComponentAbove,
    KeyObjectUpgradeComponentUnder,
    KeyObjectUpgradeComponentUnderWater,
    Maevin,
    FlareAnimation,
    BuilderZoneTile,
    AllDayLightObject,
    Osmie,
    Quenby,
    Idrene,
    Tobrin,
    Cockatoo,
    Halvek,
    Maevin_Rain,
};

/// The one place where the editor makes its scene objects: a table of templates by kind, which the editor scene's
/// template fills.
class EditorWorldObjectController final
    : public engine::TemplateTable<EDITOR_WORLD_OBJECT, EditorWorldObjectController> {};

} // namespace editor
