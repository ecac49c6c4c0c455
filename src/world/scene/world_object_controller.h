#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/template.h"
#include "gui/base_viewer_controller.h"

#include <map>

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
class WorldObjectController final : public Component {
public:
    static void Describe(Fields<WorldObjectController>& fields);

    /// Throws for a kind that has no template.
    Node& InstantiateGameObject(WORLD_OBJECT worldObject, Node& parent) const;

    /// The same, giving the `T` on the new object. Without one, that is an error, and the object stays.
    template <class T>
    T& InstantiatePrefab(WORLD_OBJECT worldObject, Node& parent) const
    {
        Node& node = InstantiateGameObject(worldObject, parent);
        if (T* found = node.Get<T>())
            return *found;
        MissingComponent(engine::TypeName(typeid(T)));
    }

    const std::map<WORLD_OBJECT, Template>& WorldObjects() const { return _worldObjects; }

private:
    [[noreturn]] void MissingComponent(const std::string& typeName) const;

    std::map<WORLD_OBJECT, Template> _worldObjects;
};

} // namespace game
