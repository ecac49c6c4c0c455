/*
 * Keys the parts by the address of their lifeline, so that adding, erasing and looking up agree on
 * which part is meant.
 */
#include "world/scene/kept_world.h"

#include "world/constructions/upgrade_part_component.h"

namespace game {
namespace {

/// About the number of parts in a whole world.
constexpr std::size_t ExpectedParts = 10'000;

const void* KeyOf(const UpgradePartComponent& part)
{
    return part.Lifeline().get();
}

} // namespace

VisibilityTable::VisibilityTable()
{
    _parts.reserve(ExpectedParts);
}

void VisibilityTable::Add(UpgradePartComponent& part, Vec3 point)
{
    part.SetRegistry(*this);
    // Adding a part again replaces its entry, so its point changes and the size does not.
    _parts.insert_or_assign(KeyOf(part), VisiblePart{part, point});
}

void VisibilityTable::Erase(const UpgradePartComponent& part)
{
    _parts.erase(KeyOf(part));
}

bool VisibilityTable::Contains(const UpgradePartComponent& part) const
{
    return _parts.contains(KeyOf(part));
}

} // namespace game
