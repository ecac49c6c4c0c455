/*
 * Sets up the editor's document with newly made models and answers which key object owns a given
 * part, look or stage. The three lookups share one search over the world's key objects and their
 * stages, and differ only in the test they pass to it. Nothing is indexed, so a lookup scans the
 * lists as they stand at the call.
 */
#include "worldeditor/model/editor_model.h"

#include <algorithm>

namespace editor {
namespace {

/// The first key object for which `holds` is true of one of its stages.
std::shared_ptr<game::KeyObjectModel> FindKeyObject(const game::WorldModel& world, const auto& holds)
{
    const auto found = std::ranges::find_if(world.KeyObjects, [&](const auto& keyObject) {
        return std::ranges::any_of(keyObject->KeyObjectUpgradeModels,
                                   [&](const auto& upgrade) { return holds(*upgrade); });
    });
    return found == world.KeyObjects.end() ? nullptr : *found;
}

} // namespace

// The models exist from the start, so the accessors dereference them without a check.
EditorModel::EditorModel()
    : _world(std::make_unique<game::WorldModel>()),
      _scenarios(std::make_unique<game::ScenariosModel>()),
      _presets(std::make_unique<game::AnimationPresetModel>())
{
}

std::shared_ptr<game::KeyObjectModel>
EditorModel::FindKOByUpgradeComponent(const game::UpgradeComponentModel& part) const
{
    // Descends from stage to look to part and compares addresses, so an equal copy of the part
    // finds nothing.
    return FindKeyObject(*_world, [&](const game::KeyObjectUpgradeModel& upgrade) {
        return std::ranges::any_of(upgrade.UpgradeVisualModels, [&](const auto& visual) {
            return std::ranges::any_of(visual->UpgradeComponentModels,
                                       [&](const auto& candidate) { return candidate.get() == &part; });
        });
    });
}

std::shared_ptr<game::KeyObjectModel> EditorModel::FindKOByVisual(const game::UpgradeVisualModel& visual) const
{
    return FindKeyObject(*_world, [&](const game::KeyObjectUpgradeModel& upgrade) {
        return std::ranges::any_of(upgrade.UpgradeVisualModels,
                                   [&](const auto& candidate) { return candidate.get() == &visual; });
    });
}

std::shared_ptr<game::KeyObjectModel> EditorModel::FindByUpgrade(const game::KeyObjectUpgradeModel& upgrade) const
{
    // The stage itself is what is sought, so its address is compared without going deeper.
    return FindKeyObject(*_world, [&](const game::KeyObjectUpgradeModel& candidate) { return &candidate == &upgrade; });
}

} // namespace editor
