/*
 * Builds the nodes of a building's looks from their models and switches between them. A build
 * binds a visual component to its model and upgrade object, then adds effects and parts, which
 * read that binding. Each part gets an animation object hung under one of the groups made for that
 * build, so that parts can later be moved singly or by group. Tiles follow whichever look the
 * upgrade object holds as current, so that look must be set before they are laid.
 */
#include "world/constructions/visual_upgrade_controller.h"

#include <algorithm>

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "world/constructions/animation_group_component.h"
#include "world/constructions/building.h"
#include "world/constructions/light_component.h"
#include "world/constructions/optimization_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/scene/world_sprites.h"

namespace game {
namespace {

/// The preset that places a part without an arise of its own.
constexpr std::string_view NoPreset = "None";

// Only the first arise entry counts; an empty list, a null first entry and an empty id all give
// NoPreset. The view can point into the component's own string, so it must not outlive the model.
std::string_view PlacingPreset(const UpgradeComponentModel& component)
{
    const auto& arise = component.AnimationUpgradeModels;
    return arise.empty() || !arise.front() || arise.front()->AnimationId.empty() ? NoPreset
                                                                                 : arise.front()->AnimationId;
}

// The index must be one that the groups hold, since the entry found is used as it is.
AnimationGroupComponent& GroupOf(const AnimationGroups& groups, int index)
{
    return *std::ranges::find(groups, index, &AnimationGroups::value_type::first)->second;
}

std::vector<AnimationGroupComponent*> Values(const AnimationGroups& groups)
{
    std::vector<AnimationGroupComponent*> values;
    for (const auto& [index, group] : groups)
        values.push_back(group);
    return values;
}

} // namespace

VisualUpgradeController::VisualUpgradeController(KeyObjectUtil& keyObjectUtil, OptimizationController& optimization)
    : _keyObjectUtil(keyObjectUtil), _optimization(optimization)
{
}

// The arguments are taken by value, as handles that the coroutine keeps itself, since it can
// outlast the call that started it.
Task<> VisualUpgradeController::ApplyVisualUpgrades(Ref<UpgradeObject> upgradeObject,
                                                    std::shared_ptr<UpgradeVisualModel> upgradeVisualModel,
                                                    bool isUpgrade)
{
    // Walks a copy, so a change to the upgrade object's list during an await cannot upset the
    // loop.
    for (const auto& visual : Elements<UpgradeVisualModel>(upgradeObject->UpgradeVisualModels()))
        co_await ApplyVisualUpgrade(visual, upgradeObject, isUpgrade);
    // Lights are found by walking the visual components, so this waits until the looks are built.
    SetActiveLightForVisual(*upgradeObject);
    // Each build made its own look the current one, so the wanted look is chosen last; with no
    // model given the index is -1.
    ChangeVisual(*upgradeObject, upgradeVisualModel ? upgradeObject->GetVisualIndex(*upgradeVisualModel) : -1);
}

Task<> VisualUpgradeController::ApplyVisualUpgrade(std::shared_ptr<UpgradeVisualModel> visualModel,
                                                   Ref<UpgradeObject> upgradeObject, bool isUpgrade)
{
    if (!visualModel)
        co_return;
    UpgradeVisualComponent& visual = _keyObjectUtil.CreateVisualComponent(*upgradeObject);
    visual.Init(*upgradeObject, std::move(visualModel));
    upgradeObject->SetCurrentVisual(visual);
    CheckUpgradeEffects(visual, isUpgrade);
    BuildParts(visual, isUpgrade);
}

// The switch goes first, as CheckUpgradeTiles asks for the current look; the other way round, the
// tiles of the look being left would be laid again.
void VisualUpgradeController::ChangeVisual(UpgradeObject& upgradeObject, int visualIndex)
{
    upgradeObject.ChangeVisual(visualIndex);
    CheckUpgradeTiles(upgradeObject);
}

void VisualUpgradeController::SetActiveLightForVisual(UpgradeObject& upgradeObject) const
{
    if (!_lightFinder)
        return;
    for (const UpgradeVisualComponent* visual : upgradeObject.UpgradeVisualComponents()) {
        const auto& ids = visual->UpgradeVisualModel()->UpgradeLightModelsIds;
        if (!ids || ids->empty())
            return;
        for (const std::string& id : *ids) {
            if (BaseLightComponent* light = _lightFinder(id))
                upgradeObject.AddLightComponent(*light);
            else
                Log::Error("no light {} for the look {}", id, visual->UpgradeVisualModel()->ID);
        }
    }
}

void VisualUpgradeController::ChangeVisualComponent(UpgradeObject& upgradeObject, bool isUpgrade)
{
    UpgradeVisualComponent& visual = *upgradeObject.CurrentUpgradeVisual();
    // Clear goes before the new build, or the old parts would stay listed beside the new ones. The
    // old nodes last until the frame ends, so both exist for a moment.
    visual.Clear();
    CheckUpgradeTiles(upgradeObject);
    CheckUpgradeEffects(visual, isUpgrade);
    BuildParts(visual, isUpgrade);
}

void VisualUpgradeController::BuildParts(UpgradeVisualComponent& visual, bool isUpgrade)
{
    // Each build keeps the groups that it made itself.
    const AnimationGroups groups = _keyObjectUtil.CreateAnimationGroups(visual);
    for (const auto& component : visual.UpgradeVisualModel()->UpgradeComponentModels)
        BuildPart(visual, component, isUpgrade, groups);
    KeyObjectUtil::SetupGroups(groups);
    visual.SetAnimationGroups(Values(groups));
}

// A skeletal arise gets its clip figure in upgrade mode only; in final form the same component
// goes through SetupStaticPart. The skeletal route returns early, so such parts are not handed to
// the optimization controller and get no gleam.
void VisualUpgradeController::BuildPart(UpgradeVisualComponent& visual,
                                        const std::shared_ptr<UpgradeComponentModel>& component, bool isUpgrade,
                                        const AnimationGroups& groups)
{
    if (isUpgrade && IsSkeletal(*component))
        return BuildSkeletalPart(visual, component, groups);
    UpgradePartComponent* part = SetupStaticPart(visual, component);
    if (!part)
        return;
    _optimization.AddUpgradeComponent(*part);
    AnimationGroupComponent& group = GroupOf(groups, component->GroupIndex);
    AnimationObjectComponent& animationObject = *part->AnimationObject();
    // Keep::World holds the place that SetupStaticPart worked out, which a group with an offset of
    // its own would otherwise shift.
    animationObject.GetNode().SetParent(group.GetNode(), engine::Keep::World);
    group.AddAnimationObject(animationObject);
    if (isUpgrade) {
        part->SetUpgradeMode();
        // Only a part that rises with its stage gleams; its final form does not.
        if (std::ranges::any_of(component->AnimationUpgradeModels,
                                [](const auto& animation) { return animation->AnimationId == "Flare"; }))
            part->SetFlare(_keyObjectUtil.CreateFlare(*part));
    }
}

// Looks at the first arise entry alone: Skeletal then Flare counts, Flare then Skeletal does not.
bool VisualUpgradeController::IsSkeletal(const UpgradeComponentModel& component)
{
    const auto& arise = component.AnimationUpgradeModels;
    return !arise.empty() && arise.front() && arise.front()->AnimationId == SkeletalPreset;
}

void VisualUpgradeController::BuildSkeletalPart(UpgradeVisualComponent& visual,
                                                const std::shared_ptr<UpgradeComponentModel>& component,
                                                const AnimationGroups& groups)
{
    // IsSkeletal has held for this component, so the list has a first entry and it is not null.
    const AnimationUpgradeModel& arise = *component->AnimationUpgradeModels.front();
    AnimationObjectComponent& animationObject = _keyObjectUtil.CreateAnimationObject(visual.GetNode());
    UpgradePartComponent& part = _keyObjectUtil.CreateSkeletalPart(animationObject.GetNode());
    UpgradeObject& upgradeObject = *visual.UpgradeObject();
    part.Init(component, animationObject, upgradeObject.Construction(), _keyObjectUtil.Sprites().PartSprites());
    animationObject.Init(part, &arise);
    // Its figure stands where the still part would, at its layer's depth.
    animationObject.GetNode().SetLocalPosition(animationObject.GetNode().LocalPosition() +
                                               KeyObjectUtil::GetNeededPosition(*component));
    // Group 0 is used whatever GroupIndex says. Its parts are animated one by one, and a clip
    // plays only for a piece that carries its part, which the piece of a whole group does not.
    AnimationGroupComponent& group = GroupOf(groups, 0);
    animationObject.GetNode().SetParent(group.GetNode(), engine::Keep::World);
    group.AddAnimationObject(animationObject);
    part.GetNode().SetActive(false);
    // A clip set that fails to load costs only the view; the part is still named and listed in the
    // visual.
    try {
        part.UpdateView(engine::ClipSet::Load(arise.AnimationName));
    } catch (const std::exception& error) {
        Log::Error("the part {} has no clip set {}: {}", component->ID, arise.AnimationName, error.what());
    }
    part.GetNode().SetName(arise.AnimationName);
    if (Building* building = upgradeObject.Construction())
        building->SetCurrentUpgradeObject(&upgradeObject);
    visual.AddUpgradePart(part);
}

// Null comes back only when the part has no layer; a missing sprite or prefab still yields a
// placed or empty part. Joining a group is left to BuildPart.
UpgradePartComponent* VisualUpgradeController::SetupStaticPart(UpgradeVisualComponent& visual,
                                                               const std::shared_ptr<UpgradeComponentModel>& component)
{
    const UpgradeComponentModel& model = *component;
    AnimationObjectComponent& animationObject = _keyObjectUtil.CreateAnimationObject(visual.GetNode());
    UpgradePartComponent* part = _keyObjectUtil.CreateUpgradePart(model, animationObject.GetNode());
    if (!part) {
        Log::Error("the part {} of the look {} has no layer", model.ID, visual.UpgradeVisualModel()->ID);
        // The animation object was made first, as the part's parent, so it must go when no part
        // comes of it.
        animationObject.DestroyNode();
        return nullptr;
    }
    UpgradeObject& upgradeObject = *visual.UpgradeObject();
    part->Init(component, animationObject, upgradeObject.Construction(), _keyObjectUtil.Sprites().PartSprites());

    const Vec3 need = KeyObjectUtil::GetNeededPosition(model);
    if (model.Flip && part->CurrentSpriteRenderer())
        part->CurrentSpriteRenderer()->SetFlipX(true);
    // The two angles turn the part about x and z: Rotate (10, 30) becomes (10, 0, 30).
    part->GetNode().SetLocalEulerAngles({model.Rotate.x, 0, model.Rotate.y});

    // UpgradePosition is local to the visual, while the pivot is worked out from a world point, so
    // it is transformed first. The animation object and the part are given the same pivot and
    // offset, so that they agree.
    const auto placeAtPivot = [&](const SpriteModel& sprite) {
        const Vec3 world = visual.GetNode().TransformPoint(model.UpgradePosition);
        const Vec3 pivot =
            _keyObjectUtil.CalcAnimationPosition(world, PlacingPreset(model), sprite, model.Scale, model.Rotate.y);
        KeyObjectUtil::AnimObjectSetPosition(animationObject.GetNode(), need, pivot);
        part->SetNewPosition(pivot, need);
    };

    // A prefab is used only for a centred part; any other brush side goes on to the sprite lookup,
    // even with UseModel set.
    if (model.UseModel && model.BrushSide == BrushSide::CENTER) {
        part->SetPosition(model.UpgradePosition);
        if (_keyObjectUtil.LoadPrefab(model.SpriteName)) {
            Node& shown = engine::Instantiate(model.SpriteName, part->GetNode());
            // A flipped model stands mirrored about its part, as a flipped sprite is drawn.
            if (model.Flip) {
                // Only x changes sign: a model at (2, 1, 0) moves to (-2, 1, 0).
                const Vec3 at = shown.LocalPosition();
                shown.SetLocalPosition({-at.x, at.y, at.z});
            }
        }
        part->GetNode().SetLocalScale({model.Scale, 1});
    } else if (const auto sprite = _keyObjectUtil.LoadSpriteModel(model.SpriteName)) {
        placeAtPivot(*sprite);
        if (model.BrushSide != BrushSide::CENTER) {
            Vec3 scale = part->GetNode().LocalScale();
            part->GetNode().SetLocalScale({model.Flip ? -scale.x : scale.x, scale.y, 1});
        }
        // Long parts take their sprite model too, or they would never load their sprite.
        part->UpdateView(*sprite);
    } else {
        Log::Warning("no pack lists the sprite {} of the part {}", model.SpriteName, model.ID);
    }

    part->SetIndexSource();
    if (upgradeObject.IsTapable() && model.NeedCollider) {
        if (Building* building = upgradeObject.Construction())
            building->SetCurrentUpgradeObject(&upgradeObject);
        part->AddCollider();
    }
    animationObject.Init(*part, nullptr);
    visual.AddUpgradePart(*part);
    return part;
}

void VisualUpgradeController::CheckUpgradeTiles(UpgradeObject& upgradeObject)
{
    const UpgradeVisualComponent* visual = upgradeObject.CurrentUpgradeVisual();
    const Building* building = upgradeObject.Construction();
    if (!visual || !building)
        return;

    // Gives the reference below something to bind to when the look has no tile list.
    static const Elements<UpgradeTileModel> none;
    const auto& listed = visual->UpgradeVisualModel()->UpgradeTileModels;
    const Elements<UpgradeTileModel>& tiles = listed ? *listed : none;
    const auto& model = building->KeyObjectModelPtr();
    auto known = std::ranges::find(_keyObjectTiles, model, &KeyObjectTiles::value_type::first);
    // A building that has laid no tiles gets no entry, but one with an entry goes on, so that its
    // old indexes are cleared.
    if (tiles.empty() && known == _keyObjectTiles.end())
        return;
    // Growing the vector invalidates the old iterator, so the one that emplace returns replaces
    // it.
    if (known == _keyObjectTiles.end())
        known = _keyObjectTiles.emplace(_keyObjectTiles.end(), model, std::vector<Vec2>());

    // Cleared in place, so the building keeps its position. Going from a look of three tiles to
    // one of none leaves an entry with no indexes.
    known->second.clear();
    for (const auto& tile : tiles) {
        known->second.push_back(tile->IndexSource);
        if (_tileLayer)
            _tileLayer(tile, upgradeObject);
    }
}

void VisualUpgradeController::CheckUpgradeEffects(UpgradeVisualComponent& visual, bool isUpgrade)
{
    if (isUpgrade)
        return;
    for (const auto& effect : visual.UpgradeVisualModel()->UpgradeEffectModels) {
        auto& holder = _keyObjectUtil.CreateEffectHolder(visual);
        if (!engine::Stage::Current().Templates().Contains(effect->PrefabName)) {
            Log::Error("{} is null", effect->PrefabName);
            continue;
        }
        engine::Instantiate(effect->PrefabName, holder.GetNode());
        holder.Init(*effect);
        visual.AddUpgradeEffect(holder);
    }
}

} // namespace game
