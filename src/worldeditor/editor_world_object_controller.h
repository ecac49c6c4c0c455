#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/template.h"
#include "worldeditor/vocabulary.h"

#include <map>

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
class EditorWorldObjectController final : public Component {
public:
    static void Describe(Fields<EditorWorldObjectController>& fields);

    /// Throws `std::out_of_range` for a kind that has no template.
    Node& InstantiateGameObject(EDITOR_WORLD_OBJECT kind, Node& parent) const;

    /// The same, giving the `T` on the new object. Without one, that is an error, and the object stays.
    template <class T>
    T& InstantiatePrefab(EDITOR_WORLD_OBJECT kind, Node& parent) const
    {
        Node& node = InstantiateGameObject(kind, parent);
        if (T* found = node.Get<T>())
            return *found;
        MissingComponent(engine::TypeName(typeid(T)));
    }

    const std::map<EDITOR_WORLD_OBJECT, Template>& WorldObjects() const { return _worldObjects; }

private:
    [[noreturn]] void MissingComponent(const std::string& typeName) const;

    std::map<EDITOR_WORLD_OBJECT, Template> _worldObjects;
};

} // namespace editor
