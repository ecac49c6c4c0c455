/*
 * Makes the scene objects that a building is put together from and works out where its parts and
 * their animation pivots stand. The creating methods instantiate a world template under a given
 * node and hand back the new component. A look needs its visual component and that component's
 * model first; CreateAnimationGroups then reads the model and makes the groups, and SetupGroups
 * takes the same list to place and start them. The helpers that find a point on a sprite share
 * PointOf, so they agree on where a scaled sprite lies. Two maps keep sprite measures and template
 * checks between calls.
 */
#include "world/constructions/key_object_util.h"

#include "core/hub.h"
#include "engine/scene/stage.h"
#include "model/config/system_model.h"
#include "model/world/animation_preset_model.h"
#include "world/constructions/animation_group_component.h"
#include "world/constructions/building.h"
#include "world/constructions/flare_animation.h"
#include "world/constructions/roof_upgrade_object.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/world_object_controller.h"
#include "world/scene/world_sprites.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

// Chooses the template by layer. The sorted layer alone also looks at the brush side: a part
// brushed at the centre gets the plain sorted template, one on another side the long one.
std::optional<WORLD_OBJECT> PartKind(const UpgradeComponentModel& component)
{
    switch (component.ObjectType) {
    case OBJECT_TYPE::UNDER: return WORLD_OBJECT::UnderUpgradePartComponent;
    case OBJECT_TYPE::SORT:
        return component.BrushSide == BrushSide::CENTER ? WORLD_OBJECT::SortUpgradePartComponent
                                                        : WORLD_OBJECT::LongSortUpgradePartComponent;
    case OBJECT_TYPE::ABOVE: return WORLD_OBJECT::AboveUpgradePartComponent;
    case OBJECT_TYPE::UNDER_WATER: return WORLD_OBJECT::UnderWaterUpgradePartComponent;
    case OBJECT_TYPE::NONE: break;
    }
    // Reached for a component of no layer; CreateUpgradePart turns the empty answer into a null
    // part.
    return std::nullopt;
}

/// The point at `offset` of the scaled sprite whose pivot lies at `pos`.
Vec3 PointOf(Vec3 pos, Vec2 pivot, Vec2 offset, float width, float height, Vec2 scale)
{
    // The pivot is in the same units as the width and height, not a fraction of them. With pos
    // (100, 50), pivot (20, 10) and scale 2 the corner is (60, 30); offset (0.5, 0.5) of a 40 by
    // 30 sprite then adds (40, 30), which gives (100, 60).
    const Vec2 corner = Vec2(pos) - pivot * scale;
    return {corner + offset * scale * Vec2(width, height), 0};
}

} // namespace

// The sprites and the presets are kept as plain references, so both must outlive this object.
KeyObjectUtil::KeyObjectUtil(const WorldObjectController& worldObjects, const WorldSprites& sprites,
                             const AnimationPresetModel& presets)
    : _worldObjects(worldObjects), _sprites(sprites), _presets(presets)
{
}

Building& KeyObjectUtil::GetBuilding(Node& parent) const
{
    return _worldObjects->InstantiatePrefab<Building>(WORLD_OBJECT::Building, parent);
}

StaticUpgradeObject& KeyObjectUtil::GetStaticUpgradeObject(Node& parent) const
{
    return _worldObjects->InstantiatePrefab<StaticUpgradeObject>(WORLD_OBJECT::StaticUpgradeObject, parent);
}

RoofUpgradeObject& KeyObjectUtil::GetRoofUpgradeObject(Node& parent) const
{
    return _worldObjects->InstantiatePrefab<RoofUpgradeObject>(WORLD_OBJECT::RoofUpgradeComponent, parent);
}

// Two steps that belong together: the node is made under the upgrade object, and the object is
// then told of it. Instantiating the template alone would leave the look out of the object's own
// list.
UpgradeVisualComponent& KeyObjectUtil::CreateVisualComponent(UpgradeObject& upgradeObject) const
{
    auto& visual = _worldObjects->InstantiatePrefab<UpgradeVisualComponent>(WORLD_OBJECT::UpgradeVisualComponent,
                                                                            upgradeObject.GetNode());
    upgradeObject.AddVisualComponent(visual);
    return visual;
}

