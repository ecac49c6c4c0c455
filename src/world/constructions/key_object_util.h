#pragma once

#include "core/base_controller.h"
#include "model/config/expansions_model.h"
#include "model/world/key_object_model.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class AnimationGroupComponent;
class AnimationObjectComponent;
class Building;
class FlareAnimation;
class RoofUpgradeObject;
class StaticUpgradeObject;
class UpgradeObject;
class UpgradePartComponent;
struct AnimationPresetModel;
class UpgradeEffectComponent;
class UpgradeVisualComponent;
class WorldObjectController;
class WorldSprites;

/// What a sprite measures, for the placing of animation pivots.
struct SpriteData {
    Vec2 pivot{0};
    float width = 0;
    float height = 0;
};

/// The animation groups of one look, group 0 first and then in the order that its parts name them.
using AnimationGroups = std::vector<std::pair<int, AnimationGroupComponent*>>;

/// The toolbox of the construction code: it makes the objects of a building's stages from the world's templates,
/// chooses the template of a part, keeps the measures of the sprites that parts show, and works out where parts and
/// their animation pivots stand.
class KeyObjectUtil final : public BaseController {
public:
    KeyObjectUtil(const WorldObjectController& worldObjects, const WorldSprites& sprites,
                  const AnimationPresetModel& presets);

    /// Where the parts take their sprites from.
    const WorldSprites& Sprites() const { return _sprites; }

    Building& GetBuilding(Node& parent) const;
    StaticUpgradeObject& GetStaticUpgradeObject(Node& parent) const;
    RoofUpgradeObject& GetRoofUpgradeObject(Node& parent) const;
    /// Under the upgrade object, which then knows it.
    UpgradeVisualComponent& CreateVisualComponent(UpgradeObject& upgradeObject) const;
    AnimationGroupComponent& GetAnimationGroup(Node& parent) const;
    AnimationObjectComponent& CreateAnimationObject(Node& parent) const;
    UpgradeEffectComponent& CreateEffectHolder(UpgradeVisualComponent& visualComponent) const;
    /// The gleam that sweeps across a part as it arrives, under the part.
    FlareAnimation& CreateFlare(UpgradePartComponent& part) const;
    /// The part of the component's layer, or null for a component of no layer.
    UpgradePartComponent* CreateUpgradePart(const UpgradeComponentModel& component, Node& parent) const;
    /// The part that plays a component's arise clip while its stage rises.
    UpgradePartComponent& CreateSkeletalPart(Node& parent) const;

    static Vec3 GetNeededPosition(const UpgradeComponentModel& component);

    AnimationGroups CreateAnimationGroups(UpgradeVisualComponent& visualComponent) const;
    static void SetupGroups(const AnimationGroups& groups);

    /// Null for a sprite that no pack of the player lists; a missing one is asked for again next time.
    std::optional<SpriteModel> LoadSpriteModel(const std::string& spriteName);
    /// Whether the template of a part's model exists. A missing one is not asked for again until `Clear`.
    bool LoadPrefab(const std::string& prefabName);
    void Clear() { _prefabs.clear(); }

    /// Puts the transform at the pivot, at the depth that the part needs.
    static void AnimObjectSetPosition(Node& animationTransform, Vec3 needPosition, Vec3 pivot);

    // A sprite drawn with its pivot at `pos` and scaled by `scale` has its lower left corner at pos - pivot * scale.
    // These give the point at the fraction `offset` of its scaled size from that corner.
    static Vec3 GetDefaultPivotPosition(Vec3 pos, const SpriteModel& sprite, Vec2 scale);
    static Vec3 CalcVFXPosition(Vec3 pos, Vec2 offset, const SpriteData& sprite, Vec2 scale);
    static Vec3 CalcAnimationPivotWithRotate(Vec3 pos, Vec2 offset, const SpriteData& sprite, Vec2 scale, float angle);
    /// Anticlockwise by `angle` degrees.
    static Vec3 RotatePivot(Vec3 center, Vec3 point, float angle);
    /// At the preset's alignment point of the sprite, depth 0. Throws for an unknown preset.
    Vec3 CalcAnimationPosition(Vec3 pos, std::string_view presetId, const SpriteModel& sprite, Vec2 scale,
                               float angle) const;

private:
    Ref<const WorldObjectController> _worldObjects;
    const WorldSprites& _sprites;
    const AnimationPresetModel& _presets;
    std::map<std::string, SpriteModel, std::less<>> _spriteModels;
    std::map<std::string, bool, std::less<>> _prefabs;
};

} // namespace game
