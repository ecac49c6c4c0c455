/*
 * Keeps the pieces that make up one look of a building stage, and sets up its effects. The lists
 * hold references that do not keep a piece alive, so each getter builds a fresh list of those
 * still there. `Clear` empties the look for rebuilding: it returns the sprites first, then
 * destroys the child nodes.
 */
#include "world/constructions/upgrade_visual_component.h"

#include "engine/render/components/sorting_group.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "world/constructions/animation_group_component.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"

#include <cctype>

namespace game {
namespace {

// Keeps the order but closes the gaps: of three references with the second one gone, two pointers
// come back, so an index here may differ from the one in the stored list.
template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& references)
{
    std::vector<T*> live;
    for (const auto& reference : references)
        if (reference)
            live.push_back(reference.Get());
    return live;
}

} // namespace

REGISTER_COMPONENT(UpgradeTileComponent);
REGISTER_COMPONENT(UpgradeEffectComponent);
REGISTER_COMPONENT(UpgradeVisualComponent);

void UpgradeEffectComponent::Init(const UpgradeEffectModel& effectModel)
{
    GetNode().SetLocalScale({effectModel.Scale, 0});
    GetNode().SetLocalPosition(effectModel.EffectPosition);
    // An effect without a sorting group gets only its scale and place.
    if (auto* group = GetNode().Get<engine::SortingGroup>()) {
        std::string layer = EnumName(effectModel.ObjectType);
        // Layer names have one leading capital, so the enum's name is brought to that form:
        // `FRONT` or `front` becomes `Front`, and `FrontSide` becomes `Frontside`. The cast
        // matters because `tolower` is undefined for negative values other than `EOF`, which a
        // plain `char` can hold.
        for (char& letter : layer)
            letter = char(std::tolower(static_cast<unsigned char>(letter)));
        group->SetSortingLayer(UppercaseFirst(layer));
        group->SetSortingOrder(effectModel.SortLayer);
    }
}

std::string UpgradeEffectComponent::UppercaseFirst(std::string_view text)
{
    std::string result(text);
    // An empty text has no first letter to touch, and comes back empty.
    if (!result.empty())
        result.front() = char(std::toupper(static_cast<unsigned char>(result.front())));
    return result;
}

void UpgradeVisualComponent::Init(game::UpgradeObject& upgradeObject,
                                  std::shared_ptr<game::UpgradeVisualModel> upgradeVisualModel)
{
    _upgradeObject = upgradeObject;
    _upgradeVisualModel = std::move(upgradeVisualModel);
}

std::vector<UpgradePartComponent*> UpgradeVisualComponent::UpgradePartComponents() const
{
    return Live(_upgradePartComponents);
}

void UpgradeVisualComponent::SetDefaultMaterials()
{
    for (UpgradePartComponent* part : UpgradePartComponents())
        part->SetDefaultMaterial();
}

std::vector<UpgradeTileComponent*> UpgradeVisualComponent::UpgradeTileComponents() const
{
    return Live(_upgradeTileComponents);
}

std::vector<UpgradeEffectComponent*> UpgradeVisualComponent::UpgradeEffectComponents() const
{
    return Live(_upgradeEffectComponents);
}

std::vector<AnimationGroupComponent*> UpgradeVisualComponent::AnimationGroupComponents() const
{
    return Live(_animationGroupComponents);
}

void UpgradeVisualComponent::AddUpgradePart(UpgradePartComponent& upgradePartComponent)
{
    _upgradePartComponents.emplace_back(upgradePartComponent);
}

void UpgradeVisualComponent::AddUpgradeTile(UpgradeTileComponent& upgradeTileComponent)
{
    // A tile already listed is not added again; parts and effects are appended without this check.
    if (std::ranges::find(_upgradeTileComponents, Ref<UpgradeTileComponent>(&upgradeTileComponent)) ==
        _upgradeTileComponents.end())
        _upgradeTileComponents.emplace_back(upgradeTileComponent);
}

void UpgradeVisualComponent::AddUpgradeEffect(UpgradeEffectComponent& upgradeEffectComponent)
{
    _upgradeEffectComponents.emplace_back(upgradeEffectComponent);
}

void UpgradeVisualComponent::SetAnimationGroups(std::vector<AnimationGroupComponent*> groups)
{
    // Replaces the former groups rather than adding to them.
    _animationGroupComponents.assign(groups.begin(), groups.end());
}

void UpgradeVisualComponent::Clear()
{
    // The sprites go back now, not at the end of the frame, and the lists name nothing that is gone.
    for (UpgradePartComponent* part : UpgradePartComponents())
        part->Unload();
    // `Unload` has already cleared each part's `_isLoaded`, so `OnDestroyed` does not return its
    // sprite a second time.
    GetNode().DestroyChildren();
    _upgradePartComponents.clear();
    _upgradeEffectComponents.clear();
    _animationGroupComponents.clear();
}

} // namespace game
