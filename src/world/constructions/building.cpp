/*
 * Ties a node on the map to one key object. Init copies the model's data and stages, and
 * SetUpgradeObject records the stage shown and works out the one that follows; the lookups for a
 * stage or for looks then read that pair. Parts register their colliders here, and the bounds and
 * the offset are measured from those when the node has no collider of its own. Init has to run
 * first, since the stage search needs the copied list.
 */
#include "world/constructions/building.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "world/constructions/upgrade_object.h"

#include <algorithm>

namespace game {
namespace {

/// A stage with no more looks than this offers no real choice.
constexpr std::size_t VisualsOfNoChoice = 2;

} // namespace

REGISTER_COMPONENT(Building);

void Building::Init(std::shared_ptr<game::KeyObjectModel> keyObjectModel)
{
    GetNode().SetName("Building_" + keyObjectModel->ID);
    _isUnderRoof = keyObjectModel->UnderRoof;
    _name = keyObjectModel->ID;
    GetNode().SetPosition({keyObjectModel->Position, 0});
    // Appends to the list, so a second Init would leave the stages in it twice.
    std::ranges::copy(keyObjectModel->KeyObjectUpgradeModels, std::back_inserter(_upgrades));
    _keyObjectModel = std::move(keyObjectModel);
}

Vec3 Building::Position() const
{
    return IsDestroyed() ? Vec3(0) : GetNode().Position();
}

void Building::SetUpgradeObject(UpgradeObject& upgradeObject)
{
    _currentUpgradeObject = upgradeObject;
    // With stages A, B and C, showing B makes C the next; showing C after that finds nothing
    // behind it, so C stays the next.
    const auto current = std::ranges::find(_upgrades, upgradeObject.UpgradeId(), &KeyObjectUpgradeModel::ID);
    // An unknown stage makes the first one the next.
    const auto next = current == _upgrades.end() ? _upgrades.begin() : current + 1;
    if (next != _upgrades.end())
        _nextUpgrade = *next;
}

// Leaves the next stage as it is, unlike SetUpgradeObject.
void Building::SetCurrentUpgradeObject(UpgradeObject* upgradeObject)
{
    _currentUpgradeObject = upgradeObject;
}

std::shared_ptr<KeyObjectUpgradeModel> Building::GetKeyObjectUpgradeByName(std::string_view id) const
{
    if (id.empty()) {
        if (_nextUpgrade)
            return _nextUpgrade;
        return _currentUpgradeObject ? _currentUpgradeObject->CurrentUpgradeModel() : nullptr;
    }
    const auto found = std::ranges::find(_upgrades, id, &KeyObjectUpgradeModel::ID);
    return found == _upgrades.end() ? nullptr : *found;
}

const Elements<UpgradeVisualModel>& Building::GetVisual(bool scenario) const
{
    // Static because a reference is returned, which must outlive the call when no stage is shown.
    static const Elements<UpgradeVisualModel> none;
    const auto* current = _currentUpgradeObject ? &_currentUpgradeObject->UpgradeVisualModels() : &none;
    const auto* next = _nextUpgrade ? &_nextUpgrade->UpgradeVisualModels : nullptr;
    if (scenario)
        return next && next->size() > VisualsOfNoChoice ? *next : *current;
    // With 2 looks now and 3 next, the next stage's are offered; with 3 in both, the current ones
    // are, unless a scenario asks.
    if (current->size() > VisualsOfNoChoice || !next)
        return *current;
    return *next;
}

void Building::AddPartCollider(engine::BoxCollider2D& collider)
{
    _colliders.emplace_back(collider);
}

void Building::SetActivePartColliders(bool active)
{
    std::erase_if(_colliders, [](const Ref<engine::BoxCollider2D>& collider) { return !collider; });
    for (const auto& collider : _colliders)
        collider->SetEnabled(active);
}

std::vector<engine::BoxCollider2D*> Building::PartColliders() const
{
    // Dead entries are dropped in this const method too, which is why the list is mutable.
    std::erase_if(_colliders, [](const Ref<engine::BoxCollider2D>& collider) { return !collider; });
    std::vector<engine::BoxCollider2D*> colliders;
    for (const auto& collider : _colliders)
        colliders.push_back(collider.Get());
    return colliders;
}

std::optional<Rect> Building::Bounds() const
{
    if (const auto* own = GetNode().Get<engine::BoxCollider2D>())
        return own->WorldBounds();
    std::optional<Rect> bounds;
    for (const auto* collider : PartColliders())
        bounds = bounds ? bounds->Joined(collider->WorldBounds()) : collider->WorldBounds();
    return bounds;
}

Vec2 Building::Offset() const
{
    const std::optional<Rect> bounds = Bounds();
    return bounds ? bounds->max : Vec2(Position());
}

} // namespace game