AnimationGroupComponent& KeyObjectUtil::GetAnimationGroup(Node& parent) const
{
    return _worldObjects->InstantiatePrefab<AnimationGroupComponent>(WORLD_OBJECT::AnimationGroupComponent, parent);
}

AnimationObjectComponent& KeyObjectUtil::CreateAnimationObject(Node& parent) const
{
    return _worldObjects->InstantiatePrefab<AnimationObjectComponent>(WORLD_OBJECT::AnimationObjectComponent, parent);
}

FlareAnimation& KeyObjectUtil::CreateFlare(UpgradePartComponent& part) const
{
    return _worldObjects->InstantiatePrefab<FlareAnimation>(WORLD_OBJECT::FlareUpgradeComponent, part.GetNode());
}

UpgradePartComponent* KeyObjectUtil::CreateUpgradePart(const UpgradeComponentModel& component, Node& parent) const
{
    const auto kind = PartKind(component);
    // The template is instantiated only when a kind was found, so a component of no layer leaves
    // no empty node behind. Callers must test the pointer.
    return kind ? &_worldObjects->InstantiatePrefab<UpgradePartComponent>(*kind, parent) : nullptr;
}

UpgradePartComponent& KeyObjectUtil::CreateSkeletalPart(Node& parent) const
{
    return _worldObjects->InstantiatePrefab<UpgradePartComponent>(WORLD_OBJECT::SkeletalUpgradeComponent, parent);
}

UpgradeEffectComponent& KeyObjectUtil::CreateEffectHolder(UpgradeVisualComponent& visualComponent) const
{
    return _worldObjects->InstantiatePrefab<UpgradeEffectComponent>(WORLD_OBJECT::UpgradeEffectComponent,
                                                                    visualComponent.GetNode());
}

// A sorted part keeps the depth from its model, since that depth is its own place in the sorting.
// The other layers keep x and y and take the fixed depth of their layer instead. A component of no
// layer gets the origin.
Vec3 KeyObjectUtil::GetNeededPosition(const UpgradeComponentModel& component)
{
    const Vec3 at = component.UpgradePosition;
    switch (component.ObjectType) {
    case OBJECT_TYPE::UNDER: return {at.x, at.y, BuildWorldController::UnderIndex};
    case OBJECT_TYPE::SORT: return at;
    case OBJECT_TYPE::ABOVE: return {at.x, at.y, BuildWorldController::AboveIndex};
    case OBJECT_TYPE::UNDER_WATER: return {at.x, at.y, BuildWorldController::UnderWaterIndex};
    case OBJECT_TYPE::NONE: break;
    }
    return Vec3(0);
}

// Reads the look's model, so the visual component must have been given one before this call. The
// list holds bare pointers to components under that visual component's node and is of use only
// while they live.
AnimationGroups KeyObjectUtil::CreateAnimationGroups(UpgradeVisualComponent& visualComponent) const
{
    AnimationGroups groups;
    const auto add = [&](int index) {
        // One group for each index, however many parts name it: parts with the indices 2, 0, 2, 1
        // give the groups 0, 2, 1. A linear search keeps the order in which the indices were met.
        if (std::ranges::find(groups, index, &AnimationGroups::value_type::first) != groups.end())
            return;
        AnimationGroupComponent& group = GetAnimationGroup(visualComponent.GetNode());
        group.Init(index);
        groups.emplace_back(index, &group);
    };
    // Group 0 exists even when no part names it, and being added first it stands at the front of
    // the list.
    add(0);
    for (const auto& component : visualComponent.UpgradeVisualModel()->UpgradeComponentModels)
        add(component->GroupIndex);
    return groups;
}

void KeyObjectUtil::SetupGroups(const AnimationGroups& groups)
{
    for (const auto& [index, group] : groups) {
        // Group 0 gets neither a calculated position nor an animation here, although it is in the
        // list of each look.
        if (index == 0)
            continue;
        group->CalcPosition();
        group->InitAnimation();
    }
}

