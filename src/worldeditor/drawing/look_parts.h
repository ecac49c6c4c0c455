#pragma once

#include <memory>

namespace game {
struct KeyObjectModel;
struct KeyObjectUpgradeModel;
struct SortObjectModel;
struct UpgradeComponentModel;
struct UpgradeVisualModel;
} // namespace game

namespace editor {

/// Makes `object`, a sprite placed in the world, a part of `look` of the building `keyObject` at `stage`, and appends
/// it to the look. The part stands where the object stood, measured from the building and its stage, at the depth of
/// its kind: among the others by its place for SORT, under them all for UNDER, above them all for ABOVE, and 0 for the
/// rest. It takes the object's sprite, kind, side, order, flip, turn and scale, has no collider, and its arise only
/// sets it in place. Its id is the look's, "_Part_" and the first number from the count of the look's parts plus one
/// that no part of the look has yet.
std::shared_ptr<game::UpgradeComponentModel> AddPartToLook(const game::SortObjectModel& object,
                                                           const game::KeyObjectModel& keyObject,
                                                           const game::KeyObjectUpgradeModel& stage,
                                                           game::UpgradeVisualModel& look);

} // namespace editor
