#include "world/scene/disappearance_object_controller.h"

#include "engine/scene/node.h"
#include "world/atmosphere/light_controller.h"
#include "world/constructions/roof_upgrade_object.h"

#include <algorithm>

namespace game {
namespace {

/// Whether the node goes at the end of the frame, with itself or with a node above it.
bool Going(const Node& node)
{
    for (const Node* above = &node; above; above = above->Parent())
        if (above->IsDoomed())
            return true;
    return false;
}

} // namespace

DisappearanceObjectController::DisappearanceObjectController(LightController& lights) : _lights(lights) {}

void DisappearanceObjectController::SetContainer(Node& disappearanceContainer)
{
    _disappearanceContainer = disappearanceContainer;
}

void DisappearanceObjectController::Keep(KeptWorld::Disappearance& disappearance)
{
    _kept = &disappearance;
    disappearance.Layer = *this;
}

void DisappearanceObjectController::ApplyDisappearanceObject(std::shared_ptr<DisappearanceObjectModel>) {}

const std::vector<Ref<RoofUpgradeObject>>& DisappearanceObjectController::DisappearanceObjects() const
{
    static const std::vector<Ref<RoofUpgradeObject>> none;
    return _kept ? _kept->DisappearanceObjects : none;
}

void DisappearanceObjectController::AddDisappearanceObject(RoofUpgradeObject& roof)
{
    if (!_kept)
        return;
    auto& roofs = _kept->DisappearanceObjects;
    // Roofs that are gone leave no trace, so that the list does not grow with upgrades.
    std::erase_if(roofs, [](const Ref<RoofUpgradeObject>& known) { return !known; });
    if (std::ranges::find(roofs, Ref<RoofUpgradeObject>(roof)) == roofs.end())
        roofs.emplace_back(roof);
    _lights.LinkRoof(roof);
}

void DisappearanceObjectController::RemoveDisappearanceObject(RoofUpgradeObject& roof)
{
    if (!_kept)
        return;
    // Called as the roof goes, while references to it still hold.
    std::erase_if(_kept->DisappearanceObjects,
                  [&roof](const Ref<RoofUpgradeObject>& known) { return !known || known.Get() == &roof; });
    _lights.UnlinkRoof(roof, FindById(roof.UpgradeId()));
}

RoofUpgradeObject* DisappearanceObjectController::FindById(std::string_view id) const
{
    for (const Ref<RoofUpgradeObject>& roof : DisappearanceObjects())
        if (roof && !Going(roof->GetNode()) && roof->UpgradeId() == id)
            return roof.Get();
    return nullptr;
}

} // namespace game
