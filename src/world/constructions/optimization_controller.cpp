#include "world/constructions/optimization_controller.h"

#include "world/constructions/upgrade_part_component.h"

namespace game {
namespace {

/// About the number of parts in a whole world.
constexpr std::size_t ExpectedParts = 10'000;

} // namespace

OptimizationController::OptimizationController()
{
    _dictionary.reserve(ExpectedParts);
}

void OptimizationController::AddUpgradeComponent(UpgradePartComponent& upgradePartComponent)
{
    upgradePartComponent.Load();
    _dictionary.insert_or_assign(&upgradePartComponent,
                                 Entry{upgradePartComponent, {upgradePartComponent.Position(), CameraDepth}});
}

void OptimizationController::RemoveUpgradeComponent(UpgradePartComponent& upgradePartComponent)
{
    upgradePartComponent.ReleaseLater();
    _dictionary.erase(&upgradePartComponent);
}

bool OptimizationController::IsRegistered(const UpgradePartComponent& upgradePartComponent) const
{
    return _dictionary.contains(&upgradePartComponent);
}

} // namespace game
