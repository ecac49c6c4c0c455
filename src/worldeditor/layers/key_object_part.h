#pragma once

#include "world/objects/world_object.h"

#include <memory>

namespace game {
struct UpgradeComponentModel;
}

namespace editor {

/// The editor's handle on a part of a building's shown look: what a pick or a lookup by tile finds. It names the
/// part's model and the tile the part stands on; the world's part beside it draws it.
class KeyObjectPart final : public game::BaseEditorObject {
public:
    /// Takes the part's model, kind and tile.
    void Init(std::shared_ptr<const game::UpgradeComponentModel> partModel, engine::Vec2 indexSource);
    const game::UpgradeComponentModel& PartModel() const { return *_partModel; }

private:
    std::shared_ptr<const game::UpgradeComponentModel> _partModel;
};

} // namespace editor