// The cache holds copies, so a later call does not ask the sprite packs again. `Clear` leaves
// these copies in place; it empties just the template answers.
std::optional<SpriteModel> KeyObjectUtil::LoadSpriteModel(const std::string& spriteName)
{
    if (const auto cached = _spriteModels.find(spriteName); cached != _spriteModels.end())
        return cached->second;
    const SpriteModel* found = _sprites.GetSpriteModelAsset(spriteName);
    // A miss is not stored, so a sprite that becomes available later is found by the next call.
    if (!found)
        return std::nullopt;
    return _spriteModels.emplace(spriteName, *found).first->second;
}

bool KeyObjectUtil::LoadPrefab(const std::string& prefabName)
{
    // One lookup both finds an old answer and makes room for a new one. The placeholder false is
    // overwritten straight away for a new name, and an old name skips the question to the stage,
    // whether its answer was yes or no.
    const auto [entry, isNew] = _prefabs.try_emplace(prefabName, false);
    if (isNew)
        entry->second = engine::Stage::Current().Templates().Contains(prefabName);
    return entry->second;
}

void KeyObjectUtil::AnimObjectSetPosition(Node& animationTransform, Vec3 needPosition, Vec3 pivot)
{
    // Takes x and y from the pivot and only the depth from the needed position, so the animation
    // turns about the pivot while the part stays in its layer.
    animationTransform.SetPosition({pivot.x, pivot.y, needPosition.z});
}

// The default pivot is the middle of the scaled sprite, which differs from `pos` unless the
// sprite's own pivot is its centre.
Vec3 KeyObjectUtil::GetDefaultPivotPosition(Vec3 pos, const SpriteModel& sprite, Vec2 scale)
{
    return PointOf(pos, sprite.Pivot, {0.5f, 0.5f}, sprite.Width, sprite.Height, scale);
}

Vec3 KeyObjectUtil::CalcVFXPosition(Vec3 pos, Vec2 offset, const SpriteData& sprite, Vec2 scale)
{
    return PointOf(pos, sprite.pivot, offset, sprite.width, sprite.height, scale);
}

// The sprite turns about its own pivot, which lies at `pos`, so the point found on the unturned
// sprite is turned about `pos` by the same angle. An angle of exactly 0 skips the trigonometry and
// returns the point without rounding.
Vec3 KeyObjectUtil::CalcAnimationPivotWithRotate(Vec3 pos, Vec2 offset, const SpriteData& sprite, Vec2 scale,
                                                 float angle)
{
    const Vec3 point = PointOf(pos, sprite.pivot, offset, sprite.width, sprite.height, scale);
    return angle == 0 ? point : RotatePivot({pos.x, pos.y, 0}, point, angle);
}

Vec3 KeyObjectUtil::RotatePivot(Vec3 center, Vec3 point, float angle)
{
    // The standard functions take radians. Turning (15, 10) about (10, 10) by 90 degrees has dx 5
    // and dy 0, which gives (10, 15). The depth of the point is carried over and the centre's
    // depth plays no part.
    const float radians = angle * std::numbers::pi_v<float> / 180;
    const float dx = point.x - center.x;
    const float dy = point.y - center.y;
    return {center.x + dx * std::cos(radians) - dy * std::sin(radians),
            center.y + dx * std::sin(radians) + dy * std::cos(radians), point.z};
}

Vec3 KeyObjectUtil::CalcAnimationPosition(Vec3 pos, std::string_view presetId, const SpriteModel& sprite, Vec2 scale,
                                          float angle) const
{
    const Vec2 offset = _presets.GetPivotCoordsForPreset(presetId);
    // The braces fill SpriteData in the order of its fields: pivot, width, height.
    Vec3 point = CalcAnimationPivotWithRotate(pos, offset, {sprite.Pivot, sprite.Width, sprite.Height}, scale, angle);
    point.z = 0;
    return point;
}

} // namespace game
