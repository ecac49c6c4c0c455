#pragma once

#include "model/world/world_objects.h"

#include <optional>
#include <string_view>

namespace game {

enum class AnimationVFXType { None, Dust, Leaves, RedCircle, GreenCircle, RockSlide, BedDust };

/// An effect that plays when a part arises or goes.
struct AnimationVFXModel {
    static void Describe(Fields<AnimationVFXModel>& fields);

    AnimationVFXType Type{};
    Vec2 Offset{0};
    float Delay = 0;
};

/// An animation that plays when a part arises or goes.
struct AnimationUpgradeModel {
    static void Describe(Fields<AnimationUpgradeModel>& fields);

    std::string AnimationId; ///< A preset.
    std::string AnimationName;
    std::string AnimationClip;
    Vec3 Pos{0};
    Vec2 Scale{0};
    float Delay = 0;
    bool Loop = false;
};

/// One sprite of a visual.
struct UpgradeComponentModel final : MoveObjectModel {
    static void Describe(Fields<UpgradeComponentModel>& fields);

    OBJECT_TYPE ObjectType{};
    game::BrushSide BrushSide = game::BrushSide::CENTER;
    int SortLayer = 0;
    Vec2 Scale{0};
    Vec3 UpgradePosition{0}; ///< Within the key object.
    std::string SpriteName;  ///< With `UseModel`, a template.
    bool UseModel = false;
    int GroupIndex = 0;
    bool Flip = false;
    bool DontUseCustomPivot = false;
    Elements<AnimationUpgradeModel> AnimationUpgradeModels;
    Elements<AnimationUpgradeModel> DisappearingAnimationUpgradeModels;
    std::optional<AnimationVFXModel> AriseVFX;
    std::optional<AnimationVFXModel> DisappearVFX;
    bool NeedCollider = false;
    Vec2 Rotate{0};
    /// Fades with the roof of a roof stage. A roof stage none of whose parts says so fades as a whole.
    bool Roof = false;
};

/// A lasting effect of a visual.
struct UpgradeEffectModel final : MoveObjectModel {
    static void Describe(Fields<UpgradeEffectModel>& fields);

    OBJECT_TYPE ObjectType{};
    Vec3 EffectPosition{0};
    int SortLayer = 0;
    Vec2 Scale{0};
    std::string PrefabName;
};

/// One of the looks that the player can choose for an upgrade.
struct UpgradeVisualModel {
    static void Describe(Fields<UpgradeVisualModel>& fields);

    std::string SpriteIcon;
    bool Locked = false;
    Elements<UpgradeComponentModel> UpgradeComponentModels;
    Elements<UpgradeEffectModel> UpgradeEffectModels;
    /// The walk over a stage's lights stops at the first look without a list.
    std::optional<std::vector<std::string>> UpgradeLightModelsIds;
    /// Only the looks of a tile key object have one.
    std::optional<Elements<UpgradeTileModel>> UpgradeTileModels;
    std::string ID;
};

/// One stage of a key object.
struct KeyObjectUpgradeModel {
    static void Describe(Fields<KeyObjectUpgradeModel>& fields);

    std::shared_ptr<UpgradeVisualModel> GetVisualByName(std::string_view id) const;

    /// Logs an error and answers null when `index` or `CurrentVisual` is -1. Throws past the end of the list.
    std::shared_ptr<UpgradeVisualModel> GetCurrentVisual(int index) const;

    /// -1 for a visual of another upgrade.
    int GetVisualIndex(const UpgradeVisualModel& visual) const;

    int Index = 0;
    int CurrentVisual = 0; ///< -1 for none.
    bool IsSliced = false;
    bool IsTap = false;
    bool IsRoof = false;
    Vec2 Position{0};
    Elements<UpgradeVisualModel> UpgradeVisualModels;
    std::string ID;
    std::string name;
};

enum class KeyObjectType { Object, Tile };

/// A building, or anything else that the story upgrades. The stage that the player has reached is in their state.
struct KeyObjectModel {
    static void Describe(Fields<KeyObjectModel>& fields);

    // Both answer null when `CurrentUpgradeID` is -1, and throw past the end of the list.
    std::shared_ptr<KeyObjectUpgradeModel> GetCurrentUpgradeModel() const;
    std::shared_ptr<KeyObjectUpgradeModel> GetCurrentUpgradeModel(int index) const;

    std::shared_ptr<KeyObjectUpgradeModel> GetUpgradeByName(std::string_view id) const;

    /// A new key object with the same members, sharing its stages with this one.
    std::shared_ptr<KeyObjectModel> Clone() const;

    Vec2 Position{0};
    std::string DefaultSpriteName; ///< Its icon in the editor.
    int CurrentUpgradeID = 0;
    Elements<KeyObjectUpgradeModel> KeyObjectUpgradeModels;
    bool UnderRoof = false;
    game::KeyObjectType KeyObjectType{};
    Vec2 StartDissolve{0};
    Vec2 EndDissolve{0};
    float AnimationSpeed = 0;
    bool LockZoneModeFull = false;
    std::string ID;
    std::string name;
};

} // namespace game
