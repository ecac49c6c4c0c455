#pragma once

#include "engine/scene/template_table.h"
#include "gui/base_viewer_controller.h"

namespace game {

/// The kinds of the world's objects. Each names a template of the world scene's table.
enum class WORLD_OBJECT {
    AboveUpgradePartComponent,
    AnimatedUpgradeObject,
    AnimationGroupComponent,
    AnimationObjectComponent,
    Building,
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
    GlobalEffectComponent,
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
    AllDayGlobalEffectComponent,
    UpgradeVisualComponent,
    FlyPathComponent,
    RoofUpgradeComponent,
    DefaultLightComponent,
    AllDayLightComponent,
    ColorLightComponent,
    UnderRoofLightComponent,
    UnderRoofColorLightComponent,
    UnderRoofAllDayLightComponent,
};

/// The one place where the world's layers make their objects: a table of templates by kind, which the world scene's
/// template fills.
class WorldObjectController final : public engine::TemplateTable<WORLD_OBJECT, WorldObjectController> {};

} // namespace game
